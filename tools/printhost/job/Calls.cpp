/*
 * Turns one node of a job's description into the record of a drawing call. ReadCall picks a reader
 * by the word under "op"; the reader checks the keys, fills a record and returns it, and the clip
 * is added afterwards in one place. Records hold bare pointers, so what they point to is first
 * handed to Resources, which must outlive the calls.
 */
#include "printhost/job/Calls.h"

#include "base/Text.h"
#include "printhost/job/Values.h"

namespace printhost {
namespace {

constexpr Row<std::string_view, bool> IsNonZeroRule[] = {{"nonzero", true}, {"evenodd", false}};

// The form of the node decides: anything but an object is a color, an object with "pattern" names
// a bitmap, and other objects are a hatch with a color. AllowKeys runs per form, so a pattern with
// a "hatch" key does not pass as either.
Brush* ReadBrush(const Node& node, Resources& resources)
{
    if (!node.IsObject())
        return &resources.SolidBrush(ReadColor(node));
    if (const auto bitmapName = node.Find("pattern")) {
        node.AllowKeys({"pattern"});
        return &resources.PatternBrush(*bitmapName);
    }
    node.AllowKeys({"hatch", "color"});
    // The range check comes before the cast, so the value lies between 0 and the last hatch that
    // is accepted.
    const auto hatch = static_cast<Hatch>(node["hatch"].NumberWithin(0, static_cast<int>(Hatch::DiagonalCross)));
    return &resources.Keep(Brush(hatch, ColorOf(node)));
}

Brush* OptionalBrush(const Node& call, Resources& resources)
{
    const std::optional<Node> brush = call.Find("brush");
    // A null pointer stands for a call without a brush, unlike in the readers that take
    // call["brush"] directly.
    return brush ? ReadBrush(*brush, resources) : nullptr;
}

Mix MixOf(const Node& call)
{
    return call.Optional("mix", &Node::Word, Mix::Copy);
}

Rop3 RopOf(const Node& call)
{
    return call.Optional("rop", &Node::Word, Rop3::SrcCopy);
}

FillOptionBits FillOptionsOf(const Node& call)
{
    const std::optional<Node> rule = call.Find("rule");
    auto options = FillOptionBits();
    // A missing rule means nonzero.
    options.bNonZero = !rule || rule->Choice(IsNonZeroRule);
    return options;
}

FontStyle FontStyleOf(const Node& call)
{
    // Size is the one value without a default; an angle left out is 0, and the flags are off.
    return {.nSize = call["size"].Number<int32_t>(),
            .nAngle = call.Optional("angle", &Node::Number<int32_t>, 0),
            .bBold = call.Optional("bold", &Node::Flag, false),
            .bItalic = call.Optional("italic", &Node::Flag, false),
            .bVertical = call.Optional("vertical", &Node::Flag, false)};
}

Call ReadText(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "font", "size", "at", "text", "color", "bold", "italic", "angle", "vertical", "mix"});
    auto record = TextRecord();
    // Text has a default of its own here, an empty Rop3, where the other readers that take a mix
    // fall back on Mix::Copy through MixOf.
    record.mix = call.Optional("mix", &Node::Word, Rop3());
    record.pTextBrush = &resources.SolidBrush(ColorOf(call));

    Font& font = resources.NamedFont(call["font"], FontStyleOf(call));
    // The run is kept before pointers into it are taken. Pointers into a local run would dangle
    // once this function returns, and moving a short string can change where its characters lie.
    const GlyphRun& run = resources.Keep(font.Lay(FromUtf8(call["text"].Text()), ReadPoint(call["at"]), record.mix));
    record.pFont = &font;
    record.bounds = run.bounds;
    record.pCodes = run.codes.c_str();
    record.pGlyphs = run.glyphs.data();
    record.pPositions = run.positions.data();
    // The count is that of the codes; the glyph and position arrays are handed over without counts
    // of their own.
    record.nCharacters = static_cast<int32_t>(run.codes.size());
    record.nTested = record.nCharacters;
    return record;
}

