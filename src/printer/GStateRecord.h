#pragma once

#include "host/Graphics.h"
#include "pdf/CColorSpace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dodezo {

// These have the values of their operands in PDF.
enum class PdfLineCap {
    Butt = 0,
    Round = 1,
    Square = 2,
};

enum class PdfLineJoin {
    Miter = 0,
    Round = 1,
    Bevel = 2,
};

enum class TextRenderMode {
    Fill = 0,
    FillAndStroke = 2,
};

inline constexpr std::string_view SolidDash = "[]";

struct DashPattern {
    std::string szDashPattern{SolidDash};
    uint16_t wDashPhase = 0;

    bool operator==(const DashPattern&) const = default;
};

// One parameter of the graphics state: the value that a reader of the page has at this point, and whether its
// operator has been written at the current save level. Each level writes a parameter once before it relies on it.
template <class Value>
class StateParameter {
public:
    explicit StateParameter(Value initial = Value()) : m_value(std::move(initial)) {}

    [[nodiscard]] const Value& Get() const { return m_value; }

    // True when the operator has to be written.
    [[nodiscard]] bool Change(const Value& value)
    {
        if (m_bWritten && m_value == value)
            return false;
        m_value = value;
        m_bWritten = true;
        return true;
    }

    void Forget() { m_bWritten = false; }

private:
    Value m_value;
    bool m_bWritten = false;
};

// The graphics state at one save level of a page. It starts with PDF's defaults.
struct GStateRecord {
    bool bClipped = false; // at this very level
    std::vector<Rect> clipRects;

    StateParameter<ColorRef> crFillColor;
    StateParameter<ColorRef> crStrokeColor;
    StateParameter<ColorSpace> nColorSpace; // of the component operators
    StateParameter<PdfLineCap> nLineCap;
    StateParameter<PdfLineJoin> nLineJoin;
    StateParameter<DashPattern> dash;
    StateParameter<uint16_t> wLineWidth{1};
    TextRenderMode dwTextRender = TextRenderMode::Fill;

    // Makes a copy of one level's record the record of the next: the values stay, but none counts as written.
    void ResetGraphicsState()
    {
        bClipped = false;
        clipRects.clear();
        crFillColor.Forget();
        crStrokeColor.Forget();
        nColorSpace = StateParameter<ColorSpace>();
        nLineCap.Forget();
        nLineJoin.Forget();
        dash.Forget();
        wLineWidth.Forget();
    }
};

} // namespace dodezo
