#include "pdf/font/CFont.h"

#include "base/Numbers.h"
#include "pdf/font/TableLayouts.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace dodezo {
namespace {

// For a simple font that comes without widths: with none, all its characters would print on one spot.
constexpr uint16_t SubstituteWidth = 600;

constexpr size_t OutlineHeaderSize = 10;

// The flags of a composite glyph's component.
constexpr uint16_t ArgumentsAreWords = 0x01;
constexpr uint16_t HasScale = 0x08;
constexpr uint16_t MoreComponents = 0x20;
constexpr uint16_t HasTwoScales = 0x40;
constexpr uint16_t HasMatrix = 0x80;

size_t ComponentSize(uint16_t wFlags)
{
    const size_t nSize = wFlags & ArgumentsAreWords ? 8 : 6;
    if (wFlags & HasScale)
        return nSize + 2;
    if (wFlags & HasTwoScales)
        return nSize + 4;
    return wFlags & HasMatrix ? nSize + 8 : nSize;
}

// The glyphs that an outline is made of; nothing when it is cut short or names one that the font lacks.
std::optional<std::vector<uint16_t>> ReadComponents(ByteView outline, uint16_t nGlyphs)
{
    const BigEndianReader glyph(outline);
    if (!glyph.Has(0, OutlineHeaderSize))
        return std::nullopt;

    std::vector<uint16_t> components;
    bool bMore = glyph.I16(0) < 0; // the number of contours
    for (size_t at = OutlineHeaderSize; bMore;) {
        const uint16_t wFlags = glyph.U16(at);
        const uint16_t wComponent = glyph.U16(at + 2);
        if (!glyph.Has(at, ComponentSize(wFlags)) || wComponent >= nGlyphs)
            return std::nullopt;
        components.push_back(wComponent);
        at += ComponentSize(wFlags);
        bMore = wFlags & MoreComponents;
    }
    return components;
}

Bytes ReadOutline(CApiFontData& data, uint16_t wGlyph)
{
    const uint32_t nSize = data.GetGlyphData(wGlyph, nullptr);
    if (nSize == 0 || nSize == CApiFontData::Failed)
        return {};
    Bytes outline(nSize);
    data.GetGlyphData(wGlyph, outline.data());
    return outline;
}

} // namespace

bool CFont::HasWidths() const
{
    return m_nUnitsPerEm != 0 && m_ttf.GetTable(TtfTag::Hmtx).size() >= HmtxTable::EntrySize;
}

// The glyphs beyond the last entry have its width.
uint16_t CFont::GetAdvanceWidth(uint16_t wGlyph) const
{
    const size_t nEntry = std::min<size_t>(wGlyph, std::max(m_nHMetrics - 1, 0));
    const uint16_t nWidth = BigEndianReader(m_ttf.GetTable(TtfTag::Hmtx)).U16(nEntry * HmtxTable::EntrySize);
    return Saturate<uint16_t>(int64_t{ToPdfUnitsU(nWidth)});
}

void CFont::SetCharWidth(uint16_t wCode, uint16_t wGlyph)
{
    if (wCode >= m_widths.size() || m_widths[wCode] != 0)
        return;
    m_bFirstChar = std::min(m_bFirstChar, static_cast<uint8_t>(wCode));
    m_bLastChar = std::max(m_bLastChar, static_cast<uint8_t>(wCode));
    m_widths[wCode] = HasWidths() ? GetAdvanceWidth(wGlyph) : SubstituteWidth;
}

void CFont::AddCIDGlyph(char16_t unicode, uint16_t wGlyph)
{
    wGlyph = GetGlyphCode(wGlyph);
    GlyphInfo* pKnown = m_glyphs.FindBlock(wGlyph);
    if (!pKnown)
        m_glyphs.AppendBlock({wGlyph, unicode, GetAdvanceWidth(wGlyph)});
    else if (!IsWholeCharacter(pKnown->unicode))
        pKnown->unicode = unicode;
}

void CFont::AddGlyph(CApiFontData* pData, uint16_t wGlyph)
{
    if (m_kind != FontKind::TrueType || !pData || !m_pFontInPrinter)
        return;
    if (!m_bSubset && m_ttf.GetTable(TtfTag::Glyf).empty())
        LoadTable(*pData, TtfTag::Glyf);
    if (wGlyph < m_nGlyphs && !m_pFontInPrinter->IsCodeMarked(wGlyph))
        FetchOutlines(*pData, wGlyph);
}

// A glyph with all that it is made of. One that is damaged stays blank, so that it does not spoil the font.
void CFont::FetchOutlines(CApiFontData& data, uint16_t wFirst)
{
    std::vector<uint16_t> wanted = {wFirst};
    while (!wanted.empty()) {
        const uint16_t wGlyph = wanted.back();
        wanted.pop_back();
        if (m_pFontInPrinter->IsCodeMarked(wGlyph))
            continue;

        Bytes outline = ReadOutline(data, wGlyph);
        if (const auto components = ReadComponents(outline, m_nGlyphs)) {
            wanted.insert(wanted.end(), components->begin(), components->end());
            m_ttf.AddGlyph(wGlyph, std::move(outline));
        }
        m_pFontInPrinter->MarkCode(wGlyph, 1);
    }
}

} // namespace dodezo
