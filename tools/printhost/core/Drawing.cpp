/*
 * Builds the bitmaps, brush patterns, paths and clip regions that drawing records refer to, in the
 * memory layout the module reads. Pixels are addressed from the top row down, with RowOffset
 * hiding how the rows are stored. Path and Clip keep headers and coordinates in one vector of
 * equal cells, so that they lie in a single block. A Brush has no pattern until MakeHatchPattern
 * or SetupPattern succeeds, and its getters give null until then.
 */
#include "printhost/core/Drawing.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace printhost {
namespace {

void Enclose(Rect& bounds, const Rect& other)
{
    bounds = {std::min(bounds.left, other.left), std::min(bounds.top, other.top), std::max(bounds.right, other.right),
              std::max(bounds.bottom, other.bottom)};
}

// Scales the masked bits to 0..255 without shifting them: 0x3C00 under the mask 0x7C00 gives 15360
// * 255 / 31744 = 123. The product needs 64 bits for a mask in the top byte, and a zero mask must
// not be divided by.
uint8_t Component(uint32_t pixel, uint32_t mask)
{
    return mask ? static_cast<uint8_t>(uint64_t{pixel & mask} * 255 / mask) : 0;
}

bool IsOnHatchLine(Hatch hatch, int32_t x, int32_t y, int32_t nWidth)
{
    // Through the middle of the cell: at its edge, readers lose a line where they round the tiles to pixels.
    const bool bHorizontal = y == nWidth / 2;
    const bool bVertical = x == nWidth / 2;
    const bool bFalling = x == y;
    const bool bRising = x == nWidth - 1 - y;
    // The order has to match the values of Hatch, which serve as the index.
    const bool answers[] = {bHorizontal, bVertical, bFalling, bRising, bHorizontal || bVertical, bFalling || bRising};
    return answers[static_cast<size_t>(hatch)];
}

} // namespace

Picture Picture::Blank(int32_t nWidth, int32_t nHeight, uint16_t nBitCount, const std::vector<ColorRef>& palette)
{
    Picture picture;
    BitmapHeader& header = picture.header;
    header.biSize = sizeof header;
    header.biWidth = nWidth;
    header.biHeight = nHeight;
    header.biPlanes = 1;
    header.biBitCount = nBitCount;
    header.biClrUsed = static_cast<uint32_t>(palette.size());
    // Computed only now, because ImageBytes depends on the size and bit count set above. The bits
    // start as zeros, so with a palette all pixels have its first colour.
    header.biSizeImage = static_cast<uint32_t>(header.ImageBytes());
    picture.bits.resize(header.biSizeImage);
    for (const ColorRef color : palette)
        picture.colorTable.push_back(PaletteEntry::Of(color));
    return picture;
}

size_t Picture::RowOffset(uint32_t y) const
{
    // A positive height means that the bottom row is stored first: of 4 rows, y = 0 is the last
    // one. A negative height stores the top row first.
    return header.RowBytes() * (header.biHeight < 0 ? y : header.Rows() - 1 - y);
}

ColorRef Picture::Pixel(uint32_t x, uint32_t y) const
{
    const unsigned nBits = header.biBitCount;
    const uint8_t* pPixel = &bits[RowOffset(y) + size_t{x} * nBits / 8];
    if (nBits <= 8) {
        // The leftmost pixel sits in the highest bits: with 1 bit per pixel, x = 3 shifts by 8 - 1
        // - 3 = 4. An index beyond the table gives black.
        const size_t index = *pPixel >> (8 - nBits - x * nBits % 8) & ((1U << nBits) - 1);
        return index < colorTable.size() ? colorTable[index].Color() : Black;
    }
    if (nBits == 24)
        return MakeColor(pPixel[2], pPixel[1], pPixel[0]);

    uint32_t pixel = 0;
    std::memcpy(&pixel, pPixel, std::min<size_t>(nBits / 8, sizeof pixel));
    // With BitFields the first three table entries are not colours but the red, green and blue
    // masks. Otherwise 16 bits are split 5-5-5 and 32 bits 8-8-8.
    const auto component = [&](size_t index, uint32_t mask16, uint32_t mask32) {
        if (header.biCompression == Compression::BitFields && index < colorTable.size())
            return Component(pixel, std::bit_cast<uint32_t>(colorTable[index]));
        return Component(pixel, nBits == 16 ? mask16 : mask32);
    };
    return MakeColor(component(0, 0x7C00, 0xFF0000), component(1, 0x03E0, 0x00FF00), component(2, 0x001F, 0x0000FF));
}

