#include "pdl/CDodEzo.h"

#include "pdl/Brushes.h"
#include "printer/CPdfPrinter.h"

namespace dodezo {
namespace {

constexpr uint32_t PatternAlpha = 650; // in thousandths: how much of a picture shows through an AND pattern

FillRule RuleOf(FillOptionBits options)
{
    return options.bNonZero ? FillRule::NonZero : FillRule::EvenOdd;
}

} // namespace

uint32_t CDodEzo::FillRects(const RectRecord& record)
{
    const BrushKind kind = KindOf(record.pBrush);
    if (kind == BrushKind::Hollow)
        return Success;

    OpenContent(record.pClip);
    if (kind == BrushKind::Pattern) {
        const std::optional<HostPicture> cell = CellOf(*record.pBrush);
        if (!cell || !m_pPrinter->SetPatternFill(*record.pBrush, cell->View(), PatternPaint::Opaque))
            return Success;
    } else {
        m_pPrinter->SetFillColor(kind == BrushKind::Hatch ? record.pBrush->GetHatchColor() : ColorOf(record.pBrush));
    }

    if (record.pRects)
        AppendRectangles({record.pRects, record.nRects});
    m_pPrinter->FillPath(FillRule::NonZero);
    return Success;
}

uint32_t CDodEzo::FillPath(const FillRecord& record)
{
    if (record.mix == Mix::Nop || !record.pBrush)
        return Success;
    if (m_pRender && m_pRender->CheckClip(record.pClip, &record.bounds) < 0)
        return Success;
    if (record.mix == Mix::Xor && !m_rop.bClipActive) {
        ++m_rop.nXorFills;
        return Success;
    }
    const BrushKind kind = KindOf(record.pBrush);
    if (kind == BrushKind::Hollow)
        return Success;

    OpenContent(record.pClip);
    uint32_t result = Success;
    if (PaintsWithCell(kind))
        result = FillPathWithCell(record);
    else
        FillPathWithColor(record);

    if (record.mix == Mix::Xor)
        CountClosingXor();
    return result;
}

void CDodEzo::FillPathWithColor(const FillRecord& record)
{
    m_pPrinter->SetFillColor(ColorOf(record.pBrush));
    if (record.mix == Mix::And && KindOf(record.pBrush) == BrushKind::Solid) {
        BeginRopClip(record.pPath);
    } else {
        AppendPath(record.pPath);
        m_pPrinter->FillPath(RuleOf(record.options));
    }
}

uint32_t CDodEzo::FillPathWithCell(const FillRecord& record)
{
    if (!PrepareCell(*record.pBrush))
        return Failure;
    std::optional<HostPicture> cell = HostPicture::Of(*record.pBrush);

    // A pattern fill asks for nothing that may fail: a pattern brush without a cell leaves its path unfilled.
    if (record.options.bPatternFill) {
        if (cell)
            FillPathWithPattern(record, std::move(*cell));
        return Success;
    }
    if (!cell)
        return Failure;

    if (record.mix == Mix::And)
        AndPathWithPattern(record, std::move(*cell));
    else
        TilePath(record, *cell, PatternPaint::Opaque);
    return Success;
}

void CDodEzo::FillPathWithPattern(const FillRecord& record, HostPicture cell)
{
    if (!record.pPath)
        return;
    if (KindOf(record.pBrush) != BrushKind::Hatch)
        cell.SwapRedAndBlue(0);
    TilePath(record, cell, PatternPaint::Stencil);
    SelectClipAndBrush(nullptr);
}

void CDodEzo::AndPathWithPattern(const FillRecord& record, HostPicture cell)
{
    // A hatch is part of no sequence that PDF has a counterpart for.
    if (!record.pPath || KindOf(record.pBrush) == BrushKind::Hatch)
        return;

    if (m_rop.bXorDeferred) {
        BeginRopClip(record.pPath);
        if (m_pPrinter->HasTransparency())
            m_pPrinter->SetExtGState(UniformAlpha(PatternAlpha));
        return;
    }

    m_rop.bSkipInversions |= m_rop.nInversions > 0;
    cell.SetColor(0, m_rop.color.value_or(ColorOf(record.pBrush)));
    TilePath(record, cell, PatternPaint::Stencil);
}

void CDodEzo::TilePath(const FillRecord& record, const HostPicture& cell, PatternPaint paint)
{
    if (!m_pPrinter->SetPatternFill(*record.pBrush, cell.View(), paint))
        return;
    AppendPath(record.pPath);
    m_pPrinter->FillPath(RuleOf(record.options));
}

void CDodEzo::CountClosingXor()
{
    if (m_rop.nXorFills > 0)
        --m_rop.nXorFills;
    if (m_rop.nXorFills == 0)
        EndRopClip();
}

uint32_t CDodEzo::StrokeAndFillPath(const StrokeAndFillRecord& record)
{
    if (record.mix == Mix::Nop)
        return Success;

    OpenContent(record.pClip);
    const bool bStroke = LeavesMark(record.pPen);
    if (bStroke)
        SelectPen(*record.pPen);

    const BrushKind kind = KindOf(record.pBrush);
    bool bFill = kind != BrushKind::Hollow;
    if (PaintsWithCell(kind)) {
        std::optional<HostPicture> cell = CellOf(*record.pBrush);
        if (!cell)
            return Failure;
        if (kind == BrushKind::Pattern && cell->BitCount() == 1)
            cell->SwapRedAndBlue(0);
        bFill = m_pPrinter->SetPatternFill(*record.pBrush, cell->View(), PatternPaint::Opaque);
    } else if (bFill) {
        m_pPrinter->SetFillColor(ColorOf(record.pBrush));
    }
    if (!bFill && !bStroke)
        return Success;

    AppendPath(record.pPath);
    if (!bStroke) {
        m_pPrinter->FillPath(RuleOf(record.options));
    } else if (!bFill) {
        m_pPrinter->ClosePath();
        m_pPrinter->StrokePath();
    } else {
        m_pPrinter->FillStrokePath(RuleOf(record.options));
    }
    return Success;
}

} // namespace dodezo
