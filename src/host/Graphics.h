#pragma once

#include "base/Numbers.h"

#include <cstdint>

// The plain values of the host's drawing interface. Coordinates are device dots, and y grows downwards.

namespace dodezo {

struct Point {
    int32_t x;
    int32_t y;

    bool operator==(const Point&) const = default;
};

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const Rect&) const = default;
};

// A width and a height times a factor. Fractions are cut off, but scaling never makes a side vanish.
constexpr Point ScaleSize(Point size, double factor)
{
    const auto scale = [factor](int32_t side) {
        const auto scaled = Saturate<int32_t>(side * factor);
        return scaled == 0 ? 1 : scaled;
    };
    return factor == 1.0 ? size : Point{scale(size.x), scale(size.y)};
}

// 0x00BBGGRR
using ColorRef = uint32_t;

inline constexpr ColorRef Black = 0x000000;
inline constexpr ColorRef White = 0xFFFFFF;

constexpr ColorRef MakeColor(uint8_t red, uint8_t green, uint8_t blue)
{
    return ColorRef{red} | ColorRef{green} << 8 | ColorRef{blue} << 16;
}

constexpr uint8_t RedOf(ColorRef color)
{
    return color & 0xFF;
}

constexpr uint8_t GreenOf(ColorRef color)
{
    return color >> 8 & 0xFF;
}

constexpr uint8_t BlueOf(ColorRef color)
{
    return color >> 16 & 0xFF;
}

struct PaletteEntry {
    uint8_t blue;
    uint8_t green;
    uint8_t red;
    uint8_t reserved;

    static constexpr PaletteEntry Of(ColorRef color) { return {BlueOf(color), GreenOf(color), RedOf(color), 0}; }
    [[nodiscard]] constexpr ColorRef Color() const { return MakeColor(red, green, blue); }
};

// Ternary raster operations, of pattern (P), source (S) and destination (D). Those without a common name are written
// in postfix form: a is AND, o is OR, x is XOR, n is NOT.
enum class Rop3 : uint32_t {
    Blackness = 0x000042,
    NotSrcErase = 0x1100A6,
    PSna = 0x30032A,
    NotSrcCopy = 0x330008,
    SrcErase = 0x440328,
    DstInvert = 0x550009,
    PatInvert = 0x5A0049,
    SrcInvert = 0x660046,
    SrcAnd = 0x8800C6,
    DPa = 0xA000C9,
    DPSoa = 0xA803A9, // as the mix of a text run: halftone text
    D = 0xAA0029,
    PSDPxax = 0xB8074A,
    MergePaint = 0xBB0226,
    MergeCopy = 0xC000CA,
    SrcCopy = 0xCC0020,
    DSPDxax = 0xE20746,
    SrcPaint = 0xEE0086,
    PatCopy = 0xF00021,
    PSno = 0xF3022A,
    PatPaint = 0xFB0A09,
    PSo = 0xFC008A,
    Whiteness = 0xFF0062,
};

// Binary raster operations, of pen and destination.
enum class Mix : uint32_t {
    Xor = 7,
    And = 9,
    Nop = 11,
    Copy = 13,
};

} // namespace dodezo
