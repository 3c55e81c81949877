#pragma once

#include "base/Bytes.h"
#include "pdf/BitmapView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// From the host's pixels to the samples of an image.

namespace dodezo {

// Converts the rows of a 16-, 24- or 32-bit picture. The size of the output says how many pixels a row has.
class PixelConverter {
public:
    // The colour is ORed into the pixels of a 24-bit picture.
    PixelConverter(const BitmapView& bitmap, ColorRef orColor);

    void ConvertColor(const uint8_t* pRow, std::span<uint8_t> rgb) const;
    void ConvertToGray(const uint8_t* pRow, std::span<uint8_t> gray) const;
    void ConvertToGrayRGB(const uint8_t* pRow, std::span<uint8_t> rgb) const;

private:
    // One colour's bits in a packed pixel.
    class Channel {
    public:
        Channel() = default;
        explicit Channel(uint32_t dwMask);
        [[nodiscard]] uint8_t Of(uint32_t pixel) const { return m_levels[pixel >> m_nShift & m_dwMask]; }

    private:
        int m_nShift = 0;
        uint32_t m_dwMask = 0;
        std::array<uint8_t, 256> m_levels{};
    };

    struct Channels {
        Channel red;
        Channel green;
        Channel blue;
    };

    template <class Sink>
    void ForEachPixel(const uint8_t* pRow, size_t nPixels, Sink sink) const;

    size_t m_nPixelBytes;
    ColorRef m_orColor;
    std::optional<Channels> m_packed; // unless a pixel starts with a blue, a green and a red byte
};

// Whether anything is not gray.
bool DetectColor(ColorRef color);
bool DetectColor(ByteView rgb);
bool DetectColor(std::span<const PaletteEntry> palette);

void ToGray(std::span<PaletteEntry> palette);

// A 1-bit picture that is set where another is white.
class WhiteMask {
public:
    // Nothing unless the picture has 24 bits a pixel, or 8 and a palette. If that has no white, entry 0 stands for it.
    static std::optional<WhiteMask> Of(const BitmapView& bitmap);

    [[nodiscard]] BitmapView View() const;

private:
    template <class IsWhite>
    WhiteMask(const BitmapView& bitmap, IsWhite isWhite);

    static WhiteMask MakeWhiteMask24(const BitmapView& bitmap);
    static WhiteMask MakeWhiteMask8(const BitmapView& bitmap);

    BitmapHeader m_header;
    Bytes m_bits;
};

} // namespace dodezo