bool Brush::MakeHatchPattern(int32_t nWidth, int32_t nHeight, uint32_t /*dwFlags*/, uint16_t /*nPlanes*/,
                             uint16_t /*nBitCount*/)
{
    if (!m_hatch)
        return false;
    pattern = Picture::Blank(nWidth, nHeight, 1, {description.color, White});
    for (int32_t y = 0; y < nHeight; ++y) {
        for (int32_t x = 0; x < nWidth; ++x) {
            // Bit 1 selects white, so it is set where no line runs and the zeros keep the brush's
            // colour. For x = 10 that is bit 0x20 of the row's second byte.
            if (!IsOnHatchLine(*m_hatch, x, y, nWidth))
                pattern->bits[pattern->RowOffset(y) + x / 8] |= 0x80 >> x % 8;
        }
    }
    return true;
}

bool Brush::SetupPattern(int32_t nWidth, int32_t nHeight, uint16_t /*nPlanes*/, uint16_t nBitCount,
                         uint32_t /*dwFlags*/)
{
    pattern = Picture::Blank(nWidth, nHeight, nBitCount, {Black, White});
    return true;
}

BitmapHeader* Brush::GetPatternHeader(int32_t /*nWidth*/, int32_t /*nHeight*/, uint16_t /*nPlanes*/,
                                      uint16_t /*nBitCount*/, uint32_t /*dwFlags*/)
{
    return pattern ? &pattern->header : nullptr;
}

// The pointer holds until the pattern is made anew.
uint8_t* Brush::GetPatternBits()
{
    return pattern && !pattern->bits.empty() ? pattern->bits.data() : nullptr;
}

PaletteEntry* Brush::GetColorTable()
{
    return pattern && !pattern->colorTable.empty() ? pattern->colorTable.data() : nullptr;
}

Path& Path::MoveTo(Point point)
{
    auto flags = PathFlagBits();
    flags.bBeginFigure = 1;
    return AddRecord(flags, {&point, 1});
}

Path& Path::LineTo(Point point)
{
    return AddRecord(PathFlagBits(), {&point, 1});
}

Path& Path::CurveTo(Point control1, Point control2, Point end)
{
    auto flags = PathFlagBits();
    flags.bBezier = 1;
    const Point points[] = {control1, control2, end};
    return AddRecord(flags, points);
}

Path& Path::Close()
{
    // Closing adds no record; it marks the latest one, and does nothing on an empty path.
    if (!m_cells.empty())
        LastRecord().flags.bCloseFigure = 1;
    return *this;
}

Path& Path::AddRecord(PathFlagBits flags, std::span<const Point> points)
{
    // The flag has to be cleared while m_nLastRecord still points to the former record, so that
    // exactly one record is marked as last.
    if (!m_cells.empty())
        LastRecord().flags.bLast = 0;
    flags.bLast = 1;
    m_nLastRecord = m_cells.size();
    // One cell holds the record's head and one more follows for each point, so a line takes 2
    // cells and a curve 4.
    m_cells.emplace_back();
    LastRecord() = {flags, static_cast<uint32_t>(points.size())};

    for (const Point& point : points) {
        m_cells.push_back(point);
        // Control points count as well, so the bounds of a curve may be larger than the curve
        // itself.
        Enclose(m_bounds, {point.x, point.y, point.x, point.y});
    }
    return *this;
}

const PathPointRecord* Path::GetRecords()
{
    // Adding to the path can move the cells, so the pointer holds only until the next change.
    return m_cells.empty() ? nullptr : reinterpret_cast<const PathPointRecord*>(m_cells.data());
}

PathPointRecord& Path::LastRecord()
{
    return *reinterpret_cast<PathPointRecord*>(&m_cells[m_nLastRecord]);
}

// The first cell is reserved for the region's head, which must fit into one Rect; the rectangles
// follow directly behind it.
Clip::Clip(const std::vector<Rect>& rects) : m_region(1)
{
    const RegionData head = {sizeof(Rect), RegionData::Rectangles, static_cast<uint32_t>(rects.size())};
    std::memcpy(m_region.data(), &head, sizeof head);
    for (const Rect& rect : rects) {
        m_region.push_back(rect);
        Enclose(m_bounds, rect);
    }
}

} // namespace printhost
