#include "printer/CPdfPrinter.h"

#include "base/Trace.h"

namespace dodezo {

const CImage* CPdfPrinter::DrawImage(const BitmapView& bitmap, const std::optional<PdfMatrix>& matrix,
                                     ImageOptions options)
{
    options.bMaskRef &= m_dwPendingMask != 0;
    const CImage* pImage = GetImageInPrinter(bitmap, options);
    PlaceImage(pImage, matrix, options);
    return pImage;
}

const CImage* CPdfPrinter::DrawImageData(const BitmapView& bitmap, const std::optional<PdfMatrix>& matrix,
                                         ImageOptions options)
{
    options.bNoSave = false;
    const CImage* pImage = AddImage(bitmap, options, ImageSource::Bitmap);
    PlaceImage(pImage, matrix, options);
    return pImage;
}

const CImage* CPdfPrinter::GetBrushImage(const BitmapView& cell, const ImageOptions& options)
{
    DebugTrace("CPdfPrinter::GetImageInPrinter - 'CApiObjBrush'\n");
    const CImage* pImage = AddImage(cell, options, ImageSource::Brush);
    if (options.bKeepAsMask)
        KeepAsMask(pImage);
    return pImage;
}

void CPdfPrinter::PlaceImage(const CImage* pImage, const std::optional<PdfMatrix>& matrix, const ImageOptions& options)
{
    if (options.bKeepAsMask) {
        KeepAsMask(pImage);
    } else if (pImage) {
        if (!options.bNoSave)
            SaveGraphicsState();
        if (matrix)
            ConcatMatrix(*matrix);
        Write("/Im", pImage->GetResourceId(), " Do\n");
        RestoreGraphicsState();
    } else if (options.bNoSave) {
        RestoreGraphicsState();
    }
}

// After a mask that could not be made, the next image has none rather than an older one.
void CPdfPrinter::KeepAsMask(const CImage* pImage)
{
    m_dwPendingMask = pImage ? pImage->GetObjectNumber() : 0;
}

const CImage* CPdfPrinter::GetImageInPrinter(const BitmapView& bitmap, const ImageOptions& options)
{
    DebugTrace("CPdfPrinter::GetImageInPrinter - 'CApiObjBitmap'\n");
    const Fingerprint::Key key = MakeImageKey(bitmap, options);
    if (const auto found = m_imagesByKey.find(key); found != m_imagesByKey.end())
        return found->second;

    CImage* pImage = AddImage(bitmap, options, ImageSource::Bitmap);
    if (pImage) {
        pImage->SetImageKey(key);
        m_imagesByKey.emplace(key, pImage);
    }
    return pImage;
}

// Covers everything that has a say in the image object.
Fingerprint::Key CPdfPrinter::MakeImageKey(const BitmapView& bitmap, const ImageOptions& options) const
{
    const BitmapHeader& header = bitmap.header;
    const int64_t description[] = {
        header.biWidth,
        header.biHeight,
        header.biBitCount,
        static_cast<uint32_t>(header.biCompression),
        header.biClrUsed,
        bitmap.pColorTable != nullptr,
        options.Flags(),
        options.dwOrColor,
        options.adwDecode[0],
        options.adwDecode[1],
        options.bMaskRef ? m_dwPendingMask : 0,
    };
    const std::span<const PaletteEntry> table = bitmap.ColorTable();
    const ByteView tableBytes(reinterpret_cast<const uint8_t*>(table.data()), table.size_bytes());
    return Fingerprint().Add(BytesOf(description)).Add(tableBytes).Add(bitmap.Pixels()).Finish();
}

CImage* CPdfPrinter::AddImage(const BitmapView& bitmap, const ImageOptions& options, ImageSource source)
{
    CImage& image = m_Images.Append(m_pWriter.get(), NextObjectNumber());
    image.SetResourceId(static_cast<uint32_t>(m_Images.GetSize()));
    image.SetMaskNumber(m_dwPendingMask);
    image.SetImageOptions(options);
    image.SetGrayMode(IsGrayOutput());

    // A pattern's space is not flipped as the page's is.
    const ProcSet procSet = image.SetImage(bitmap, source == ImageSource::Brush);
    if (procSet == ProcSet::None) {
        DebugTrace("CPdfPrinter::GetImageInPrinter - 'Error encountered creating CImage Object; the image will be "
                   "Ignored!'\n");
        m_Images.RemoveAt(CObjArray<CImage>::End);
        return nullptr;
    }

    MarkColorPage(image);
    if (image.HasColorTable())
        image.CreateColorTable(NextObjectNumber());
    m_pCurrentPage->AddResource(image.GetResourceId(), image.GetObjectNumber(), ResourceType::XObject, procSet);
    return &image;
}

} // namespace dodezo
