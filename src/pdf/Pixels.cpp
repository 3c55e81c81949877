/*
 * Turns rows of bitmap pixels into RGB or gray samples, tests colours for gray, and builds 1-bit
 * masks of white pixels. The constructor of PixelConverter settles once how pixels are laid out.
 * ForEachPixel() then reads a row accordingly and passes each pixel as a ColorRef to a function
 * that stores it. Gray values come from tables of weighted levels, which the palette functions
 * share. A WhiteMask owns its bits and is read through its view.
 */
#include "pdf/Pixels.h"

#include "base/Words.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace dodezo {
namespace {

using Masks = std::array<uint32_t, 3>; // red, green, blue
// The layout of a 16-bit pixel when the bitmap brings no masks of its own: five bits a colour,
// with the top bit unused.
constexpr Masks FiveBitMasks = {0x7C00, 0x03E0, 0x001F};
constexpr Masks ByteMasks = {0xFF0000, 0x00FF00, 0x0000FF};

Masks MasksOf(const BitmapView& bitmap)
{
    Masks masks = bitmap.header.biBitCount == 16 ? FiveBitMasks : ByteMasks;
    // A bitmap with bit fields has its three masks where the palette would otherwise be.
    if (bitmap.HasBitFields() && bitmap.pColorTable)
        std::memcpy(masks.data(), bitmap.pColorTable, sizeof masks);
    return masks;
}

// A pixel that starts with its blue byte. Reads four bytes.
ColorRef LoadColor(const uint8_t* pPixel)
{
    // Bytes 10 20 30 FF load as 0xFF302010 on a little-endian machine. Swapped and shifted they
    // give 0x00102030, with red in the lowest byte as a ColorRef has it, and the fourth byte is
    // gone.
    return ByteSwap32(LoadWord<uint32_t>(pPixel)) >> 8;
}

// Holds the product for each of the 256 levels, so that a gray value costs three look-ups and two
// additions. Red 200, green 100 and blue 50 give 60 + 59 + 5.5, which is cut to 124.
constexpr std::array<double, 256> Weighted(double weight)
{
    std::array<double, 256> products{};
    for (size_t level = 0; level < products.size(); ++level)
        products[level] = weight * static_cast<double>(level);
    return products;
}

constexpr auto RedShare = Weighted(0.3);
constexpr auto GreenShare = Weighted(0.59);
constexpr auto BlueShare = Weighted(0.11);

// The sums are cut off, so their order shows in the result.
uint8_t GrayFromRed(ColorRef color)
{
    return static_cast<uint8_t>(RedShare[RedOf(color)] + GreenShare[GreenOf(color)] + BlueShare[BlueOf(color)]);
}

uint8_t GrayFromBlue(ColorRef color)
{
    return static_cast<uint8_t>(BlueShare[BlueOf(color)] + GreenShare[GreenOf(color)] + RedShare[RedOf(color)]);
}

// The first white entry wins if there are several.
uint8_t WhiteIndex(std::span<const PaletteEntry> palette)
{
    const auto white = std::ranges::find(palette, White, &PaletteEntry::Color);
    return white != palette.end() ? static_cast<uint8_t>(white - palette.begin()) : 0;
}

} // namespace

// Of more than eight bits, the highest eight count.
PixelConverter::Channel::Channel(uint32_t dwMask)
{
    // Without a mask the channel keeps its zero mask and levels, and Of() gives 0 for any pixel.
    if (!dwMask)
        return;
    // The first shift drops the bits below the mask, the second leaves no more than eight. Mask
    // 0x7C00 gives max(10, 7) and becomes 0x1F; the ten bits of 0x3FF00000 give max(20, 22) and
    // become 0xFF. The shifted mask thus stays within m_levels.
    m_nShift = std::max(std::countr_zero(dwMask), 24 - std::countl_zero(dwMask));
    m_dwMask = dwMask >> m_nShift;
    // Stretches the channel to the full range: of 31 levels, 16 becomes 16 * 255 / 31 = 131, and
    // the highest becomes 255.
    for (uint32_t value = 0; value <= m_dwMask; ++value)
        m_levels[value] = static_cast<uint8_t>(value * 255 / m_dwMask);
}

PixelConverter::PixelConverter(const BitmapView& bitmap, ColorRef orColor)
    : m_nPixelBytes(bitmap.header.biBitCount / 8), m_orColor(orColor)
{
    const Masks masks = MasksOf(bitmap);
    // Pixels of 16 bits always need the masks. Wider ones need them only if their colours are not
    // in the usual byte order.
    if (m_nPixelBytes == 2 || masks != ByteMasks)
        m_packed = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2])};
}

template <class Sink>
void PixelConverter::ForEachPixel(const uint8_t* pRow, size_t nPixels, Sink sink) const
{
    // Copies, because a store through a byte pointer would have the members read again for every pixel.
    const size_t nStep = m_nPixelBytes;
    const ColorRef orColor = m_orColor;

    // The OR colour is not applied to packed pixels.
    if (m_packed) {
        for (size_t x = 0; x < nPixels; ++x, pRow += nStep) {
            const uint32_t pixel = nStep == 2 ? LoadWord<uint16_t>(pRow) : LoadWord<uint32_t>(pRow);
            sink(x, MakeColor(m_packed->red.Of(pixel), m_packed->green.Of(pixel), m_packed->blue.Of(pixel)));
        }
        return;
    }

    // A whole word is faster to load than three bytes, but the last pixel may have no fourth byte behind it.
    for (size_t x = 0; x + 1 < nPixels; ++x, pRow += nStep)
        sink(x, LoadColor(pRow) | orColor);
    // The loop has left pRow at the last pixel. A row of no pixels reads nothing.
    if (nPixels)
        sink(nPixels - 1, MakeColor(pRow[2], pRow[1], pRow[0]) | orColor);
}

