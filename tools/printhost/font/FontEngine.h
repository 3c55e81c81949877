#pragma once

#include "printhost/font/FontFile.h"

#include <array>
#include <memory>
#include <vector>

namespace printhost {

// In font units, with y growing upwards.
struct FontPoint {
    double x;
    double y;
};

// A piece of a contour, which goes on from the end of the piece before it.
struct Segment {
    size_t nPoints; // 1 for a line, 2 for a quadratic curve, 3 for a cubic one
    std::array<FontPoint, 3> points;
};

struct Contour {
    FontPoint start;
    std::vector<Segment> segments;
};

using Outline = std::vector<Contour>;

// What the system's font code knows of a font: FreeType on Linux, GDI on Windows.
class FontEngine {
public:
    // The file must outlive the engine. One that the system refuses is a BadFile.
    static std::unique_ptr<FontEngine> Open(const FontFile& file);

    virtual ~FontEngine() = default;

    // 0 for a character that the font lacks.
    virtual uint16_t GlyphOf(char32_t character) = 0;

    // Unhinted; empty for a glyph that is blank or broken.
    virtual Outline OutlineOf(uint16_t wGlyph) = 0;
};

} // namespace printhost
