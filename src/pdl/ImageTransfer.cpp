/*
 * Turns a transfer into a stencil, a kept mask or a masked image, and finally draws it. The mask
 * and clip steps work in pairs across calls: m_rop remembers what an earlier bitmap left open, and
 * the transfer's options tell the printer how to use it. When the picture has to be rendered anew,
 * the host draws it into a temporary bitmap that the transfer then owns.
 */
#include "pdl/ImageTransfer.h"

#include "pdl/CDodEzo.h"
#include "printer/CPdfPrinter.h"

// The steps that the two bitmap calls have in common.

namespace dodezo {

// A picture with other than two colours is left as it is. Otherwise the one bits are painted in
// the brush's colour, or in black without a brush.
void CDodEzo::PrepareBrushStencil(CApiObjBrush* pBrush, ImageTransfer& transfer)
{
    if (!transfer.picture.HasTwoColors())
        return;
    const ColorRef color = pBrush ? pBrush->GetColor() : Black;
    transfer.picture.SetColor(0, color);
    m_pPrinter->SetFillColor(color);
    transfer.MakeStencil(Paints::Ones);
}

// Sets bMaskReady, which DrawThroughMask clears again, so one kept mask serves one picture.
void CDodEzo::KeepAsMask(ImageTransfer& transfer, Paints paints)
{
    transfer.MakeStencil(paints);
    transfer.options.bKeepAsMask = true;
    m_rop.bMaskReady = true;
}

void CDodEzo::DrawThroughMask(ImageTransfer& transfer)
{
    transfer.options.bMaskRef = true;
    m_rop.bMaskReady = false;
}

// The image shares the clip's save level, so that its restore ends both.
void CDodEzo::EndRopClipWith(ImageTransfer& transfer)
{
    transfer.options.bNoSave = true;
    m_rop.bClipActive = false;
}

// Has the host copy the record's part of the source into a 24-bit bitmap, which becomes the transfer's picture. False
// when that cannot be done; the transfer is then as it was.
bool CDodEzo::RenderToTempBitmap(const BlitRecord& record, ImageTransfer& transfer)
{
    constexpr size_t MostBytes = size_t{1} << 30;
    const Area area = {0, 0, record.destination.nWidth, record.destination.nHeight};
    auto header = BitmapHeader();
    header.biSize = sizeof header;
    header.biWidth = area.nWidth;
    header.biHeight = area.nHeight;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biSizeImage = static_cast<uint32_t>(header.ImageBytes());
    // Checked before anything is created. A negative height would make the bitmap a top-down one.
    if (!m_pRender || area.nHeight < 0 || header.biSizeImage == 0 || header.biSizeImage > MostBytes)
        return false;

    OwnedBitmap pBitmap(m_pHost->CreateBitmapLike(0, &transfer.source));
    BitmapHeader* pHeader = pBitmap ? pBitmap->GetInfoHeader() : nullptr;
    if (!pHeader)
        return false;
    *pHeader = header;
    // The size is read back from the header, so this has to follow the assignment above. What the
    // copy does not cover stays white.
    FillBitmapWhite(*pBitmap);

    BlitRecord copy = record;
    copy.pDestination = pBitmap.get();
    copy.pSource = &transfer.source;
    // The copy is drawn at 0,0 of the new bitmap, where a clip made for the page would not fit.
    copy.pClip = nullptr;
    copy.destination = area;
    copy.rop = Rop3::SrcCopy;
    m_pRender->BitBlt(&copy, 1);

    std::optional<HostPicture> picture = HostPicture::Of(*pBitmap);
    if (!picture || picture->View().Pixels().empty())
        return false;
    transfer.picture = std::move(*picture);
    // The new picture only points into this bitmap, so the transfer must keep it alive until it is
    // drawn.
    transfer.pTemporary = std::move(pBitmap);
    return true;
}

void CDodEzo::FillBitmapWhite(CApiObjBitmap& bitmap)
{
    const BitmapHeader& header = *bitmap.GetInfoHeader();
    auto record = BlitRecord();
    record.pDestination = &bitmap;
    record.destination = {0, 0, header.biWidth, header.biHeight};
    record.rop = Rop3::Whiteness;
    record.secondRop = Rop3::Whiteness;
    m_pRender->BitBlt(&record, 1);
}

void CDodEzo::DrawTransfer(const ImageTransfer& transfer)
{
    const Area& area = transfer.destination;
    const auto real = [](int32_t value) { return static_cast<float>(value); };
    // PDF draws an image into a unit square, so the matrix carries the size: 200 by 100 at 10,20
    // gives 200 0 0 100 10 20.
    const PdfMatrix matrix = {real(area.nWidth), 0, 0, real(area.nHeight), real(area.x), real(area.y)};
    m_pPrinter->DrawImage(transfer.picture.View(), matrix, transfer.options);
}

} // namespace dodezo
