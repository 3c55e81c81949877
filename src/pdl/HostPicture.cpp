/*
 * Reads the picture of a host bitmap or brush in place and copies a part only when it is changed.
 * Both Of functions wrap the host's own header, bits and colour table. SetColor moves the view to
 * a private palette and Crop moves it to private bits, so the host's object stays as it was.
 */
#include "pdl/HostPicture.h"

#include "base/Numbers.h"

#include <algorithm>

namespace dodezo {
namespace {

// Fills the target with the source's bits from the given one on, and with zeros beyond the source's end.
void CopyBits(ByteView source, size_t nFirstBit, std::span<uint8_t> target)
{
    const auto byteAt = [source](size_t nIndex) { return nIndex < source.size() ? source[nIndex] : 0U; };
    const size_t nFirst = nFirstBit / 8;
    // Each target byte comes from two neighbouring source bytes. With a first bit of 3 the pair
    // shifts right by 5, leaving bits 3 to 7 of one and 0 to 2 of the next; with 0 the first byte
    // is taken whole.
    for (size_t i = 0; i < target.size(); ++i)
        target[i] = static_cast<uint8_t>((byteAt(nFirst + i) << 8 | byteAt(nFirst + i + 1)) >> (8 - nFirstBit % 8));
}

} // namespace

std::optional<HostPicture> HostPicture::Of(CApiObjBitmap& bitmap)
{
    const BitmapHeader* pHeader = bitmap.GetInfoHeader();
    if (!pHeader)
        return std::nullopt;
    return HostPicture({*pHeader, bitmap.GetBits(), bitmap.GetColorTable()});
}

std::optional<HostPicture> HostPicture::Of(CApiObjBrush& brush)
{
    const BitmapHeader* pHeader = brush.PatternHeader();
    if (!pHeader)
        return std::nullopt;
    return HostPicture({*pHeader, brush.GetPatternBits(), brush.GetColorTable()});
}

int32_t HostPicture::Height() const
{
    return Saturate<int32_t>(int64_t{m_view.header.Rows()});
}

std::optional<ColorRef> HostPicture::Color(size_t nIndex) const
{
    if (!m_view.pColorTable || nIndex >= m_view.header.PaletteSize())
        return std::nullopt;
    return m_view.pColorTable[nIndex].Color();
}

void HostPicture::SetColor(size_t nIndex, ColorRef color)
{
    if (!Color(nIndex))
        return;
    // Only the first change copies; later ones write to the same copy. Color has already shown
    // that the table exists and holds nIndex.
    if (m_ownPalette.empty()) {
        m_ownPalette.assign(m_view.pColorTable, m_view.pColorTable + m_view.header.PaletteSize());
        m_view.pColorTable = m_ownPalette.data();
    }
    m_ownPalette[nIndex] = PaletteEntry::Of(color);
}

void HostPicture::SwapRedAndBlue(size_t nIndex)
{
    if (const std::optional<ColorRef> color = Color(nIndex))
        SetColor(nIndex, MakeColor(BlueOf(*color), GreenOf(*color), RedOf(*color)));
}

void HostPicture::Crop(const Area& area)
{
    if (m_view.Pixels().empty())
        return;

    BitmapHeader header = m_view.header;
    // Of a width of 100, an area of 50 at x = 80 keeps 20, and one at x = 120 keeps 0.
    header.biWidth = std::max(std::min(area.nWidth, Width() - area.x), 0);
    header.biHeight = std::max(std::min(area.nHeight, Height() - area.y), 0);
    header.biSizeImage = static_cast<uint32_t>(header.ImageBytes());

    Bytes bits(header.biSizeImage);
    const size_t nRowBytes = header.RowBytes();
    for (uint32_t y = 0; y * nRowBytes < bits.size(); ++y) {
        // Rows count from the bottom here, but the area from the top: of 10 rows, 3 kept from y =
        // 2 are rows 5 to 7.
        const ByteView row(m_view.Row(Height() - area.y - header.biHeight + y), m_view.header.RowBytes());
        CopyBits(row, static_cast<size_t>(area.x) * BitCount(), std::span(bits).subspan(y * nRowBytes, nRowBytes));
    }
    m_ownBits = std::move(bits);
    m_view.header = header;
    m_view.pBits = m_ownBits.data();
}

} // namespace dodezo
