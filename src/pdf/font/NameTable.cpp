#include "pdf/font/NameTable.h"

#include "pdf/font/BigEndian.h"

#include <vector>

namespace dodezo {
namespace {

constexpr size_t HeaderSize = 6;
constexpr size_t RecordSize = 12;
constexpr size_t MostKeptRecords = 28;

constexpr uint16_t Macintosh = 1;
constexpr uint16_t MacintoshEnglish = 0;
constexpr uint16_t Windows = 3;
constexpr uint16_t WindowsEnglish = 0x409;

struct NameRecord {
    uint16_t wPlatform;
    uint16_t wEncoding;
    uint16_t wLanguage;
    NameId id;
    ByteView text;

    [[nodiscard]] bool IsWindowsEnglish() const { return wPlatform == Windows && wLanguage == WindowsEnglish; }

    // English names are the likeliest to survive being narrowed to bytes.
    [[nodiscard]] int Preference() const
    {
        if (IsWindowsEnglish())
            return 2;
        return wPlatform == Macintosh && wLanguage == MacintoshEnglish ? 1 : 0;
    }
};

// Those records whose text lies within the table.
std::vector<NameRecord> ReadRecords(ByteView table)
{
    const BigEndianReader name(table);
    const size_t nEnd = HeaderSize + name.U16(2) * RecordSize;
    const size_t nStorage = name.U16(4);

    std::vector<NameRecord> records;
    for (size_t at = HeaderSize; at < nEnd && name.Has(at, RecordSize); at += RecordSize) {
        const size_t nLength = name.U16(at + 8);
        const size_t nOffset = nStorage + name.U16(at + 10);
        if (name.Has(nOffset, nLength)) {
            records.push_back({name.U16(at), name.U16(at + 2), name.U16(at + 4), NameId{name.U16(at + 6)},
                               name.Range(nOffset, nLength)});
        }
    }
    return records;
}

std::string LowBytes(const NameRecord& record)
{
    const size_t nUnitSize = record.wPlatform == Macintosh ? 1 : 2;
    std::string text;
    for (size_t i = nUnitSize - 1; i < record.text.size() && record.text[i] && text.size() < LongestFontName;
         i += nUnitSize)
        text += static_cast<char>(record.text[i]);
    return text;
}

} // namespace

std::string ReadFontName(ByteView table, NameId id)
{
    std::string name;
    int nBest = 0;
    for (const NameRecord& record : ReadRecords(table)) {
        if (record.id == id && !record.text.empty() && record.Preference() >= nBest) {
            name = LowBytes(record);
            nBest = record.Preference();
        }
    }
    return name;
}

Bytes ReduceNameTable(ByteView table)
{
    Bytes records;
    Bytes storage;
    uint16_t nRecords = 0;
    for (const NameRecord& record : ReadRecords(table)) {
        const bool bWanted =
            record.IsWindowsEnglish() && record.id >= NameId::Family && record.id <= NameId::PostScript;
        if (!bWanted || nRecords == MostKeptRecords || storage.size() > UINT16_MAX)
            continue;
        AppendU16(records, record.wPlatform, record.wEncoding, record.wLanguage, record.id, record.text.size(),
                  storage.size());
        AppendBytes(storage, record.text);
        ++nRecords;
    }

    Bytes reduced;
    AppendU16(reduced, 0, nRecords, HeaderSize + records.size());
    AppendBytes(reduced, records);
    AppendBytes(reduced, storage);
    return reduced;
}

} // namespace dodezo
