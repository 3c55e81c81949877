#pragma once

#include "base/Bytes.h"

#include <cstdint>

// Bitmaps of one bit a pixel, as printers take their glyphs: the most significant bit of a byte is its leftmost pixel,
// and a row is padded to a multiple of the alignment, which is counted in bytes.

namespace dodezo {

constexpr size_t GetScanlineBytes(uint32_t nWidth, uint32_t nBitsPerPixel, uint32_t nAlignment)
{
    const size_t nBytes = (size_t{nWidth} * nBitsPerPixel + 7) / 8;
    return (nBytes + nAlignment - 1) / nAlignment * nAlignment;
}

constexpr size_t GetBitmapImageSize(uint32_t nWidth, uint32_t nHeight, uint32_t nBitsPerPixel, uint32_t nAlignment)
{
    return GetScanlineBytes(nWidth, nBitsPerPixel, nAlignment) * nHeight;
}

struct MonoLayout {
    uint32_t nWidth;
    uint32_t nHeight;
    uint32_t nAlignment = 1;

    [[nodiscard]] constexpr size_t Stride() const { return GetScanlineBytes(nWidth, 1, nAlignment); }
    [[nodiscard]] constexpr size_t Size() const { return GetBitmapImageSize(nWidth, nHeight, 1, nAlignment); }
};

// Both return the size of the result, and write it only when source and target are large enough; an empty target
// just asks for that size.

// Each pixel of the target takes the nearest one of the source.
size_t StretchMonoBitmap(ByteView source, const MonoLayout& from, std::span<uint8_t> target, const MonoLayout& to);

// A quarter turn: anticlockwise for a positive direction, clockwise for a negative one. Rows are padded to bytes.
size_t RotateMonoBitmap(ByteView source, uint32_t nWidth, uint32_t nHeight, std::span<uint8_t> target,
                        int32_t nDirection);

} // namespace dodezo
