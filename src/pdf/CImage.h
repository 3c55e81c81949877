#pragma once

#include "pdf/BitmapView.h"
#include "pdf/CColorSpace.h"
#include "pdf/CPdfStream.h"
#include "pdf/CResource.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace dodezo {

struct ImageOptions {
    bool bDecode = false;     // write adwDecode as /Decode
    bool bStencil = false;    // a 1-bit picture through which the fill colour paints
    bool bKeepAsMask = false; // for the printer: not drawn, but kept as the mask of the next image
    bool bColorKey = false;   // the highest sample value is transparent
    bool bMaskRef = false;    // drawn through the mask of CImage::SetMaskNumber
    bool bWhiteMask = false;  // an 8- or 24-bit picture becomes a 1-bit one that is set where it was white
    bool bNoSave = false;     // for the printer: the caller has saved the graphics state
    ColorRef dwOrColor = 0;   // ORed into every pixel of a 24-bit picture
    std::array<uint32_t, 2> adwDecode{};

    // The switches as one word, for an image's key.
    [[nodiscard]] uint32_t Flags() const
    {
        return bDecode | bStencil << 1 | bKeepAsMask << 2 | bColorKey << 3 | bMaskRef << 4 | bWhiteMask << 5 |
               bNoSave << 6;
    }
};

// An image XObject, with the palette stream that an indexed one needs. Its samples start with the picture's bottom
// row, which the page's flipped matrix puts right. A pattern is not flipped, and asks for the top row first.
class CImage : public CPdfStream {
public:
    using Key = std::array<uint8_t, 16>;
    using CPdfStream::CPdfStream;

    void SetResourceId(uint32_t nId) { m_nResourceId = nId; }
    [[nodiscard]] uint32_t GetResourceId() const { return m_nResourceId; }
    void SetImageKey(const Key& key) { m_Key = key; }
    [[nodiscard]] const Key& GetImageKey() const { return m_Key; }

    // These come before SetImage.
    void SetImageOptions(const ImageOptions& options) { m_Options = options; }
    void SetMaskNumber(uint32_t nObject) { m_nMaskNumber = nObject; }
    void SetGrayMode(bool bGray) { m_bGrayMode = bGray; }

    // Converts the picture, and gives the procedure set that it needs. A picture that cannot become a valid image gives
    // none: one without pixels, a compressed one, or a stencil that has more than one bit a pixel and was not reduced
    // to a white mask.
    [[nodiscard]] ProcSet SetImage(const BitmapView& bitmap, bool bTopRowFirst);

    [[nodiscard]] uint32_t GetWidth() const { return m_nWidth; }
    [[nodiscard]] uint32_t GetHeight() const { return m_nHeight; }
    [[nodiscard]] bool IsStencil() const { return m_Options.bStencil; }
    [[nodiscard]] bool HasColor() const { return m_bHasColor; }

    // A picture's palette gets a stream of its own, although only an indexed image refers to it.
    [[nodiscard]] bool HasColorTable() const { return !m_colorTable.empty() && !IsStencil(); }
    void CreateColorTable(uint32_t nObject);
    [[nodiscard]] uint32_t GetColorTableNumber() const;

    uint32_t WriteObjectInfo() override;
    uint32_t WriteColorTable();

private:
    [[nodiscard]] bool SetPixels(const BitmapView& bitmap, bool bTopRowFirst);
    void ChooseColorSpace(const BitmapView& bitmap);
    void ChooseFilters(const BitmapView& bitmap);
    void CopyPalette(const BitmapView& bitmap);
    void CopyRows(const BitmapView& bitmap, bool bTopRowFirst);
    void ConvertRows(const BitmapView& bitmap, bool bTopRowFirst);

    [[nodiscard]] uint32_t Components() const { return m_nColorSpace == ColorSpace::DeviceRGB ? 3 : 1; }
    [[nodiscard]] uint64_t SampleRowBytes() const;
    void WriteColorSpace();
    void WriteMask();
    void WriteRanges(std::string_view key, uint32_t nFirst, uint32_t nSecond);

    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
    ColorSpace m_nColorSpace = ColorSpace::Unknown;
    uint32_t m_nBitsPerComponent = 0;
    uint32_t m_nMaskNumber = 0;
    std::vector<PaletteEntry> m_colorTable;
    std::optional<CPdfStream> m_colorTableStream;
    uint32_t m_nResourceId = UINT32_MAX;
    Key m_Key{};
    ImageOptions m_Options;
    bool m_bHasColor = false;
    bool m_bGrayMode = false;
};

} // namespace dodezo
