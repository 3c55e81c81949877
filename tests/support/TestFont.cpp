/*
 * Plays the part of a font, answering from the tables of a real font file. The constructor copies
 * each table under its tag; GlyphOf then reads the character map, and Glyph cuts out a glyph's
 * data. GetFontTable, GetGlyphData and GetGlyphOutline all deliver through HandOut, so they share
 * its rule for size queries and short buffers. Tests can put their own data in place of single
 * glyphs and outlines.
 */
#include "support/TestFont.h"

#include "support/TestFiles.h"

#include <algorithm>
#include <stdexcept>

namespace dodezo::test {
namespace {

// Limits the loops over tables and character maps, whose 16-bit counts come from the file.
constexpr size_t MostTables = 64;

std::string ReadFontFile(const std::filesystem::path& file)
{
    std::string content = ReadWholeFile(file);
    // Fails at once with the file's name, rather than going on with a font without tables.
    if (content.empty())
        throw std::runtime_error("missing font: " + file.string());
    return content;
}

// Without a buffer, the size.
uint32_t HandOut(ByteView data, void* pBuffer, size_t nRoom)
{
    if (pBuffer) {
        data = data.first(std::min(data.size(), nRoom));
        std::copy(data.begin(), data.end(), static_cast<uint8_t*>(pBuffer));
    }
    return static_cast<uint32_t>(data.size());
}

uint16_t LookUpSegments(const BigEndianReader& cmap, size_t nTable, char32_t character)
{
    // The length in bytes of each of the four parallel arrays; two bytes of padding follow the
    // first. With three segments it is 6, and the first segment has its end at 14, start at 22,
    // delta at 28 and range at 34.
    const size_t nArray = cmap.U16(nTable + 6);
    for (size_t at = nTable + 14; at < nTable + 14 + nArray; at += 2) {
        const uint16_t nStart = cmap.U16(at + nArray + 2);
        if (character < nStart || character > cmap.U16(at))
            continue;
        const uint16_t nDelta = cmap.U16(at + 2 * nArray + 2);
        const size_t nRangeField = at + 3 * nArray + 2;
        // The sum wraps at 16 bits: 0x41 with a delta of 0xFFC4 gives glyph 5.
        if (cmap.U16(nRangeField) == 0)
            return static_cast<uint16_t>(character + nDelta);
        // The offset counts from the range field itself, with two bytes for each character after
        // the start.
        const uint16_t wGlyph = cmap.U16(nRangeField + cmap.U16(nRangeField) + 2 * (character - nStart));
        // Glyph 0 means missing and must not be shifted by the delta.
        return wGlyph ? static_cast<uint16_t>(wGlyph + nDelta) : 0;
    }
    return 0;
}

uint16_t LookUpGroups(const BigEndianReader& cmap, size_t nTable, char32_t character)
{
    const size_t nEnd = nTable + 16 + size_t{cmap.U32(nTable + 12)} * 12;
    // Groups take 12 bytes: first character, last character, first glyph. The check with Has ends
    // the loop when the count promises more than the table holds.
    for (size_t at = nTable + 16; at < nEnd && cmap.Has(at, 12); at += 12) {
        if (character >= cmap.U32(at) && character <= cmap.U32(at + 4))
            return static_cast<uint16_t>(cmap.U32(at + 8) + character - cmap.U32(at));
    }
    return 0;
}

} // namespace

TestFont::TestFont(ByteView file)
{
    const BigEndianReader font(file);
    // In a collection, the offset of the first font stands at byte 12; a single font starts at 0.
    const size_t nStart = AsText(font.Range(0, 4)) == "ttcf" ? font.U32(12) : 0;
    for (size_t i = 0; i < std::min<size_t>(font.U16(nStart + 4), MostTables); ++i) {
        const size_t at = nStart + 12 + 16 * i;
        const ByteView table = font.Range(font.U32(at + 8), font.U32(at + 12));
        // Copied, because the file's bytes may be gone after construction, as they are with the
        // constructor below.
        tables[std::string(AsText(font.Range(at, 4)))].assign(table.begin(), table.end());
    }
    description.flags.bTrueType = tables.contains("glyf");
    description.afTransform[0] = description.afTransform[3] = 1;
    description.afStretch[0] = description.afStretch[1] = 1;
}

TestFont::TestFont(const std::filesystem::path& file) : TestFont(AsBytes(ReadFontFile(file))) {}

uint16_t TestFont::GlyphOf(char32_t character) const
{
    const BigEndianReader cmap(Table("cmap"));
    // The first map that knows the character wins; formats other than 4 and 12 are passed over.
    for (size_t i = 0; i < std::min<size_t>(cmap.U16(2), MostTables); ++i) {
        const size_t nTable = cmap.U32(4 + 8 * i + 4);
        uint16_t wGlyph = 0;
        if (cmap.U16(nTable) == 4)
            wGlyph = LookUpSegments(cmap, nTable, character);
        else if (cmap.U16(nTable) == 12)
            wGlyph = LookUpGroups(cmap, nTable, character);
        if (wGlyph)
            return wGlyph;
    }
    return 0;
}

std::vector<uint16_t> TestFont::GlyphsOf(std::u16string_view text) const
{
    std::vector<uint16_t> ids;
    // Looks up each UTF-16 unit alone, so a surrogate pair gives two entries.
    for (const char16_t unit : text)
        ids.push_back(GlyphOf(unit));
    return ids;
}

ByteView TestFont::Table(const std::string& tag) const
{
    const auto found = tables.find(tag);
    return found != tables.end() ? found->second : ByteView();
}

ByteView TestFont::Glyph(uint16_t wGlyph) const
{
    // A glyph set by the test comes before the one in the file.
    if (const auto found = glyphs.find(wGlyph); found != glyphs.end())
        return found->second;

    const BigEndianReader loca(Table("loca"));
    const bool bLong = BigEndianReader(Table("head")).U16(50) != 0;
    const auto offset = [&](size_t nGlyph) -> size_t {
        // Short offsets are stored halved: entries 10 and 14 mean bytes 20 to 28. A glyph ends
        // where the next begins, so equal offsets mean an empty one.
        return bLong ? loca.U32(4 * nGlyph) : 2 * loca.U16(2 * nGlyph);
    };
    return BigEndianReader(Table("glyf")).Range(offset(wGlyph), offset(wGlyph + 1) - offset(wGlyph));
}

// The record only points to the brush, text, positions and glyphs, which must outlive it.
TextRecord TestFont::Run(CApiObjBrush& brush, std::u16string_view text, std::span<const Point> positions,
                         std::span<const uint16_t> glyphIds, const Rect& bounds)
{
    auto record = TextRecord();
    record.pFont = this;
    record.pTextBrush = &brush;
    record.bounds = bounds;
    record.pCodes = text.data();
    record.nCharacters = record.nTested = static_cast<int32_t>(text.size());
    record.pPositions = positions.data();
    record.pGlyphs = glyphIds.data();
    return record;
}

FontDescription* TestFont::GetDescription()
{
    // Set anew at each call, since changing the name can move its characters.
    description.pszFaceName = description.pszFirstName = description.pszSecondName = name.c_str();
    return &description;
}

uint32_t TestFont::GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize)
{
    const ByteView table = Table(std::string(AsText(BytesOf(dwTag))));
    // An offset beyond the end is cut back to the end, which gives 0 bytes.
    return HandOut(table.subspan(std::min<size_t>(dwOffset, table.size())), pBuffer, dwSize);
}

uint32_t TestFont::GetGlyphData(uint16_t wGlyph, void* pBuffer)
{
    // Queries for the size alone are not counted.
    nGlyphsRead += pBuffer != nullptr;
    // The buffer must have room for the whole glyph, as no size is passed.
    return HandOut(Glyph(wGlyph), pBuffer, SIZE_MAX);
}

uint32_t TestFont::GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t dwFormat)
{
    uint32_t nLargest = 0;
    // Asks for sizes only; without codes the result is 0.
    for (int32_t i = 0; i < nCodes; ++i)
        nLargest = std::max(nLargest, GetGlyphOutline(pCodes[i], nullptr, 0, nullptr, dwFormat));
    return nLargest;
}

uint32_t TestFont::GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* /*pMetrics*/,
                                   uint32_t /*dwFormat*/)
{
    const auto found = outlines.find(code);
    // A code without an outline gives 0, and the metrics are left untouched.
    return found != outlines.end() ? HandOut(found->second, pBuffer, dwSize) : 0;
}

} // namespace dodezo::test
