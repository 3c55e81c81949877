/*
 * Strokes polylines and paths with the host's pens, translated into PDF line settings. Both entry
 * points open the page content first and then send colour, dash, cap, join and width before the
 * stroke, because these settings persist in the PDF graphics state and would otherwise carry over
 * from an earlier stroke. DrawLines uses fixed settings, while StrokePath takes them from the pen
 * and may also end a pending clip.
 */
#include "pdl/CDodEzo.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Table.h"
#include "pdl/Brushes.h"
#include "printer/CPdfPrinter.h"

#include <algorithm>
#include <bit>

namespace dodezo {
namespace {

// Only styles that differ from the fallback have a row: a flat cap becomes Butt and any other join
// Miter, through value_or in the senders.
constexpr Row<EndCap, PdfLineCap> Caps[] = {{EndCap::Round, PdfLineCap::Round}, {EndCap::Square, PdfLineCap::Square}};
constexpr Row<LineJoin, PdfLineJoin> Joins[] = {{LineJoin::Round, PdfLineJoin::Round},
                                                {LineJoin::Bevel, PdfLineJoin::Bevel}};

PenStyle StyleOf(CApiObjPen& pen)
{
    return std::bit_cast<PenStyle>(pen.GetStyle());
}

// A dash array of nothing but zeros is an error in PDF, so both of these give a solid line for it.
std::string StockDashes(DashKind kind, uint32_t nDpi)
{
    // At 600 dpi the unit is 25, which gives a dash of 75, a gap of 50 and a dot of 10. Below 24
    // dpi the unit is 0 and the line turns solid. From there up the gap is at least 2, so an array
    // is never all zeros even when the dot rounds down to 0.
    const uint32_t unit = nDpi / 24;
    const uint32_t dash = 3 * unit;
    const uint32_t gap = 2 * unit;
    const uint32_t dot = 2 * unit / 5;
    switch (unit > 0 ? kind : DashKind::Solid) {
    case DashKind::Dash:
        return Format("[%d %d]", dash, gap);
    case DashKind::Dot:
        return Format("[%d %d]", dot, gap);
    case DashKind::DashDot:
        return Format("[%d %d %d %d]", dash, gap, dot, gap);
    case DashKind::DashDotDot:
        return Format("[%d %d %d %d %d %d]", dash, gap, dot, gap, dot, gap);
    default:
        return std::string(SolidDash);
    }
}

std::string UserDashes(CApiObjPen& pen, uint32_t nDpi)
{
    // Geometric lengths are taken as they are; others are multiplied by a 25th of the resolution,
    // so at 600 dpi a length of 3 becomes 72. The 64-bit type keeps the product from wrapping
    // before Saturate limits it.
    const int64_t scale = StyleOf(pen).bGeometric ? 1 : nDpi / 25;
    const uint32_t* pLengths = pen.GetStyleArray();
    const std::span lengths(pLengths, pLengths ? pen.GetStyleCount() : 0);
    // This also holds for an empty span, so a missing or empty style array gives a solid line too.
    if (std::all_of(lengths.begin(), lengths.end(), [scale](uint32_t length) { return length * scale == 0; }))
        return std::string(SolidDash);

    std::string text = "[";
    for (const uint32_t length : lengths)
        AppendFormat(text, "%d ", Saturate<int32_t>(length * scale));
    return text + "]";
}

} // namespace

uint32_t CDodEzo::DrawLines(const LineRecord& record)
{
    if (!record.pBrush)
        return Success;

    OpenContent(record.pClip);
    m_pPrinter->SetStrokeColor(ColorOf(record.pBrush));
    m_pPrinter->ResetDash();
    SendLineCap(EndCap::Flat);
    SendLineJoin(LineJoin::Miter);
    SendLineWidth(1);
    if (record.pPoints && record.nPoints > 0)
        StrokePolyline({record.pPoints, static_cast<size_t>(record.nPoints)});
    return Success;
}

uint32_t CDodEzo::StrokePath(const StrokeRecord& record)
{
    // This test comes before OpenContent, so an invisible stroke leaves the page content alone. It
    // also rules out a null pen for the code below.
    if (record.mix == Mix::Nop || !LeavesMark(record.pPen))
        return Success;

    OpenContent(record.pClip);
    SelectPen(*record.pPen);
    AppendPath(record.pPath);
    m_pPrinter->StrokePath();

    // Outside any sequence, an AND fill and an AND stroke are just the two halves of one shape.
    const bool bEndsShape = record.mix == Mix::And && KindOf(record.pPen->GetBrush(0)) == BrushKind::Solid;
    if (bEndsShape && m_rop.bClipActive && m_rop.nXorFills == 0)
        EndRopClip();
    return Success;
}

bool CDodEzo::LeavesMark(CApiObjPen* pPen)
{
    if (!pPen || pPen->GetStyle() == static_cast<uint32_t>(DashKind::Null))
        return false;
    // A white pen counts as a mark once it has a width.
    if (pPen->GetColor() == White && pPen->GetWidth() == 0)
        return false;
    CApiObjBrush* pBrush = pPen->GetBrush(0);
    return !pBrush || KindOf(pBrush) != BrushKind::Hollow;
}

void CDodEzo::SelectPen(CApiObjPen& pen)
{
    const PenStyle style = StyleOf(pen);
    SelectPenPaint(pen);
    SendLineDash(pen);
    SendLineCap(style.cap);
    SendLineJoin(style.join);
    SendLineWidth(pen.GetWidth());
}

void CDodEzo::SelectPenPaint(CApiObjPen& pen)
{
    CApiObjBrush* pBrush = pen.GetBrush(0);
    const BrushKind kind = KindOf(pBrush);
    // If the cell cannot be made or the printer refuses the pattern, the stroke falls through to a
    // plain colour.
    if (PaintsWithCell(kind)) {
        const std::optional<HostPicture> cell = CellOf(*pBrush);
        if (cell && m_pPrinter->SetPatternStroke(cell->View()))
            return;
    }

    const PenDescription* pDescription = pen.GetDescription();
    const ColorRef penColor = pDescription ? pDescription->color : pen.GetColor();
    // The brush's colour counts only if the brush is solid; otherwise the pen's does, preferably
    // from its description.
    m_pPrinter->SetStrokeColor(kind == BrushKind::Solid ? ColorOf(pBrush) : penColor);
}

void CDodEzo::SendLineDash(CApiObjPen& pen)
{
    const DashKind kind = StyleOf(pen).dash;
    const uint32_t nDpi = m_pPrinter->GetResolutionX();
    m_pPrinter->SetDash(kind == DashKind::User ? UserDashes(pen, nDpi) : StockDashes(kind, nDpi), 0);
}

void CDodEzo::SendLineCap(EndCap cap)
{
    m_pPrinter->SetLineCap(LookUp(Caps, cap).value_or(PdfLineCap::Butt));
}

void CDodEzo::SendLineJoin(LineJoin join)
{
    m_pPrinter->SetLineJoin(LookUp(Joins, join).value_or(PdfLineJoin::Miter));
}

void CDodEzo::SendLineWidth(uint32_t nWidth)
{
    constexpr uint32_t Widest = 65530;
    // Widths out of range fall back to 1 instead of being clamped: 65530 is kept, but 65531
    // becomes 1. The limit also makes the cast to 16 bits lossless.
    m_pPrinter->SetLineWidth(nWidth == 0 || nWidth > Widest ? 1 : static_cast<uint16_t>(nWidth));
}

} // namespace dodezo
