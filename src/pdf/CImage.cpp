#include "pdf/CImage.h"

#include "base/Trace.h"
#include "pdf/Pixels.h"

#include <algorithm>

namespace dodezo {

ProcSet CImage::SetImage(const BitmapView& bitmap, bool bTopRowFirst)
{
    const std::optional<WhiteMask> mask = m_Options.bWhiteMask ? WhiteMask::Of(bitmap) : std::nullopt;
    if (!SetPixels(mask ? mask->View() : bitmap, bTopRowFirst)) {
        DebugTrace("CImage::SetImage(): 'Warning --- Convert Color processing ignored!'\n");
        return ProcSet::None;
    }
    if (m_nColorSpace == ColorSpace::DeviceGray)
        return ProcSet::ImageB;
    return m_nColorSpace == ColorSpace::Indexed ? ProcSet::ImageI : ProcSet::ImageC;
}

bool CImage::SetPixels(const BitmapView& bitmap, bool bTopRowFirst)
{
    const uint16_t nDepth = bitmap.header.biBitCount;
    if (bitmap.Pixels().empty() || (IsStencil() && nDepth != 1))
        return false;

    m_nWidth = bitmap.header.biWidth;
    m_nHeight = bitmap.header.Rows();
    m_nBitsPerComponent = std::min<uint32_t>(nDepth, 8);
    ChooseColorSpace(bitmap);
    if (SampleRowBytes() > UINT32_MAX / m_nHeight)
        return false;

    if (nDepth > 8)
        ConvertRows(bitmap, bTopRowFirst);
    else
        CopyRows(bitmap, bTopRowFirst);
    CopyPalette(bitmap);
    ChooseFilters(bitmap);
    return true;
}

// Indices without a palette are taken for gray levels.
void CImage::ChooseColorSpace(const BitmapView& bitmap)
{
    const BitmapHeader& header = bitmap.header;
    if (header.biBitCount > 8)
        m_nColorSpace = m_bGrayMode ? ColorSpace::DeviceGray : ColorSpace::DeviceRGB;
    else if (!bitmap.pColorTable || (header.biBitCount == 1 && header.biClrUsed == 0))
        m_nColorSpace = ColorSpace::DeviceGray;
    else
        m_nColorSpace = ColorSpace::Indexed;
}

void CImage::ChooseFilters(const BitmapView& bitmap)
{
    const uint16_t nDepth = bitmap.header.biBitCount;
    if (nDepth <= 8 || (nDepth >= 24 && m_bGrayMode)) {
        SetFilter(Filter::RunLength);
        SetFilter(Filter::Flate);
    } else if (nDepth == 24 || (nDepth == 32 && !bitmap.pColorTable)) {
        SetFilter(Filter::DCT);
    } else {
        SetFilter(Filter::Flate);
    }
}

uint64_t CImage::SampleRowBytes() const
{
    return (uint64_t{m_nWidth} * Components() * m_nBitsPerComponent + 7) / 8;
}

void CImage::CopyRows(const BitmapView& bitmap, bool bTopRowFirst)
{
    const size_t nRowBytes = SampleRowBytes();
    uint8_t* pOut = Data().Extend(nRowBytes * m_nHeight).data();
    for (uint32_t y = 0; y < m_nHeight; ++y)
        pOut = std::copy_n(bitmap.Row(bTopRowFirst ? m_nHeight - 1 - y : y), nRowBytes, pOut);
}

void CImage::ConvertRows(const BitmapView& bitmap, bool bTopRowFirst)
{
    const ColorRef orColor = bitmap.header.biBitCount == 24 ? m_Options.dwOrColor : 0;
    const PixelConverter converter(bitmap, orColor);
    m_bHasColor = !m_bGrayMode && DetectColor(orColor);

    const size_t nRowBytes = SampleRowBytes();
    const std::span<uint8_t> samples = Data().Extend(nRowBytes * m_nHeight);
    for (uint32_t y = 0; y < m_nHeight; ++y) {
        const std::span<uint8_t> row = samples.subspan((bTopRowFirst ? m_nHeight - 1 - y : y) * nRowBytes, nRowBytes);
        if (m_bGrayMode) {
            converter.ConvertToGray(bitmap.Row(y), row);
        } else {
            converter.ConvertColor(bitmap.Row(y), row);
            m_bHasColor = m_bHasColor || (!orColor && DetectColor(ByteView(row)));
        }
    }
}

// A short palette is filled up with black, so that every index has a colour.
void CImage::CopyPalette(const BitmapView& bitmap)
{
    const std::span<const PaletteEntry> palette = bitmap.ColorTable();
    if (palette.empty() || bitmap.HasBitFields())
        return;

    m_colorTable.assign(palette.begin(), palette.end());
    if (m_bGrayMode)
        ToGray(m_colorTable);
    m_bHasColor = m_bHasColor || DetectColor(m_colorTable);
    if (m_nColorSpace == ColorSpace::Indexed)
        m_colorTable.resize(size_t{1} << m_nBitsPerComponent);
}

void CImage::CreateColorTable(uint32_t nObject)
{
    m_colorTableStream.emplace(GetWriter(), nObject);
}

uint32_t CImage::GetColorTableNumber() const
{
    return m_colorTableStream ? m_colorTableStream->GetObjectNumber() : 0;
}

uint32_t CImage::WriteObjectInfo()
{
    if (!HasWriter("CImage") || Data().IsEmpty())
        return 0;

    const ImageDescription description{m_nWidth, m_nHeight};
    FinalizeStream(&description);
    const uint32_t nOffset = WriteObjectBegin();
    WriteNameEntry("Subtype", "Image");
    WriteStreamDictionary();
    if (IsStencil()) {
        Writer().WriteString("/ImageMask true");
    } else {
        WriteIntegerEntry("BitsPerComponent", m_nBitsPerComponent);
        WriteColorSpace();
        WriteMask();
    }
    if (m_Options.bDecode)
        WriteRanges("Decode", m_Options.adwDecode[0], m_Options.adwDecode[1]);
    WriteIntegerEntry("Width", m_nWidth);
    WriteIntegerEntry("Height", m_nHeight);
    WriteNameEntry("Type", "XObject");
    WriteStreamBody();
    return nOffset;
}

void CImage::WriteColorSpace()
{
    if (m_nColorSpace != ColorSpace::Indexed)
        return WriteNameEntry("ColorSpace", NameOf(m_nColorSpace));

    const ColorSpace base = m_bGrayMode ? ColorSpace::DeviceGray : ColorSpace::DeviceRGB;
    Writer().Write("/ColorSpace[/Indexed/", NameOf(base), ' ', m_colorTable.size() - 1, ' ', GetColorTableNumber(),
                   " 0 R]");
}

// An image has one mask at most.
void CImage::WriteMask()
{
    const uint32_t nHighest = (1U << m_nBitsPerComponent) - 1;
    if (m_Options.bMaskRef && m_nMaskNumber)
        WriteReferenceEntry("Mask", m_nMaskNumber);
    else if (m_Options.bColorKey && (m_nBitsPerComponent == 1 || m_nBitsPerComponent == 8))
        WriteRanges("Mask", nHighest, nHighest);
}

// An array with the same pair for each component.
void CImage::WriteRanges(std::string_view key, uint32_t nFirst, uint32_t nSecond)
{
    Writer().Write('/', key);
    for (uint32_t i = 0; i < Components(); ++i)
        Writer().Write(i ? ' ' : '[', nFirst, ' ', nSecond);
    Writer().WriteChar(']');
}

uint32_t CImage::WriteColorTable()
{
    if (!m_colorTableStream) {
        DebugTrace("CImage::WriteColorTable(): 'Error --- Color Table stream object has not been instantiated!'\n");
        return 0;
    }
    for (const PaletteEntry& entry : m_colorTable) {
        const uint8_t rgb[] = {entry.red, entry.green, entry.blue};
        m_colorTableStream->WriteStream(ByteView(rgb, m_bGrayMode ? 1 : 3));
    }
    return m_colorTableStream->WriteObjectInfo();
}

} // namespace dodezo
