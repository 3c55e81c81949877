/*
 * Finds tables in the raw bytes of a font and reads a few facts from them: the family name, glyph
 * advances and the bytes of one glyph. The constructor locates the directory of the first face,
 * then looks up the tables for glyph queries once, so that later calls only index into them. Those
 * calls lean on the reader for bounds and do not test offsets themselves.
 */
#include "printhost/font/FontFile.h"

#include "base/Table.h"
#include "printhost/Errors.h"

#include <algorithm>

namespace printhost {
namespace {

using namespace std::string_view_literals;

// Where the fields lie in their tables (ISO/IEC 14496-22).
constexpr size_t FirstFaceOffset = 12;  // of a collection's header
constexpr size_t UnitsPerEmField = 18;  // of head
constexpr size_t IndexToLocFormat = 50; // of head
constexpr size_t NumberOfHMetrics = 34; // of hhea

ByteView FindDirectory(ByteView data)
{
    const BigEndianReader file(data);
    // Offsets in a collection count from the start of the whole file; a plain font has its
    // directory at 0.
    const size_t nStart = AsText(file.Range(0, 4)) == "ttcf" ? file.U32(FirstFaceOffset) : 0;
    const size_t nTables = file.U16(nStart + 4);
    const ByteView directory = file.Range(nStart, FontFile::DirectoryHeadSize + nTables * FontFile::DirectoryEntrySize);
    if (!IsOneOf(AsText(directory).substr(0, 4), "\0\1\0\0"sv, "true", "OTTO"))
        throw BadFile("is not a TrueType or OpenType font");
    return directory;
}

} // namespace

// The members must stay declared in this order: the directory needs the bytes, and a Table call
// needs both.
FontFile::FontFile(Bytes data)
    : m_data(std::move(data)),
      m_directory(FindDirectory(m_data)),
      m_metrics(Table("hmtx")),
      m_locations(Table("loca")),
      m_glyphs(Table("glyf")),
      m_nMetrics(BigEndianReader(Table("hhea")).U16(NumberOfHMetrics)),
      m_nUnitsPerEm(BigEndianReader(Table("head")).U16(UnitsPerEmField)),
      m_bLongLocations(BigEndianReader(Table("head")).U16(IndexToLocFormat) != 0)
{
    if (m_nUnitsPerEm == 0)
        throw BadFile("has no usable head table");
}

// A table that the end of the file cuts off is handed out as far as it goes.
ByteView FontFile::Table(std::string_view tag) const
{
    const BigEndianReader directory(m_directory);
    for (size_t nEntry = DirectoryHeadSize; nEntry < directory.Size(); nEntry += DirectoryEntrySize) {
        if (AsText(directory.Range(nEntry, 4)) == tag) {
            // The offset is clamped before the length: in a file of 1000 bytes, a table at 900
            // that claims 200 bytes yields 100.
            const ByteView rest = Data().subspan(std::min<size_t>(directory.U32(nEntry + 8), m_data.size()));
            return rest.first(std::min<size_t>(directory.U32(nEntry + 12), rest.size()));
        }
    }
    return {};
}

// The first family name for Windows, whatever its language.
std::u16string FontFile::FamilyName() const
{
    constexpr uint16_t Windows = 3;
    constexpr uint16_t Family = 1;
    const BigEndianReader names(Table("name"));
    for (size_t i = 0; i < names.U16(2); ++i) {
        const BigEndianReader record(names.Range(6 + 12 * i, 12));
        if (record.U16(0) != Windows || record.U16(6) != Family)
            continue;
        const BigEndianReader text(names.Range(names.U16(4) + record.U16(10), record.U16(8)));
        std::u16string name;
        // Has asks for a whole unit, so an odd last byte is dropped.
        for (size_t nOffset = 0; text.Has(nOffset, 2); nOffset += 2)
            name += static_cast<char16_t>(text.U16(nOffset));
        return name;
    }
    return {};
}

// Glyphs beyond the last entry share its advance.
uint16_t FontFile::Advance(uint16_t wGlyph) const
{
    // With 3 entries, glyph 10 reads entry 2, at byte 8. The test for zero keeps the subtraction
    // from wrapping.
    return m_nMetrics ? m_metrics.U16(4 * std::min<size_t>(wGlyph, m_nMetrics - 1)) : 0;
}

ByteView FontFile::GlyphData(uint16_t wGlyph) const
{
    const auto location = [&](size_t nIndex) -> size_t {
        // The short form stores half the offset: 50 stands for byte 100.
        return m_bLongLocations ? m_locations.U32(4 * nIndex) : 2 * m_locations.U16(2 * nIndex);
    };
    const size_t nStart = location(wGlyph);
    const size_t nEnd = location(wGlyph + 1);
    // Equal offsets mark a blank glyph; offsets that run backwards are treated alike.
    return nStart < nEnd ? m_glyphs.Range(nStart, nEnd - nStart) : ByteView();
}

} // namespace printhost
