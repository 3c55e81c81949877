#pragma once

#include "host/DrawingRecords.h"

#include <cstdint>
#include <span>

namespace dodezo {

// A picture in the host's layout. It borrows the pixels and the colour table, and either may be missing.
struct BitmapView {
    BitmapHeader header{};
    const uint8_t* pBits = nullptr;
    const PaletteEntry* pColorTable = nullptr;

    [[nodiscard]] bool HasBitFields() const
    {
        return header.biCompression == Compression::BitFields && (header.biBitCount == 16 || header.biBitCount == 32);
    }

    // All pixel rows; empty when the header describes no uncompressed picture of a known depth.
    [[nodiscard]] std::span<const uint8_t> Pixels() const;

    // What counts of the colour table: the palette, the first entry of one that comes with 32-bit pixels, or the three
    // masks of a bit-field picture.
    [[nodiscard]] std::span<const PaletteEntry> ColorTable() const;

    // Rows are counted from the picture's bottom, whichever way they are stored.
    [[nodiscard]] const uint8_t* Row(uint32_t y) const
    {
        return pBits + (header.biHeight < 0 ? header.Rows() - 1 - y : y) * header.RowBytes();
    }
};

} // namespace dodezo
