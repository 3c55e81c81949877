#pragma once

#include "printhost/core/Drawing.h"
#include "printhost/font/FontEngine.h"

// A glyph's outline in the two forms in which the module asks for it.

namespace printhost {

// From font units to another grid on which y grows upwards.
struct Placement {
    double scale;
    double cosine;
    double sine;

    // An angle in tenths of a degree, anticlockwise.
    static Placement Turned(int32_t nAngle, double scale);

    [[nodiscard]] Placement Times(double factor) const { return {scale * factor, cosine, sine}; }
    [[nodiscard]] Point Place(FontPoint point) const;
};

// Of lines and cubic curves, with y growing downwards.
Path OutlineAsPath(const Outline& outline, const Placement& placement);

// OutlinePolygon and OutlineCurve records.
Bytes OutlineAsPolygons(const Outline& outline, const Placement& placement);

} // namespace printhost
