#include "printer/CPdfPrinter.h"

#include "base/Numbers.h"

#include <algorithm>
#include <utility>

namespace dodezo {
namespace {

int32_t Extent(int32_t from, int32_t to)
{
    return std::max(Saturate<int32_t>(int64_t{to} - from), 1);
}

} // namespace

void CPdfPrinter::MoveTo(Point point)
{
    Write(point.x, ' ', point.y, " m ");
    m_bPathOpen = true;
}

// A segment needs a current point. Where the host has given none, the path starts at the segment's first.
void CPdfPrinter::LineTo(Point point)
{
    if (m_bPathOpen)
        Write(point.x, ' ', point.y, " l ");
    else
        MoveTo(point);
}

void CPdfPrinter::PolyLineTo(std::span<const Point> points)
{
    for (const Point point : points)
        LineTo(point);
}

void CPdfPrinter::CurveTo(Point control1, Point control2, Point end)
{
    if (!m_bPathOpen)
        MoveTo(control1);
    if (control2 == end)
        Write(control1.x, ' ', control1.y, ' ', end.x, ' ', end.y, " y\n");
    else
        Write(control1.x, ' ', control1.y, ' ', control2.x, ' ', control2.y, ' ', end.x, ' ', end.y, " c\n");
}

void CPdfPrinter::Rectangle(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight)
{
    Write(x, ' ', y, ' ', nWidth, ' ', nHeight, " re ");
    m_bPathOpen = true;
}

void CPdfPrinter::Rectangles(std::span<const Rect> rects)
{
    for (const Rect& rect : rects)
        Rectangle(rect.left, rect.top, Extent(rect.left, rect.right), Extent(rect.top, rect.bottom));
}

void CPdfPrinter::ClosePath()
{
    if (m_bPathOpen)
        Write("h\n");
}

void CPdfPrinter::PaintPath(std::string_view operation)
{
    if (std::exchange(m_bPathOpen, false))
        Write(operation, '\n');
}

void CPdfPrinter::StrokePath()
{
    PaintPath("S");
}

void CPdfPrinter::FillPath(FillRule rule)
{
    PaintPath(rule == FillRule::NonZero ? "f" : "f*");
}

void CPdfPrinter::FillStrokePath(FillRule rule)
{
    PaintPath(rule == FillRule::NonZero ? "b" : "b*");
}

void CPdfPrinter::EndPath()
{
    PaintPath("n");
}

void CPdfPrinter::SetClip(FillRule rule)
{
    // Readers ignore a clip operator that has no path, and some leave a pixel visible at an empty rectangle.
    constexpr int32_t OffPaper = -10000;
    if (!m_bPathOpen)
        Rectangle(OffPaper, OffPaper, 0, 0);
    PaintPath(rule == FillRule::NonZero ? "W n" : "W* n");
    GState().bClipped = true;
}

void CPdfPrinter::SetClipRects(std::span<const Rect> rects)
{
    GState().clipRects.assign(rects.begin(), rects.end());
}

bool CPdfPrinter::IsSameClip(std::span<const Rect> rects) const
{
    return !rects.empty() && std::ranges::equal(rects, m_GStates.back().clipRects);
}

} // namespace dodezo
