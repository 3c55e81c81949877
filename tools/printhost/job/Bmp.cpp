/*
 * Loads a BMP file into a Picture in three steps: check the headers, read the colors or masks,
 * then read the pixels. Refusals come before the later reads, which count on what was checked. The
 * result has the short header whatever the length of the one in the file.
 */
#include "printhost/job/Bmp.h"

#include "base/Table.h"
#include "host/Queries.h"
#include "printhost/Errors.h"

#include <algorithm>

namespace printhost {
namespace {

#pragma pack(push, 2)
// Packed to 2 bytes, the record takes 14 as in the file; by default, the first 32-bit field would
// move from byte 2 to byte 4.
struct FileHeader {
    char signature[2];
    uint32_t dwFileSize;
    uint32_t dwReserved;
    uint32_t dwBitsOffset;
};
#pragma pack(pop)

constexpr size_t MostColors = 256;
constexpr size_t MaskCount = 3;

template <class Record>
Record ReadRecord(const InputFile& file, uint64_t nOffset)
{
    return StoredRecord<Record>(file.ReadAt(nOffset, sizeof(Record)));
}

void Check(const BitmapHeader& header)
{
    // Masks count as uncompressed only at 16 or 32 bits; with another depth the file is refused as
    // compressed.
    const bool bMasked = header.biCompression == Compression::BitFields && IsOneOf(header.biBitCount, 16, 32);
    if (header.biSize < sizeof header)
        throw BadFile("has a header older than that of Windows 3");
    if (!IsOneOf(header.biBitCount, 1, 4, 8, 16, 24, 32))
        throw BadFile("does not have 1, 4, 8, 16, 24 or 32 bits a pixel");
    if (header.biCompression != Compression::None && !bMasked)
        throw BadFile("is compressed");
    // A negative height marks rows stored from the top down.
    if (header.biHeight < 0)
        throw BadFile("is not stored bottom-up");
    if (header.ImageBytes() == 0)
        throw BadFile("has an impossible size");
}

std::vector<PaletteEntry> ReadEntries(const InputFile& file, uint64_t nOffset, size_t nEntries)
{
    const Bytes data = file.ReadAt(nOffset, nEntries * sizeof(PaletteEntry));
    std::vector<PaletteEntry> entries(nEntries);
    std::copy(data.begin(), data.end(), reinterpret_cast<uint8_t*>(entries.data()));
    return entries;
}

std::vector<PaletteEntry> ReadColorTable(const InputFile& file, const BitmapHeader& header, uint64_t nBitsOffset)
{
    // The masks follow the short header, and lie at the same place inside the longer ones.
    if (header.biCompression == Compression::BitFields)
        return ReadEntries(file, sizeof(FileHeader) + sizeof header, MaskCount);

    const uint64_t nOffset = sizeof(FileHeader) + header.biSize;
    // An 8-bit pixel can name 256 entries, a 1-bit pixel 2; above 8 bits a palette is optional, so
    // nothing is required.
    const size_t nFull = header.biBitCount <= 8 ? size_t{1} << header.biBitCount : 0;
    // Above 8 bits the file's own count is used, capped so that a wild number cannot ask for a
    // huge table.
    const size_t nClaimed = nFull ? header.PaletteSize() : std::min<size_t>(header.biClrUsed, MostColors);
    // The palette also ends where the pixels begin. The subtraction cannot wrap, because ReadBmp
    // has checked that the pixels start after the header. With room for 16 entries, an 8-bit
    // picture reads at most 16 and still gets a table of 256.
    const size_t nStored = std::min<uint64_t>(nClaimed, (nBitsOffset - nOffset) / sizeof(PaletteEntry));

    // A pixel may name an entry that a short palette lacks; those are black.
    std::vector<PaletteEntry> table = ReadEntries(file, nOffset, nStored);
    table.resize(std::max(nFull, nClaimed));
    return table;
}

} // namespace

Picture ReadBmp(const InputFile& file)
{
    const auto start = ReadRecord<FileHeader>(file, 0);
    // The signature has no terminating zero, so its length is given.
    if (std::string_view(start.signature, sizeof start.signature) != "BM")
        throw BadFile("is not a BMP file");

    const auto header = ReadRecord<BitmapHeader>(file, sizeof start);
    Check(header);
    // Must stay ahead of ReadColorTable, which subtracts the end of the header from this offset.
    if (start.dwBitsOffset < sizeof start + header.biSize)
        throw BadFile("has its pixels inside its header");

    Picture picture = {header, ReadColorTable(file, header, start.dwBitsOffset),
                       file.ReadAt(start.dwBitsOffset, header.ImageBytes())};
    // The extra fields of a longer header are not carried along, so the size must say so.
    picture.header.biSize = sizeof header;
    return picture;
}

} // namespace printhost
