/*
 * Turns an outline in font units into drawing data, either as a path of lines and cubic curves or
 * as the bytes of polygon records. Both forms send each point through the same Placement, which
 * turns, scales and rounds it. They differ in the direction of y, in the width of the coordinates,
 * and in that only the path form raises quadratic curves to cubic ones.
 */
#include "printhost/font/Outlines.h"

#include "base/Numbers.h"

#include <cmath>
#include <numbers>

namespace printhost {
namespace {

// The same curve with the control points of a cubic one.
Segment Raised(FontPoint start, const Segment& quadratic)
{
    // Each new control point lies two thirds of the way from an end to the old one. On one axis,
    // start 0, control 3 and end 6 give 2 and 4.
    const FontPoint control = quadratic.points[0];
    const FontPoint end = quadratic.points[1];
    const auto towardsControl = [&](FontPoint from) -> FontPoint {
        return {(from.x + 2 * control.x) / 3, (from.y + 2 * control.y) / 3};
    };
    return {3, {towardsControl(start), towardsControl(end), end}};
}

template <class Record>
void Append(Bytes& out, const Record& record)
{
    const ByteView bytes = BytesOf(record);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

} // namespace

Placement Placement::Turned(int32_t nAngle, double scale)
{
    // The remainder is taken on the integer first, so large angles lose no precision.
    const double radians = nAngle % 3600 * std::numbers::pi / 1800;
    // At quarter turns the library's cosine or sine can miss 0 by a tiny amount; rounding makes
    // them exactly 0, 1 or -1, and upright text stays on its grid.
    if (nAngle % 900 == 0)
        return {scale, std::round(std::cos(radians)), std::round(std::sin(radians))};
    return {scale, std::cos(radians), std::sin(radians)};
}

Point Placement::Place(FontPoint point) const
{
    // Rounding comes last, after turning and scaling, so that errors do not add up.
    const auto rounded = [&](double units) { return Saturate<int32_t>(std::round(units * scale)); };
    return {rounded(point.x * cosine - point.y * sine), rounded(point.x * sine + point.y * cosine)};
}

Path OutlineAsPath(const Outline& outline, const Placement& placement)
{
    const auto place = [&](FontPoint point) -> Point {
        const Point placed = placement.Place(point);
        // Widened before the sign changes, as the lowest 32-bit value has no positive counterpart.
        return {placed.x, Saturate<int32_t>(-int64_t{placed.y})};
    };

    Path path;
    for (const Contour& contour : outline) {
        FontPoint current = contour.start;
        path.MoveTo(place(current));
        for (const Segment& given : contour.segments) {
            // Raising needs the point where the segment starts, so this must come before current
            // moves on to its end.
            const Segment segment = given.nPoints == 2 ? Raised(current, given) : given;
            current = segment.points[segment.nPoints - 1];
            if (segment.nPoints == 1)
                path.LineTo(place(current));
            else
                path.CurveTo(place(segment.points[0]), place(segment.points[1]), place(current));
        }
        path.Close();
    }
    return path;
}

Bytes OutlineAsPolygons(const Outline& outline, const Placement& placement)
{
    constexpr uint32_t PolygonType = 24;
    // Indexed by the number of points less one.
    constexpr uint16_t Kinds[] = {OutlineCurve::Lines, OutlineCurve::Quadratic, OutlineCurve::Cubic};

    // The module drops fractions, so the points are rounded here.
    const auto place = [&](FontPoint point) -> FixedPoint {
        // Saturated to 16 bits: 40000 becomes 32767 and does not wrap to a negative number.
        const Point placed = placement.Place(point);
        return {{0, Saturate<int16_t>(int64_t{placed.x})}, {0, Saturate<int16_t>(int64_t{placed.y})}};
    };

    Bytes polygons;
    for (const Contour& contour : outline) {
        Bytes curves;
        for (const Segment& segment : contour.segments) {
            Append(curves, OutlineCurve{Kinds[segment.nPoints - 1], static_cast<uint16_t>(segment.nPoints)});
            for (const FontPoint point : std::span(segment.points).first(segment.nPoints))
                Append(curves, place(point));
        }
        // The size covers the header and its curves, which is why the curves are gathered first.
        const auto dwSize = static_cast<uint32_t>(sizeof(OutlinePolygon) + curves.size());
        Append(polygons, OutlinePolygon{dwSize, PolygonType, place(contour.start)});
        polygons.insert(polygons.end(), curves.begin(), curves.end());
    }
    return polygons;
}

} // namespace printhost
