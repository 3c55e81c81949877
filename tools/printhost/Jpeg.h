#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace printhost {

inline constexpr int JpegQuality = 80;

// Red, green and blue bytes, row by row without padding.
struct RgbPixels {
    const uint8_t* pData;
    uint32_t nWidth;
    uint32_t nHeight;

    [[nodiscard]] size_t RowBytes() const { return size_t{nWidth} * 3; }
    [[nodiscard]] const uint8_t* Row(uint32_t y) const { return pData + y * RowBytes(); }
};

// The number of bytes written; 0 when the picture cannot be encoded or does not fit.
size_t CompressToJpeg(const RgbPixels& pixels, std::span<uint8_t> out);

} // namespace printhost
