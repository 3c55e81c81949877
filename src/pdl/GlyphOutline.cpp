#include "pdl/GlyphOutline.h"

#include "base/Numbers.h"
#include "host/Queries.h"
#include "printer/CPdfPrinter.h"

namespace dodezo {
namespace {

// Follows the records of one glyph. Its own points are the glyph's: whole dots, with y growing upwards.
class OutlineTracer {
public:
    OutlineTracer(CPdfPrinter& printer, Point origin) : m_printer(printer), m_origin(origin) {}

    bool TracePolygon(ByteView polygon)
    {
        m_current = Whole(StoredRecord<OutlinePolygon>(polygon).start);
        m_printer.MoveTo(Placed(m_current));

        for (ByteView rest = polygon.subspan(sizeof(OutlinePolygon)); rest.size() >= sizeof(OutlineCurve);) {
            const auto curve = StoredRecord<OutlineCurve>(rest);
            const size_t nSize = sizeof curve + curve.nPoints * sizeof(FixedPoint);
            if (nSize > rest.size() || !TraceCurve(curve, rest.subspan(sizeof curve)))
                return false;
            rest = rest.subspan(nSize);
        }
        m_printer.ClosePath();
        return true;
    }

private:
    static Point Whole(FixedPoint point) { return {point.x.nWhole, point.y.nWhole}; }

    static Point PointAt(ByteView points, size_t nIndex)
    {
        return Whole(StoredRecord<FixedPoint>(points.subspan(nIndex * sizeof(FixedPoint))));
    }

    [[nodiscard]] Point Placed(Point point) const
    {
        return {Saturate<int32_t>(int64_t{m_origin.x} + point.x), Saturate<int32_t>(int64_t{m_origin.y} - point.y)};
    }

    bool TraceCurve(OutlineCurve curve, ByteView points)
    {
        switch (curve.wKind) {
        case OutlineCurve::Lines:
            for (size_t i = 0; i < curve.nPoints; ++i)
                LineTo(PointAt(points, i));
            return true;
        case OutlineCurve::Quadratic:
            return TraceQuadratic(points, curve.nPoints);
        case OutlineCurve::Cubic:
            return TraceCubic(points, curve.nPoints);
        default:
            return true;
        }
    }

    // Between two control points the spline passes through their midpoint. Each piece is approximated by a cubic
    // whose control points are its start and its one control point.
    bool TraceQuadratic(ByteView points, size_t nPoints)
    {
        if (nPoints < 2)
            return false;
        for (size_t i = 0; i + 1 < nPoints; ++i) {
            const Point control = PointAt(points, i);
            const Point next = PointAt(points, i + 1);
            const Point midpoint = {(control.x + next.x) / 2, (control.y + next.y) / 2};
            CurveTo(m_current, control, i + 2 < nPoints ? midpoint : next);
        }
        return true;
    }

    bool TraceCubic(ByteView points, size_t nPoints)
    {
        if (nPoints % 3 != 0)
            return false;
        for (size_t i = 0; i < nPoints; i += 3)
            CurveTo(PointAt(points, i), PointAt(points, i + 1), PointAt(points, i + 2));
        return true;
    }

    void LineTo(Point end)
    {
        m_printer.LineTo(Placed(end));
        m_current = end;
    }

    void CurveTo(Point control1, Point control2, Point end)
    {
        m_printer.CurveTo(Placed(control1), Placed(control2), Placed(end));
        m_current = end;
    }

    CPdfPrinter& m_printer;
    Point m_origin;
    Point m_current = {0, 0};
};

} // namespace

void AppendGlyphOutline(CPdfPrinter& printer, ByteView outline, Point origin)
{
    if (outline.empty())
        return;
    printer.MoveTo(origin);

    OutlineTracer tracer(printer, origin);
    while (outline.size() >= sizeof(OutlinePolygon)) {
        const uint32_t dwSize = StoredRecord<OutlinePolygon>(outline).dwSize;
        if (dwSize < sizeof(OutlinePolygon) || dwSize > outline.size() || !tracer.TracePolygon(outline.first(dwSize)))
            return;
        outline = outline.subspan(dwSize);
    }
}

} // namespace dodezo
