#pragma once

#include "host/Graphics.h"

#include <optional>

namespace dodezo {

class CApiObjBrush;

// PDF has no raster operations: whatever is painted covers what lies below. Applications, though, draw transparency
// with them, in three steps of which the first and the last cancel each other wherever the second has left the page
// alone:
//
//     XOR a picture, AND a mask, XOR the picture         becomes the picture with that mask
//     XOR a picture, AND a pattern, XOR the picture      becomes the picture at 20% alpha
//     XOR a picture or fill, AND a shape, XOR it again   becomes the picture or fill, clipped to the shape
//     invert with a colour, AND a pattern, invert again  becomes the pattern as a stencil in that colour
//
// This is how far such a sequence has come on the current page.
struct RopState {
    bool bXorDeferred = false;     // the first XOR of a picture was swallowed
    bool bClipActive = false;      // an AND step has saved the graphics state and clipped; the last step restores it
    bool bMaskReady = false;       // an AND step's picture is kept as the mask of the next one
    bool bDimNext = false;         // the AND step was a pattern
    bool bSkipInversions = false;  // the stencil is painted, and the closing inversions have nothing left to do
    uint32_t nXorFills = 0;        // swallowed, and not yet closed
    uint32_t nInversions = 0;      // likewise
    std::optional<ColorRef> color; // of the open inversion

    void ResetRopState() { *this = RopState(); }

    // A second inversion undoes the first, so this forgets a colour if there is one.
    void SetRopColor(CApiObjBrush* pBrush);
};

struct MappedRop {
    Rop3 rop;
    bool bSourceIsMask;
};

// The operation that is drawn in place of one that would have to read the page.
MappedRop MapRop3(Rop3 rop, const RopState& state);

} // namespace dodezo
