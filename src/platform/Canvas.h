#pragma once

#include "platform/Handles.h"
#include "platform/Service.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace dodezo::platform {

// Draws into a bitmap of the system's, in pixels from its top left corner. Text and outlines are black.
class Canvas {
public:
    struct Point {
        int32_t x;
        int32_t y;
    };

    struct Box {
        int32_t left;
        int32_t top;
        int32_t right;
        int32_t bottom;
    };

    struct Font {
        std::string_view face;
        uint8_t bCharSet;
        int32_t nHeight; // of a character's cell
        bool bBold;
    };

    // A narrow text is in the code page of the font's character set.
    using Text = std::variant<std::string, std::u16string>;

    // The box places a text, and never cuts it.
    enum class Placement {
        TopLeft,
        Centre,
        RightToLeft, // at the right edge, half way down
    };

    // Everything is in the bitmap once the canvas is gone.
    virtual ~Canvas() = default;

    // Colours are 0x00BBGGRR.
    virtual void FillBox(const Box& box, uint32_t color) = 0;
    virtual void FillPolygon(std::span<const Point> corners, uint32_t color) = 0;

    // White, with an outline.
    virtual void DrawFrame(const Box& box, int32_t nLineWidth) = 0;

    virtual void DrawLineOfText(const Text& text, const Font& font, const Box& box, Placement placement) = 0;
};

class Painter : public Service<Painter> {
public:
    // Null when the bitmap cannot be drawn into, as on Linux none can.
    virtual std::unique_ptr<Canvas> OpenCanvas(BitmapHandle hBitmap);
};

} // namespace dodezo::platform
