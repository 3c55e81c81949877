/*
 * Turns the host's points and path records into path operators of the printer. The Append
 * functions only add to the current path and leave painting to the caller, while StrokePolyline
 * and FillRectangle also finish it.
 */
#include "pdl/CDodEzo.h"

#include "printer/CPdfPrinter.h"

namespace dodezo {
namespace {

// Each curve takes two control points and an end point; it starts where the path stands. A count
// such as 7 adds nothing at all.
void AppendCurves(CPdfPrinter& printer, std::span<const Point> points)
{
    if (points.size() % 3 != 0)
        return;
    for (size_t i = 0; i < points.size(); i += 3)
        printer.CurveTo(points[i], points[i + 1], points[i + 2]);
}

} // namespace

void CDodEzo::AppendPath(CApiObjPath* pPath)
{
    if (!pPath)
        return;
    // Reading starts at the first record, however far the path was read before.
    pPath->Rewind();
    AppendPathRecords(pPath->GetRecords());
}

void CDodEzo::AppendPathRecords(const PathPointRecord* pRecords)
{
    for (const PathPointRecord* pRecord = pRecords; pRecord; pRecord = pRecord->Next()) {
        const PathFlagBits flags = pRecord->flags;
        std::span<const Point> points = pRecord->Points();
        // The first point is used up by the move, so a Bezier figure of 7 points leaves 6, which
        // make two curves.
        if (flags.bBeginFigure && !points.empty()) {
            m_pPrinter->MoveTo(points.front());
            points = points.subspan(1);
        }

        if (flags.bBezier)
            AppendCurves(*m_pPrinter, points);
        else if (!flags.bArc && !flags.nOtherShape)
            m_pPrinter->PolyLineTo(points);

        if (flags.bCloseFigure)
            m_pPrinter->ClosePath();
    }
}

void CDodEzo::AppendOutlinePath(const PathPointRecord* pRecords, Point origin)
{
    if (!pRecords)
        return;
    // Gives the path a current point, even if the first record begins no figure.
    m_pPrinter->MoveTo(origin);
    AppendPathRecords(pRecords);
}

void CDodEzo::AppendRectangles(std::span<const Rect> rects)
{
    m_pPrinter->Rectangles(rects);
}

void CDodEzo::StrokePolyline(std::span<const Point> points)
{
    if (points.empty())
        return;
    m_pPrinter->MoveTo(points.front());
    m_pPrinter->PolyLineTo(points.subspan(1));
    // A single point has no line to stroke, but the path it opened must still be ended.
    if (points.size() > 1)
        m_pPrinter->StrokePath();
    else
        m_pPrinter->EndPath();
}

void CDodEzo::FillRectangle(const Rect& rect)
{
    AppendRectangles({&rect, 1});
    m_pPrinter->FillPath(FillRule::NonZero);
}

} // namespace dodezo
