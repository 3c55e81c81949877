/*
 * Turns a stretch call into at most one image in the PDF, letting the raster operation and the
 * calls before it decide how that image is shown. A host may build one masked picture out of
 * several calls, so the flags in m_rop outlive each call and link them. PrepareStretch only
 * adjusts the transfer's picture and options for the operation; DrawTransfer runs after it and
 * works from the result.
 */
#include "pdl/CDodEzo.h"

#include "pdl/ImageTransfer.h"
#include "printer/CPdfPrinter.h"

#include <utility>

namespace dodezo {
namespace {

constexpr uint32_t DimmedAlpha = 200; // in thousandths

// Leaves the transfer as it is for other depths, and for an 8-bit picture whose first colour is
// zero.
void Tint(CApiObjBrush& brush, ImageTransfer& transfer)
{
    if (transfer.picture.BitCount() == 8 && transfer.picture.Color(0))
        transfer.MakeColorKeyed(brush.GetColor());
    else if (transfer.picture.BitCount() == 24)
        transfer.options.dwOrColor = brush.GetColor();
}

} // namespace

uint32_t CDodEzo::StretchBlt(const StretchRecord& record)
{
    CApiObjBitmap* pSource = record.pSource ? record.pSource : record.pFallbackSource;
    if (record.destination.nWidth == 0 || record.destination.nHeight == 0 || (pSource && !pSource->GetBits()))
        return Success;
    // An XOR with nothing pending is only remembered, not drawn. PrepareStretchAnd reads the flag
    // when an AND follows.
    if (record.rop == Rop3::SrcInvert && !m_rop.bClipActive && !m_rop.bMaskReady && !m_rop.bDimNext) {
        m_rop.bXorDeferred = true;
        return Success;
    }

    OpenContent(record.pClip);
    std::optional<HostPicture> picture = pSource ? HostPicture::Of(*pSource) : std::nullopt;
    if (!picture)
        return Success;

    // The picture is only set when pSource is not null, so the dereference holds.
    ImageTransfer transfer = {*pSource, std::move(*picture), record.destination};
    PrepareStretch(record, transfer);
    DrawTransfer(transfer);
    return Success;
}

void CDodEzo::PrepareStretch(const StretchRecord& record, ImageTransfer& transfer)
{
    switch (record.rop) {
    case Rop3::DSPDxax:
        PrepareBrushStencil(record.pBrush, transfer);
        break;
    case Rop3::SrcPaint:
        if (m_rop.bMaskReady)
            DrawThroughMask(transfer);
        break;
    case Rop3::PSDPxax:
        if (record.pBrush)
            Tint(*record.pBrush, transfer);
        break;
    case Rop3::SrcInvert:
        PrepareClosingXor(transfer);
        break;
    case Rop3::SrcAnd:
        PrepareStretchAnd(record, transfer);
        break;
    default:
        break;
    }
}

// StretchBlt gets here only with a clip, a mask or a dimming pending. They are tried in that
// order, so a pending dimming survives an XOR that ends a clip or uses a mask. Once its turn
// comes, it is used up even if the printer has no transparency.
void CDodEzo::PrepareClosingXor(ImageTransfer& transfer)
{
    m_rop.bXorDeferred = false;
    if (m_rop.bClipActive) {
        EndRopClipWith(transfer);
    } else if (m_rop.bMaskReady) {
        DrawThroughMask(transfer);
    } else if (std::exchange(m_rop.bDimNext, false) && m_pPrinter->HasTransparency()) {
        // The alpha goes into the image's own save level, and so ends with it.
        m_pPrinter->SaveGraphicsState();
        m_pPrinter->SetExtGState(UniformAlpha(DimmedAlpha));
        transfer.options.bNoSave = true;
    }
}

void CDodEzo::PrepareStretchAnd(const StretchRecord& record, ImageTransfer& transfer)
{
    HostPicture& picture = transfer.picture;
    if (picture.BitCount() == 1) {
        const bool bZeroIsWhite = picture.Color(0) == White;
        // Colour 0 black, no brush and no deferred XOR: both colours become black and the colour
        // key is switched on. The same picture after a deferred XOR goes to the branch below and
        // is kept as a mask.
        if (!m_rop.bXorDeferred && !record.pBrush && picture.Color(0) == Black) {
            picture.SetColor(1, Black);
            transfer.options.bColorKey = true;
        } else if (std::exchange(m_rop.bXorDeferred, false) || bZeroIsWhite) {
            KeepAsMask(transfer, BlackBits(picture));
        }
        return;
    }

    const bool bCanMask = picture.BitCount() == 8 || (picture.BitCount() == 24 && record.dwAllowMask == 1);
    const bool bInSequence = m_rop.bClipActive || m_rop.bMaskReady || m_rop.bXorDeferred || m_rop.bDimNext;
    // Within a sequence the picture goes on to DrawTransfer without a mask.
    if (bCanMask && !bInSequence) {
        transfer.options.bWhiteMask = true;
        KeepAsMask(transfer, Paints::Zeros);
    }
}

} // namespace dodezo
