/*
 * Turns input bytes into the geometry, pictures, brushes, pens, paths and clips that a target
 * draws with. The larger readers are built from the smaller ones: a pen may hold a brush, a brush
 * a picture, and a clip a path. Values may be absurd, but pixel memory stays bounded. Each reader
 * takes its bytes in a fixed order, on which the corpus depends.
 */
#include "fuzz/support/Objects.h"

#include "fuzz/support/Job.h"

#include <bit>

namespace dodezo::fuzz {
namespace {

// The input's next few bytes, over and over.
void FillPixels(Input& input, Bytes& bits)
{
    // An empty sample leaves the pixels as they are, which also keeps the modulo below from
    // dividing by zero.
    const ByteView sample = input.Take(input.Byte());
    for (size_t i = 0; i < bits.size() && !sample.empty(); ++i)
        bits[i] = sample[i % sample.size()];
}

void FillColorTable(Input& input, test::Picture& picture)
{
    constexpr size_t MostChosen = 4;
    const BitmapHeader& header = picture.header;
    const bool bMasks = header.biCompression == Compression::BitFields && header.biBitCount > 8;
    picture.colorTable.resize(bMasks ? 3 : header.PaletteSize());
    for (size_t i = 0; i < picture.colorTable.size(); ++i) {
        // Only the first four entries cost input; the rest form a grey ramp, such as 0x050505 for
        // entry 5. The three masks are all among the chosen ones, and keep their raw bits.
        const ColorRef color = i < MostChosen ? ReadColor(input) : i * 0x010101;
        picture.colorTable[i] = bMasks ? std::bit_cast<PaletteEntry>(color) : PaletteEntry::Of(color);
    }
}

} // namespace

Point ReadPoint(Input& input)
{
    // Braces evaluate their items from left to right. As arguments in parentheses the reads could
    // happen in any order, and the same input could give different points.
    return {input.Number(), input.Number()};
}

Rect ReadRect(Input& input)
{
    return {input.Number(), input.Number(), input.Number(), input.Number()};
}

Area ReadArea(Input& input)
{
    return {input.Number(), input.Number(), input.Number(), input.Number()};
}

ColorRef ReadColor(Input& input)
{
    constexpr ColorRef Colors[] = {Black, White, 0x0000FF, 0x808080};
    const uint8_t nChoice = input.Below(std::size(Colors) + 1);
    return nChoice < std::size(Colors) ? Colors[nChoice] : input.Any<ColorRef>();
}

Rop3 ReadRop(Input& input)
{
    using enum Rop3;
    return input.OneOf({SrcCopy,    SrcAnd,  SrcPaint, SrcInvert, SrcErase,  NotSrcCopy, NotSrcErase, MergeCopy,
                        MergePaint, PatCopy, PatPaint, PatInvert, DstInvert, Blackness,  Whiteness,   D,
                        DPa,        DPSoa,   PSDPxax,  DSPDxax,   PSna,      PSno,       PSo,         Rop3()});
}

test::Picture ReadPicture(Input& input)
{
    test::Picture picture;
    BitmapHeader& header = picture.header;
    header.biSize = sizeof header;
    header.biPlanes = 1;
    header.biWidth = input.Number();
    header.biHeight = input.Number();
    header.biBitCount = input.OneOf<uint16_t>({1, 2, 4, 8, 16, 24, 32, 0, 3, 64, UINT16_MAX});
    header.biCompression = static_cast<Compression>(input.OneOf({0, 3, 0, 0, 1, 4}));
    header.biClrUsed = input.Number();
    // ImageBytes is computed from the header, so the size, depth and compression are set before
    // this.
    header.biSizeImage = input.Flag() ? input.Number() : header.ImageBytes();

    if (!input.Rarely())
        FillColorTable(input, picture);
    // Above the limit the picture keeps its header but gets no pixels. A size of zero still gets
    // one byte, so that the bits are not empty.
    if (header.ImageBytes() <= MostPictureBytes && !input.Rarely())
        picture.bits.resize(std::max<size_t>(header.ImageBytes(), 1));
    FillPixels(input, picture.bits);
    return picture;
}

test::Brush ReadBrush(Input& input)
{
    constexpr size_t Hatches = 6;
    const ColorRef color = ReadColor(input);
    const auto kind = static_cast<BrushKind>(input.Below(8));
    if (kind == BrushKind::Hatch)
        return {static_cast<test::Hatch>(input.Below(Hatches)), color};

    test::Brush brush;
    brush.description = {kind, color};
    if (kind == BrushKind::Pattern && !input.Rarely())
        brush.pattern = ReadPicture(input);
    return brush;
}

test::Pen ReadPen(Input& input)
{
    test::Pen pen{ReadColor(input), static_cast<uint32_t>(input.Number()), input.Any<uint32_t>()};
    pen.dashes = ReadSome(input, 5, [](Input& from) -> uint32_t { return from.Number(); });
    if (input.Flag())
        pen.brush = ReadBrush(input);
    return pen;
}

test::Path ReadPath(Input& input)
{
    test::Path path;
    for (size_t nRecords = input.Below(6); nRecords > 0; --nRecords) {
        // Only the low sixteen flag bits come from the input; the upper half is zero.
        const auto flags = std::bit_cast<PathFlagBits>(uint32_t{input.Any<uint16_t>()});
        path.AddRecord(flags, ReadSome(input, 7, ReadPoint));
    }
    return path;
}

std::optional<test::Clip> ReadClip(Input& input)
{
    // A clip with an empty list of rectangles or an empty path is possible too, and is not the
    // same as no clip.
    switch (input.Below(3)) {
    case 1:
        return test::Clip(ReadSome(input, 3, ReadRect));
    case 2:
        return test::Clip(ReadPath(input));
    default:
        return std::nullopt;
    }
}

} // namespace dodezo::fuzz