Call ReadLine(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "points", "color"});
    // The record points into this vector, so it is kept and bound by reference; a local copy would
    // end with the function.
    const std::vector<Point>& points = resources.Keep(ReadPoints(call["points"]));
    auto record = LineRecord();
    record.pBrush = &resources.SolidBrush(ColorOf(call));
    record.pPoints = points.data();
    record.nPoints = static_cast<int32_t>(points.size());
    return record;
}

Call ReadRect(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "rects", "brush"});
    // Kept for the same reason as the points of a line: the record has only a pointer and a count.
    const std::vector<Rect>& rects = resources.Keep(ReadRects(call["rects"]));
    auto record = RectRecord();
    record.pBrush = ReadBrush(call["brush"], resources);
    record.pRects = rects.data();
    record.nRects = static_cast<uint32_t>(rects.size());
    return record;
}

Call ReadFill(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "path", "brush", "rule", "mix"});
    Path& path = resources.Keep(ReadPath(call["path"]));
    auto record = FillRecord();
    record.pPath = &path;
    // The bounds are taken once the path is complete; a later change to the path would not reach
    // them.
    record.bounds = path.Bounds();
    record.pBrush = ReadBrush(call["brush"], resources);
    record.options = FillOptionsOf(call);
    record.mix = MixOf(call);
    return record;
}

Call ReadStroke(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "path", "pen", "mix"});
    auto record = StrokeRecord();
    record.pPath = &resources.Keep(ReadPath(call["path"]));
    record.pPen = &resources.Keep(ReadPen(call["pen"]));
    record.mix = MixOf(call);
    return record;
}

Call ReadFillStroke(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "path", "brush", "pen", "rule", "mix"});
    auto record = StrokeAndFillRecord();
    // Path and pen are kept separately, since the record stores only their addresses.
    record.pPath = &resources.Keep(ReadPath(call["path"]));
    record.pBrush = ReadBrush(call["brush"], resources);
    record.pPen = &resources.Keep(ReadPen(call["pen"]));
    record.options = FillOptionsOf(call);
    record.mix = MixOf(call);
    return record;
}

Call ReadStretch(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "bitmap", "to", "rop", "brush"});
    auto record = StretchRecord();
    record.pSource = &resources.NamedBitmap(call["bitmap"]);
    // Only the destination is read here. No part of the bitmap can be chosen, as "from" is not
    // among the allowed keys.
    record.destination = ReadArea(call["to"]);
    record.pBrush = OptionalBrush(call, resources);
    record.rop = RopOf(call);
    return record;
}

Call ReadBlit(const Node& call, Resources& resources)
{
    call.AllowKeys({"op", "clip", "to", "bitmap", "from", "rop", "brush"});
    auto record = BlitRecord();
    // Without a bitmap the source pointer stays as BlitRecord() sets it, which suits calls that
    // only use a brush.
    if (const auto bitmapName = call.Find("bitmap"))
        record.pSource = &resources.NamedBitmap(*bitmapName);
    record.destination = ReadArea(call["to"]);
    const Point from = call.Optional("from", ReadPoint, Point{0, 0});
    // The source takes its size from the destination, so a blit does not scale, and the
    // destination must be read first. From (5, 5) to an area of 100 by 50, the source is 100 by 50
    // at (5, 5).
    record.source = {from.x, from.y, record.destination.nWidth, record.destination.nHeight};
    record.pBrush = OptionalBrush(call, resources);
    record.rop = RopOf(call);
    record.secondRop = Rop3::D;
    return record;
}

// A new operation needs a row here and a reader of this signature. The reader's key list must
// include "op" and "clip", although ReadCall is what reads them.
constexpr Row<std::string_view, Call (*)(const Node&, Resources&)> Readers[] = {
    {"text", ReadText},       {"line", ReadLine},     {"rect", ReadRect},
    {"fill", ReadFill},       {"stroke", ReadStroke}, {"fillStroke", ReadFillStroke},
    {"stretch", ReadStretch}, {"blit", ReadBlit},
};

} // namespace

Call ReadCall(const Node& call, Resources& resources)
{
    // Choice yields a function, which is called at once with the same node.
    Call result = call["op"].Choice(Readers)(call, resources);
    if (const auto clip = call.Find("clip"))
        std::visit([pClip = &resources.Keep(ReadClip(*clip))](auto& record) { record.pClip = pClip; }, result);
    return result;
}

} // namespace printhost