void PixelConverter::ConvertColor(const uint8_t* pRow, std::span<uint8_t> rgb) const
{
    ForEachPixel(pRow, rgb.size() / 3, [pOut = rgb.data()](size_t x, ColorRef color) {
        // The low half of a ColorRef is red and then green in memory on a little-endian machine,
        // so one store writes both.
        const auto redAndGreen = static_cast<uint16_t>(color);
        std::memcpy(pOut + 3 * x, &redAndGreen, sizeof redAndGreen);
        pOut[3 * x + 2] = BlueOf(color);
    });
}

void PixelConverter::ConvertToGray(const uint8_t* pRow, std::span<uint8_t> gray) const
{
    // An OR colour selects the order of summation for the whole picture, even where packed pixels
    // do not take the colour up.
    if (m_orColor)
        ForEachPixel(pRow, gray.size(), [gray](size_t x, ColorRef color) { gray[x] = GrayFromRed(color); });
    else
        ForEachPixel(pRow, gray.size(), [gray](size_t x, ColorRef color) { gray[x] = GrayFromBlue(color); });
}

void PixelConverter::ConvertToGrayRGB(const uint8_t* pRow, std::span<uint8_t> rgb) const
{
    ConvertToGray(pRow, rgb.first(rgb.size() / 3));
    // The gray samples fill the first third of the same buffer. Spreading them from the end
    // overwrites no sample that is still to be read: with two pixels, bytes 5 to 3 take sample 1
    // before byte 1 is replaced. The size must be a multiple of three.
    for (size_t i = rgb.size(); i-- > 0;)
        rgb[i] = rgb[i / 3];
}

bool DetectColor(ColorRef color)
{
    return RedOf(color) != GreenOf(color) || GreenOf(color) != BlueOf(color);
}

bool DetectColor(ByteView rgb)
{
    for (size_t i = 0; i + 2 < rgb.size(); i += 3) {
        // The two words overlap by a byte. They are equal only if red equals green and green
        // equals blue.
        if (LoadWord<uint16_t>(&rgb[i]) != LoadWord<uint16_t>(&rgb[i + 1]))
            return true;
    }
    return false;
}

bool DetectColor(std::span<const PaletteEntry> palette)
{
    return std::ranges::any_of(palette, [](PaletteEntry entry) { return DetectColor(entry.Color()); });
}

void ToGray(std::span<PaletteEntry> palette)
{
    // The gray value is computed from the old colour before any of the three fields is assigned.
    for (PaletteEntry& entry : palette)
        entry.red = entry.green = entry.blue = GrayFromRed(entry.Color());
}

template <class IsWhite>
WhiteMask::WhiteMask(const BitmapView& bitmap, IsWhite isWhite) : m_header(bitmap.header)
{
    // The header must describe the mask before it is asked for sizes, or the buffer would be
    // measured for the source's pixels.
    m_header.biHeight = static_cast<int32_t>(bitmap.header.Rows());
    m_header.biBitCount = 1;
    m_header.biClrUsed = 2;
    m_bits.resize(m_header.ImageBytes());

    const size_t nWidth = m_header.biWidth;
    for (uint32_t y = 0; y < m_header.Rows(); ++y) {
        const uint8_t* pRow = bitmap.Row(y);
        uint8_t* pMask = &m_bits[y * m_header.RowBytes()];
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1. Bits are only ever
        // ORed in, so the buffer has to start out as zeros.
        for (size_t x = 0; x < nWidth; ++x)
            pMask[x / 8] |= isWhite(pRow, x) << (7 - x % 8);
    }
}

std::optional<WhiteMask> WhiteMask::Of(const BitmapView& bitmap)
{
    if (bitmap.Pixels().empty())
        return std::nullopt;
    if (bitmap.header.biBitCount == 24)
        return MakeWhiteMask24(bitmap);
    if (bitmap.header.biBitCount == 8 && bitmap.pColorTable)
        return MakeWhiteMask8(bitmap);
    return std::nullopt;
}

WhiteMask WhiteMask::MakeWhiteMask24(const BitmapView& bitmap)
{
    const auto isWhite = [](const uint8_t* pRow, size_t x) {
        // The AND of the three bytes is 255 only if each of them is.
        return (pRow[3 * x] & pRow[3 * x + 1] & pRow[3 * x + 2]) == 255;
    };
    return {bitmap, isWhite};
}

WhiteMask WhiteMask::MakeWhiteMask8(const BitmapView& bitmap)
{
    const uint8_t nWhite = WhiteIndex(bitmap.ColorTable());
    return {bitmap, [nWhite](const uint8_t* pRow, size_t x) { return pRow[x] == nWhite; }};
}

BitmapView WhiteMask::View() const
{
    // The order matches the mask, where a set bit means white. The palette is static because the
    // view still needs it after the return; the bits belong to the mask, which must outlive the
    // view.
    static constexpr PaletteEntry Palette[] = {PaletteEntry::Of(Black), PaletteEntry::Of(White)};
    return {m_header, m_bits.data(), Palette};
}

} // namespace dodezo
