#include "pdf/font/CFontFile.h"

#include "pdf/font/BigEndian.h"
#include "pdf/font/CFont.h"

#include <algorithm>
#include <bit>
#include <map>

namespace dodezo {
namespace {

constexpr uint32_t TrueTypeVersion = 0x00010000;
constexpr uint32_t CffVersion = ByteSwap32(MakeTag("OTTO"));

constexpr size_t HeaderSize = 12;
constexpr size_t EntrySize = 16;

enum class FontFileSubtype {
    Unknown,
    Type1C,
    CIDFontType0C,
    OpenType
};
constexpr std::string_view FontFileSubtypeNames[] = {"Unknown", "Type1C", "CIDFontType0C", "OpenType"};

// The order of the table data.
constexpr TtfTag TrueTypeTables[] = {
    TtfTag::Head, TtfTag::Hhea, TtfTag::Maxp, TtfTag::Os2,  TtfTag::Hmtx, TtfTag::Cmap, TtfTag::Fpgm,
    TtfTag::Prep, TtfTag::Cvt,  TtfTag::Loca, TtfTag::Glyf, TtfTag::Name, TtfTag::Post,
};
constexpr TtfTag CffTables[] = {
    TtfTag::Cff,  TtfTag::Os2,  TtfTag::Cmap, TtfTag::Head, TtfTag::Hhea,
    TtfTag::Hmtx, TtfTag::Maxp, TtfTag::Name, TtfTag::Post,
};

constexpr size_t Padded(size_t nLength)
{
    return (nLength + 3) / 4 * 4;
}

Bytes DirectoryHeader(uint32_t dwVersion, size_t nTables)
{
    const size_t nSearched = std::bit_floor(nTables);
    Bytes header;
    AppendU32(header, dwVersion);
    AppendU16(header, nTables, nSearched * EntrySize, std::countr_zero(nSearched), (nTables - nSearched) * EntrySize);
    return header;
}

} // namespace

CFontFile::CFontFile(const CFont& owner) : m_owner(owner)
{
    SetFilter(Filter::Flate);
}

size_t CFontFile::BuildFontFile(bool bSubset)
{
    Data().Reset();
    const bool bHasAllOutlines = !m_owner.GetTtf().GetTable(TtfTag::Glyf).empty();
    if (m_kind == FontKind::Cff)
        BuildOpenTypeCFF();
    else if (m_kind == FontKind::TrueType && !bSubset && bHasAllOutlines)
        BuildTrueTypeFont();
    else if (m_kind == FontKind::TrueType)
        BuildTrueTypeSubset();
    m_nLength1 = Data().Size();
    return m_nLength1;
}

void CFontFile::BuildTrueTypeSubset()
{
    if (!InitTTOptimization())
        return;

    const Bytes head = GetHeadTable();
    const Bytes cmap = GetCmapTable();
    const Bytes loca = GetLocaTable();
    const Bytes glyf = GetGlyfTable();
    const Bytes name = GetNameTable();
    const Bytes post = GetPostTable();
    const Table rebuilt[] = {{TtfTag::Head, head}, {TtfTag::Cmap, cmap}, {TtfTag::Loca, loca},
                             {TtfTag::Glyf, glyf}, {TtfTag::Name, name}, {TtfTag::Post, post}};
    Assemble(TrueTypeVersion, GatherTables(TrueTypeTables, rebuilt));
}

void CFontFile::BuildTrueTypeFont()
{
    Assemble(TrueTypeVersion, GatherTables(TrueTypeTables));
}

void CFontFile::BuildOpenTypeCFF()
{
    Assemble(CffVersion, GatherTables(CffTables));
}

// Those of the tables that are not empty: the rebuilt one where there is one, else the font's own.
std::vector<CFontFile::Table> CFontFile::GatherTables(std::span<const TtfTag> order,
                                                      std::span<const Table> rebuilt) const
{
    std::vector<Table> tables;
    for (const TtfTag tag : order) {
        const auto found = std::ranges::find(rebuilt, tag, &Table::tag);
        const ByteView data = found != rebuilt.end() ? found->data : m_owner.GetTtf().GetTable(tag);
        if (!data.empty())
            tables.push_back({tag, data});
    }
    return tables;
}

void CFontFile::Assemble(uint32_t dwVersion, std::span<const Table> tables)
{
    std::map<uint32_t, Bytes> directory; // readers search it by tag
    size_t nSize = HeaderSize + tables.size() * EntrySize;
    for (const Table& table : tables) {
        const uint32_t dwTag = ByteSwap32(static_cast<uint32_t>(table.tag));
        AppendU32(directory[dwTag], dwTag, CalcTableChecksum(table.data), nSize, table.data.size());
        nSize += Padded(table.data.size());
    }

    Data().Reserve(nSize);
    WriteStream(DirectoryHeader(dwVersion, tables.size()));
    for (const auto& entry : directory)
        WriteStream(entry.second);
    for (const Table& table : tables) {
        WriteStream(table.data);
        std::ranges::fill(Data().Extend(Padded(table.data.size()) - table.data.size()), 0);
    }
}

uint32_t CFontFile::WriteObjectInfo()
{
    if (!HasWriter("CFontFile") || Data().IsEmpty())
        return 0;

    FinalizeStream(nullptr);
    const uint32_t nOffset = WriteObjectBegin();
    WriteStreamDictionary();
    WriteIntegerEntry("Length1", static_cast<int64_t>(m_nLength1));
    if (m_kind == FontKind::Cff)
        WriteNameEntry("Subtype", FontFileSubtypeNames[static_cast<size_t>(FontFileSubtype::OpenType)]);
    WriteStreamBody();
    return nOffset;
}

} // namespace dodezo
