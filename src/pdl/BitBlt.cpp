#include "pdl/CDodEzo.h"

#include "base/Numbers.h"
#include "pdl/Brushes.h"
#include "pdl/ImageTransfer.h"
#include "printer/CPdfPrinter.h"

#include <cstdlib>

namespace dodezo {
namespace {

Rect RectOf(const Area& area)
{
    return {area.x, area.y, Saturate<int32_t>(int64_t{area.x} + area.nWidth),
            Saturate<int32_t>(int64_t{area.y} + area.nHeight)};
}

// What a solid brush covers: one dot less each way.
Rect ShortRectOf(const Area& area)
{
    const auto last = [](int64_t first, int32_t nLength) {
        const auto value = Saturate<int32_t>(first + nLength - 1);
        return value == 0 ? 1 : value;
    };
    return {area.x, area.y, last(area.x, area.nWidth), last(area.y, area.nHeight)};
}

int32_t Distance(int32_t a, int32_t b)
{
    return Saturate<int32_t>(std::abs(int64_t{a} - b));
}

bool HasSourceOffset(const BlitRecord& record)
{
    return record.source.x != 0 || record.source.y != 0;
}

bool IsPartial(const BlitRecord& record, const HostPicture& picture)
{
    const bool bSameSize =
        record.destination.nWidth == picture.Width() && record.destination.nHeight == picture.Height();
    return HasSourceOffset(record) || (record.pSource && !bSameSize);
}

bool IsPlainCopyOfLess(const BlitRecord& record, const HostPicture& picture)
{
    const bool bPlainCopy =
        record.rop == Rop3::SrcCopy && record.pSource && !record.pMask && record.secondRop == Rop3::D;
    return bPlainCopy && (record.destination.nWidth < int64_t{picture.Width()} - record.source.x ||
                          record.destination.nHeight < int64_t{picture.Height()} - record.source.y);
}

// Cuts the picture down to the part that the record asks for, unless the host has done that.
void CropToSourceArea(const BlitRecord& record, ImageTransfer& transfer)
{
    const Area& to = record.destination;
    if (transfer.pTemporary || to.nWidth < 0 || to.nHeight < 0)
        return;
    if (HasSourceOffset(record) || IsPlainCopyOfLess(record, transfer.picture)) {
        transfer.picture.Crop({record.source.x, record.source.y, to.nWidth, to.nHeight});
        transfer.PlaceUnscaled(to.x, to.y);
    }
}

} // namespace

uint32_t CDodEzo::BitBlt(const BlitRecord& record)
{
    if (record.source.x < 0 || record.source.y < 0 || (record.pSource && !record.pSource->GetBits()))
        return Success;
    if (record.rop == Rop3::PatInvert && SwallowInversion(record.pBrush))
        return Success;
    if (record.rop == Rop3::SrcInvert && !m_rop.bClipActive && !m_rop.bMaskReady)
        return Success;

    OpenContent(record.pClip);
    switch (const Rop3 drawn = MapRop3(record.rop, m_rop).rop) {
    case Rop3::PatCopy:
        return BlitBrush(record);
    case Rop3::Blackness:
    case Rop3::Whiteness:
        m_pPrinter->SetFillColor(drawn == Rop3::Blackness ? Black : White);
        FillRectangle(RectOf(record.destination));
        return Success;
    default:
        BlitImage(record);
        return Success;
    }
}

// False for the one inversion that paints: the one that closes a sequence, inside its clip.
bool CDodEzo::SwallowInversion(CApiObjBrush* pBrush)
{
    if (m_rop.bSkipInversions) {
        if (m_rop.nInversions == 0 || --m_rop.nInversions == 0) {
            m_rop.bSkipInversions = false;
            m_rop.color.reset();
        }
        return true;
    }
    if (m_rop.bClipActive)
        return false;
    m_rop.SetRopColor(pBrush);
    ++m_rop.nInversions;
    return true;
}

uint32_t CDodEzo::BlitBrush(const BlitRecord& record)
{
    const BrushKind kind = KindOf(record.pBrush);
    uint32_t result = Success;
    if (kind == BrushKind::Solid) {
        m_pPrinter->SetFillColor(ColorOf(record.pBrush));
        FillRectangle(ShortRectOf(record.destination));
    } else if (kind == BrushKind::Pattern) {
        result = BlitPattern(record);
    }

    if (kind == BrushKind::Solid || record.rop == Rop3::PatInvert)
        CountClosingInversion();
    return result;
}

uint32_t CDodEzo::BlitPattern(const BlitRecord& record)
{
    std::optional<HostPicture> cell = CellOf(*record.pBrush);
    if (!cell)
        return Failure;

    PatternPaint paint = PatternPaint::Opaque;
    if (m_rop.color) {
        cell->SetColor(0, *m_rop.color);
        paint = PatternPaint::Stencil;
    } else if (m_rop.bXorDeferred) {
        m_rop.bDimNext |= record.rop == Rop3::DPa;
        return Success;
    } else if (cell->BitCount() == 1) {
        cell->SwapRedAndBlue(0);
        cell->SwapRedAndBlue(1);
    } else if (cell->BitCount() != 24) {
        return Success;
    }

    if (m_pPrinter->SetPatternFill(*record.pBrush, cell->View(), paint))
        FillRectangle(RectOf(record.destination));
    return Success;
}

void CDodEzo::CountClosingInversion()
{
    if (m_rop.bClipActive && m_rop.nInversions > 0 && --m_rop.nInversions == 0) {
        EndRopClip();
        m_rop.color.reset();
    }
}

void CDodEzo::BlitImage(const BlitRecord& record)
{
    CApiObjBitmap* pSource = record.pSource ? record.pSource : record.pDestination;
    std::optional<HostPicture> picture = pSource && pSource->GetBits() ? HostPicture::Of(*pSource) : std::nullopt;
    if (!picture || record.destination.nWidth == 0 || record.destination.nHeight == 0)
        return;

    ImageTransfer transfer = {*pSource, std::move(*picture), record.destination};
    if (record.rop == Rop3::SrcAnd && transfer.picture.BitCount() == 1)
        BlitAndMask(record, transfer);
    else if (record.rop == Rop3::PSDPxax && record.pBrush)
        BlitTinted(record, transfer);
    else
        BlitPicture(record, transfer);
}

void CDodEzo::BlitPicture(const BlitRecord& record, ImageTransfer& transfer)
{
    if (record.rop == Rop3::DSPDxax) {
        PrepareBrushStencil(record.pBrush, transfer);
    } else if (record.rop == Rop3::SrcInvert && m_rop.bClipActive) {
        EndRopClipWith(transfer);
    } else if (record.rop == Rop3::SrcInvert) {
        if (IsPartial(record, transfer.picture))
            RenderToTempBitmap(record, transfer);
        DrawThroughMask(transfer);
    } else if (transfer.picture.BitCount() == 24 && IsPlainCopyOfLess(record, transfer.picture)) {
        RenderToTempBitmap(record, transfer);
    }
    CropToSourceArea(record, transfer);
    DrawTransfer(transfer);
}

void CDodEzo::BlitAndMask(const BlitRecord& record, ImageTransfer& transfer)
{
    if (m_rop.color) {
        m_pPrinter->SetFillColor(*m_rop.color);
        transfer.MakeStencil(BlackBits(transfer.picture));
        transfer.PlaceUnscaled(Distance(record.destination.x, record.source.x),
                               Distance(record.destination.y, record.source.y));
    } else if ((record.pMask || IsPartial(record, transfer.picture)) && RenderToTempBitmap(record, transfer)) {
        transfer.options.bWhiteMask = transfer.picture.BitCount() == 24;
        KeepAsMask(transfer, Paints::Zeros);
    } else {
        CropToSourceArea(record, transfer);
        KeepAsMask(transfer, BlackBits(transfer.picture));
    }
    DrawTransfer(transfer);
}

void CDodEzo::BlitTinted(const BlitRecord& record, ImageTransfer& transfer)
{
    CropToSourceArea(record, transfer);
    if (transfer.picture.HasTwoColors() && transfer.picture.Color(0)) {
        transfer.MakeColorKeyed(record.pBrush->GetColor());
        DrawTransfer(transfer);
        return;
    }

    const Rect visible = RectOf(record.destination);
    m_pPrinter->SaveGraphicsState();
    AppendRectangles({&visible, 1});
    m_pPrinter->SetClip(FillRule::NonZero);
    transfer.PlaceUnscaled(visible.left, visible.top);
    transfer.options.dwOrColor = record.pBrush->GetColor();
    DrawTransfer(transfer);
    m_pPrinter->RestoreGraphicsState();
}

} // namespace dodezo
