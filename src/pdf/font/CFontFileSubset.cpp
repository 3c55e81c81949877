#include "pdf/font/CFontFile.h"

#include "base/Trace.h"
#include "pdf/font/BigEndian.h"
#include "pdf/font/CFont.h"
#include "pdf/font/CmapTable.h"
#include "pdf/font/NameTable.h"
#include "pdf/font/TableLayouts.h"

#include <algorithm>

namespace dodezo {
namespace {

// A short "loca" table holds half of each offset in 16 bits.
constexpr size_t ShortLocaReach = 2 * UINT16_MAX;

constexpr uint32_t PostWithoutGlyphNames = 0x00030000;

} // namespace

bool CFontFile::InitTTOptimization()
{
    const CFontInPrinter* pRecord = m_owner.GetFontInPrinter();
    if (!pRecord) {
        DebugTrace("CFontFile::InitTTOptimization(): 'Error --- Init Failed!'\n");
        return false;
    }
    m_keptGlyphs = pRecord->GetMarkedCodes();
    std::erase_if(m_keptGlyphs, [this](uint16_t wGlyph) { return wGlyph >= m_owner.GetGlyphCount(); });

    m_bShortLoca = BigEndianReader(m_owner.GetTtf().GetTable(TtfTag::Head)).U16(HeadTable::IndexToLocFormat) == 0;
    size_t nOutlineBytes = 0;
    for (const uint16_t wGlyph : m_keptGlyphs)
        nOutlineBytes += GetStoredSize(wGlyph);
    if (nOutlineBytes > ShortLocaReach)
        m_bShortLoca = false;
    return !m_keptGlyphs.empty();
}

size_t CFontFile::GetStoredSize(uint16_t wGlyph) const
{
    const size_t nSize = m_owner.GetTtf().GetGlyph(wGlyph).size();
    return m_bShortLoca ? nSize + nSize % 2 : nSize;
}

Bytes CFontFile::GetHeadTable() const
{
    const ByteView original = m_owner.GetTtf().GetTable(TtfTag::Head);
    Bytes head(original.begin(), original.end());
    StoreU16(head, HeadTable::IndexToLocFormat, m_bShortLoca ? 0 : 1);
    return head;
}

Bytes CFontFile::GetNameTable() const
{
    const ByteView original = m_owner.GetTtf().GetTable(TtfTag::Name);
    if (original.empty()) {
        DebugTrace("CFontFile::GetNameTable(): 'Warning --- NAME table does not exist for the Font!'\n");
        return {};
    }
    return ReduceNameTable(original);
}

Bytes CFontFile::GetCmapTable() const
{
    const ByteView original = m_owner.GetTtf().GetTable(TtfTag::Cmap);
    if (original.empty()) {
        DebugTrace("CFontFile::GetCmapTable(): 'Warning --- CMAP table does not exist for the Font!'\n");
        return {};
    }
    return ReduceCmapTable(original);
}

Bytes CFontFile::GetLocaTable() const
{
    const size_t nEntries = m_owner.GetGlyphCount() + 1;
    Bytes loca(nEntries * (m_bShortLoca ? 2 : 4));
    size_t nOffset = 0;
    auto kept = m_keptGlyphs.begin();
    for (size_t nGlyph = 0; nGlyph < nEntries; ++nGlyph) {
        if (m_bShortLoca)
            StoreU16(loca, 2 * nGlyph, nOffset / 2);
        else
            StoreU32(loca, 4 * nGlyph, nOffset);
        if (kept != m_keptGlyphs.end() && *kept == nGlyph)
            nOffset += GetStoredSize(*kept++);
    }
    return loca;
}

Bytes CFontFile::GetGlyfTable() const
{
    Bytes glyf;
    for (const uint16_t wGlyph : m_keptGlyphs) {
        const size_t nEnd = glyf.size() + GetStoredSize(wGlyph);
        AppendBytes(glyf, m_owner.GetTtf().GetGlyph(wGlyph));
        glyf.resize(nEnd);
    }
    // Without this table the font would not load, even if all its glyphs are blank.
    if (glyf.empty())
        glyf.resize(4);
    return glyf;
}

Bytes CFontFile::GetPostTable() const
{
    const ByteView original = m_owner.GetTtf().GetTable(TtfTag::Post);
    Bytes post(PostTable::HeaderSize);
    std::copy_n(original.begin(), std::min(original.size(), post.size()), post.begin());
    StoreU32(post, PostTable::Version, PostWithoutGlyphNames);
    return post;
}

} // namespace dodezo
