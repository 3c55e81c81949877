#pragma once

#include "base/Bytes.h"
#include "host/DrawingObjects.h"
#include "pdf/BitmapView.h"

#include <optional>
#include <vector>

namespace dodezo {

// The picture of a host bitmap or brush, for the length of one call. The host will use its object again, so whatever
// is changed here is copied first.
class HostPicture {
public:
    // Nothing when the object has no header.
    static std::optional<HostPicture> Of(CApiObjBitmap& bitmap);
    static std::optional<HostPicture> Of(CApiObjBrush& brush);

    HostPicture(HostPicture&&) = default;
    HostPicture& operator=(HostPicture&&) = default;

    [[nodiscard]] const BitmapView& View() const { return m_view; }
    [[nodiscard]] uint16_t BitCount() const { return m_view.header.biBitCount; }
    [[nodiscard]] int32_t Width() const { return m_view.header.biWidth; }
    [[nodiscard]] int32_t Height() const;
    [[nodiscard]] bool HasTwoColors() const { return BitCount() == 1 && m_view.header.biClrUsed == 2; }

    // An entry that the palette lacks reads as nothing, and cannot be changed.
    [[nodiscard]] std::optional<ColorRef> Color(size_t nIndex) const;
    void SetColor(size_t nIndex, ColorRef color);
    void SwapRedAndBlue(size_t nIndex);

    // Keeps what it has of an area, which is counted from its top left and starts at no negative place. It may be
    // left without pixels.
    void Crop(const Area& area);

private:
    explicit HostPicture(const BitmapView& view) : m_view(view) {}

    BitmapView m_view;
    std::vector<PaletteEntry> m_ownPalette;
    Bytes m_ownBits;
};

} // namespace dodezo
