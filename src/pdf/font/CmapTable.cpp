#include "pdf/font/CmapTable.h"

#include "base/Table.h"
#include "pdf/font/BigEndian.h"

#include <algorithm>
#include <vector>

namespace dodezo {
namespace {

constexpr size_t HeaderSize = 4;
constexpr size_t RecordSize = 8;
constexpr size_t MostKeptSubtables = 8;

constexpr uint16_t Windows = 3;
constexpr uint16_t WindowsUnicode = 1;

// Both formats have groups of a first and a last character and a glyph. Format 12 gives each character of a group the
// next glyph, format 13 gives them all the same one.
constexpr uint16_t SegmentedFormat = 12;
constexpr uint16_t ManyToOneFormat = 13;
constexpr size_t GroupsOffset = 16;
constexpr size_t GroupSize = 12;
constexpr uint32_t LastCharacter = 0x10FFFF;

struct CharacterRange {
    char32_t first;
    char32_t last;
};

constexpr CharacterRange PrivateUseAreas[] = {{0xE000, 0xF8FF}, {0xF0000, 0xFFFFD}, {0x100000, 0x10FFFD}};

const CharacterRange* PrivateUseAreaOf(char32_t character)
{
    const auto* pArea = std::ranges::find_if(PrivateUseAreas, [character](const CharacterRange& area) {
        return character >= area.first && character <= area.last;
    });
    return pArea != std::end(PrivateUseAreas) ? pArea : nullptr;
}

// A glyph of several characters is named by one that means the same in every font, and of those by the lowest.
bool IsBetterName(char32_t character, char32_t than)
{
    const bool bPrivate = PrivateUseAreaOf(character) != nullptr;
    const bool bThanPrivate = PrivateUseAreaOf(than) != nullptr;
    return bPrivate != bThanPrivate ? !bPrivate : character < than;
}

// The best of a range of characters: the first outside the private-use areas, or else the first.
char32_t BestNameIn(char32_t first, char32_t last)
{
    char32_t character = first;
    while (const CharacterRange* pArea = PrivateUseAreaOf(character)) {
        if (pArea->last >= last)
            return first;
        character = pArea->last + 1;
    }
    return character;
}

// Format 4, with only the segment that ends every such subtable.
constexpr uint8_t EmptySubtable[] = {0, 4, 0, 24, 0, 0, 0, 2, 0, 2, 0, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 1, 0, 0};

struct LengthField {
    size_t nOffset;
    size_t nSize;
};

LengthField LengthFieldOf(uint16_t wFormat)
{
    if (IsOneOf(wFormat, 8, 10, 12, 13))
        return {4, 4};
    return {2, wFormat == 14 ? 4U : 2U};
}

struct Subtable {
    uint16_t wPlatform;
    uint16_t wEncoding;
    uint16_t wFormat;
    ByteView data; // cut off at the table's end
};

std::vector<Subtable> ReadSubtables(ByteView table)
{
    const BigEndianReader cmap(table);
    const size_t nEnd = HeaderSize + cmap.U16(2) * RecordSize;

    std::vector<Subtable> subtables;
    for (size_t at = HeaderSize; at < nEnd && cmap.Has(at, RecordSize); at += RecordSize) {
        const ByteView rest = table.subspan(std::min<size_t>(cmap.U32(at + 4), table.size()));
        const BigEndianReader header(rest);
        const LengthField field = LengthFieldOf(header.U16(0));
        const size_t nStated = field.nSize == 2 ? header.U16(field.nOffset) : header.U32(field.nOffset);
        const size_t nLength = std::min(nStated, rest.size());
        if (nLength > field.nOffset + field.nSize)
            subtables.push_back({cmap.U16(at), cmap.U16(at + 2), header.U16(0), rest.first(nLength)});
    }
    return subtables;
}

void AppendWithTrueLength(Bytes& table, const Subtable& subtable)
{
    const LengthField field = LengthFieldOf(subtable.wFormat);
    const size_t nField = table.size() + field.nOffset;
    AppendBytes(table, subtable.data);
    (field.nSize == 2 ? StoreU16 : StoreU32)(table, nField, subtable.data.size());
}

} // namespace

Bytes ReduceCmapTable(ByteView table)
{
    std::vector<Subtable> kept = ReadSubtables(table);
    std::erase_if(kept, [](const Subtable& subtable) { return subtable.wPlatform != Windows; });
    kept.resize(std::min(kept.size(), MostKeptSubtables));
    if (kept.empty())
        kept.push_back({Windows, WindowsUnicode, 4, EmptySubtable});

    Bytes reduced;
    AppendU16(reduced, 0, kept.size());
    size_t nOffset = HeaderSize + kept.size() * RecordSize;
    for (const Subtable& subtable : kept) {
        AppendU16(reduced, subtable.wPlatform, subtable.wEncoding);
        AppendU32(reduced, nOffset);
        nOffset += subtable.data.size();
    }
    for (const Subtable& subtable : kept)
        AppendWithTrueLength(reduced, subtable);
    return reduced;
}

std::map<uint16_t, char32_t> FindCharacters(ByteView table, const std::set<uint16_t>& glyphs)
{
    const std::vector<Subtable> subtables = ReadSubtables(table);
    auto found = std::ranges::find(subtables, SegmentedFormat, &Subtable::wFormat);
    if (found == subtables.end())
        found = std::ranges::find(subtables, ManyToOneFormat, &Subtable::wFormat);
    if (found == subtables.end() || found->data.size() < GroupsOffset)
        return {};

    std::map<uint16_t, char32_t> characters;
    const auto offer = [&](uint16_t wGlyph, char32_t character) {
        const auto [entry, bNew] = characters.try_emplace(wGlyph, character);
        if (!bNew && IsBetterName(character, entry->second))
            entry->second = character;
    };
    const BigEndianReader groups(found->data.subspan(GroupsOffset));
    for (size_t at = 0; groups.Has(at, GroupSize) && !glyphs.empty(); at += GroupSize) {
        const uint32_t nFirst = groups.U32(at);
        const uint32_t nLast = std::min(groups.U32(at + 4), LastCharacter);
        const uint32_t nGlyph = groups.U32(at + 8);
        if (nFirst > nLast || nGlyph > UINT16_MAX)
            continue;
        if (found->wFormat == ManyToOneFormat) {
            if (glyphs.contains(static_cast<uint16_t>(nGlyph)))
                offer(static_cast<uint16_t>(nGlyph), BestNameIn(nFirst, nLast));
            continue;
        }
        for (auto glyph = glyphs.lower_bound(static_cast<uint16_t>(nGlyph));
             glyph != glyphs.end() && *glyph - nGlyph <= nLast - nFirst; ++glyph)
            offer(*glyph, nFirst + (*glyph - nGlyph));
    }
    return characters;
}

} // namespace dodezo
