#include "pdf/BitmapView.h"

#include "base/Table.h"

namespace dodezo {

std::span<const uint8_t> BitmapView::Pixels() const
{
    const bool bKnownDepth = IsOneOf(header.biBitCount, 1, 2, 4, 8, 16, 24, 32);
    const bool bUncompressed = IsOneOf(header.biCompression, Compression::None, Compression::BitFields);
    if (!pBits || !bKnownDepth || !bUncompressed)
        return {};
    return {pBits, header.ImageBytes()};
}

std::span<const PaletteEntry> BitmapView::ColorTable() const
{
    if (!pColorTable)
        return {};
    if (HasBitFields())
        return {pColorTable, 3};
    if (header.biBitCount == 32)
        return {pColorTable, header.biClrUsed ? 1U : 0U};
    return {pColorTable, header.PaletteSize()};
}

} // namespace dodezo
