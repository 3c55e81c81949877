#pragma once

#include "pdf/CImage.h"
#include "pdl/HostPicture.h"

namespace dodezo {

// Which bits of a stencil or mask let the paint through.
enum class Paints {
    Zeros,
    Ones,
};

// The bits of a 1-bit AND mask that are black, and so let through what the operations around the AND draw. Only the
// first colour decides: a mask whose first colour is not white counts as black there.
inline Paints BlackBits(const HostPicture& mask)
{
    return mask.Color(0) == White ? Paints::Ones : Paints::Zeros;
}

// A bitmap on its way to the page, as its raster operation shapes it.
struct ImageTransfer {
    CApiObjBitmap& source;
    HostPicture picture;
    Area destination;
    ImageOptions options{};
    OwnedBitmap pTemporary{}; // where the picture lies, if the host has rendered it anew

    void MakeStencil(Paints paints)
    {
        options.bStencil = true;
        options.bDecode = true;
        options.adwDecode = {paints == Paints::Ones, paints == Paints::Zeros};
    }

    // The brush's colour takes the place of the first colour, and the last one becomes transparent.
    void MakeColorKeyed(ColorRef color)
    {
        picture.SetColor(0, color);
        options.bColorKey = true;
    }

    // Dot for dot, with its top left corner at the given place.
    void PlaceUnscaled(int32_t x, int32_t y) { destination = {x, y, picture.Width(), picture.Height()}; }
};

} // namespace dodezo
