#pragma once

#include "printhost/font/Outlines.h"

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace printhost {

// One of the job's font files.
struct Typeface {
    Typeface(Bytes data, uint32_t number) : file(std::move(data)), pEngine(FontEngine::Open(file)), dwNumber(number) {}

    FontFile file;
    std::unique_ptr<FontEngine> pEngine;
    uint32_t dwNumber; // tells files of one family apart
};

struct FontStyle {
    int32_t nSize;  // the em, in dots
    int32_t nAngle; // in tenths of a degree, anticlockwise
    bool bBold;
    bool bItalic;
    bool bVertical;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check misreads a defaulted comparison
    auto operator<=>(const FontStyle&) const = default;
};

// A text as the module gets it: one code, one glyph and one position for each character.
struct GlyphRun {
    std::u16string codes;
    std::vector<uint16_t> glyphs;
    std::vector<Point> positions;
    Rect bounds{}; // of the positions
};

// A typeface in one style.
class Font final : public CApiObjFont, public CApiFontData {
public:
    Font(const Typeface& typeface, const FontStyle& style, uint16_t wDpi, uint32_t dwFontId);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    GlyphRun Lay(std::u16string_view text, Point origin, Rop3 mix);

    // Null for a blank glyph.
    CApiGlyphOutline* GlyphAsPath(char16_t code);

    FontDescription* GetDescription() override { return &m_description; }
    CApiFontData* GetFontData() override { return this; }

    uint32_t GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize) override;
    uint32_t GetGlyphData(uint16_t wGlyph, void* pBuffer) override;
    uint32_t GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t dwFormat) override;
    uint32_t GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* pMetrics,
                             uint32_t dwFormat) override;

private:
    struct GlyphPath final : CApiGlyphOutline {
        Path path;

        const GlyphBox* GetMetrics(bool /*bOutline*/) override { return nullptr; }
        const PathPointRecord* GetRecords() override { return path.GetRecords(); }
    };

    char16_t StandInCode(char32_t character);
    Outline OutlineOf(char16_t code);
    const Bytes& GlyphAsPolygons(char16_t code);

    const Typeface& m_typeface;
    Placement m_placement; // from font units to dots
    std::u16string m_faceName;
    FontDescription m_description{};
    std::u32string m_standIns;
    std::map<char16_t, GlyphPath> m_paths;
    std::map<char16_t, Bytes> m_polygons;
};

} // namespace printhost
