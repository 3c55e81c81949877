/*
 * Builds a copy of a font file that goes by a given name. The directory is copied to the front, a
 * new name table is appended, and the directory's entry for names is pointed at it. The other
 * tables keep their offsets, and the old names stay behind in the file with no entry leading to
 * them.
 */
#include "printhost/font/win32/Renaming.h"

#include <algorithm>
#include <initializer_list>

namespace printhost {
namespace {

void Append16(Bytes& out, std::initializer_list<size_t> values)
{
    // The higher byte goes first, and bits above the lower 16 are dropped. Callers pass a 32-bit
    // value as two halves.
    for (const size_t value : values) {
        out.push_back(static_cast<uint8_t>(value >> 8));
        out.push_back(static_cast<uint8_t>(value));
    }
}

void Pad(Bytes& data)
{
    // Rounds up to a multiple of 4: 5 becomes 8, and 8 stays.
    data.resize((data.size() + 3) / 4 * 4);
}

// The names that GDI insists on (family, style, unique, full and PostScript name) all share one text.
Bytes NameTable(std::u16string_view name)
{
    constexpr size_t NameIds[] = {1, 2, 3, 4, 6};
    constexpr size_t Windows = 3;
    constexpr size_t Unicode = 1;
    constexpr size_t English = 0x0409;

    Bytes table;
    // Format, number of records, and where the text starts: 6 + 12 * 5 = 66.
    Append16(table, {0, std::size(NameIds), 6 + 12 * std::size(NameIds)});
    // The length counts bytes, hence the doubling; offset 0 makes each record use the same text.
    for (const size_t nNameId : NameIds)
        Append16(table, {Windows, Unicode, English, nNameId, 2 * name.size(), 0});
    for (const char16_t unit : name)
        Append16(table, {unit});
    Pad(table);
    return table;
}

Bytes DirectoryEntry(std::string_view tag, ByteView table, size_t nOffset)
{
    uint32_t checksum = 0;
    // A sum of 32-bit words that may wrap. The table was padded before, so the last word is whole.
    for (size_t i = 0; i < table.size(); i += 4)
        checksum += BigEndianReader(table).U32(i);

    Bytes entry(tag.begin(), tag.end());
    Append16(entry, {checksum >> 16, checksum, nOffset >> 16, nOffset, table.size() >> 16, table.size()});
    return entry;
}

} // namespace

Bytes RenamedFont(const FontFile& file, std::u16string_view name)
{
    // Tables are placed from the start of the file, so a collection's first directory can move there.
    Bytes font(file.Data().begin(), file.Data().end());
    const ByteView directory = file.Directory();
    std::copy(directory.begin(), directory.end(), font.begin());
    // Tables start at multiples of 4, so this must come before the size is taken as the new
    // table's offset.
    Pad(font);

    const Bytes names = NameTable(name);
    const Bytes entry = DirectoryEntry("name", names, font.size());
    for (size_t i = FontFile::DirectoryHeadSize; i < directory.size(); i += FontFile::DirectoryEntrySize) {
        // The entry is overwritten in its place, which keeps the number and order of entries.
        if (AsText(directory.subspan(i, 4)) == "name")
            std::copy(entry.begin(), entry.end(), &font[i]);
    }
    font.insert(font.end(), names.begin(), names.end());
    return font;
}

} // namespace printhost
