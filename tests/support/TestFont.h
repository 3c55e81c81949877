#pragma once

#include "base/Bytes.h"
#include "host/DrawingObjects.h"
#include "host/DrawingRecords.h"

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dodezo::test {

// Font files from the packages that the tests install. Under Wine these paths lead to the same files.
namespace FontFile {
constexpr char Sans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char SansBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr char SerifItalic[] = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Italic.ttf";
constexpr char ShortLoca[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-ExtraLight.ttf";
constexpr char Cff[] = "/usr/share/fonts/opentype/cantarell/Cantarell-Regular.otf";
constexpr char CjkCollection[] = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
} // namespace FontFile

// A host font over the tables of a font file; of a collection, the first font. Any bytes will do.
class TestFont : public CApiObjFont, public CApiFontData {
public:
    explicit TestFont(ByteView file = {});
    explicit TestFont(const std::filesystem::path& file); // throws when there is none
    virtual ~TestFont() = default;

    FontDescription description{};
    std::u16string name = u"Test Font"; // all three names of the description
    std::map<std::string, Bytes> tables;
    std::map<uint16_t, Bytes> glyphs;   // these stand in for entries of the "glyf" table
    std::map<char16_t, Bytes> outlines; // by character, in the native form
    bool bHasData = true;
    int nGlyphsRead = 0;

    // Through the font's character map; 0 for a character that it lacks.
    [[nodiscard]] uint16_t GlyphOf(char32_t character) const;
    [[nodiscard]] std::vector<uint16_t> GlyphsOf(std::u16string_view text) const;
    [[nodiscard]] ByteView Table(const std::string& tag) const;
    [[nodiscard]] ByteView Glyph(uint16_t wGlyph) const;

    // A run of text in this font and the brush, within the bounds. The record borrows the text, and the positions and
    // glyphs that it has one of for each character.
    [[nodiscard]] TextRecord Run(CApiObjBrush& brush, std::u16string_view text, std::span<const Point> positions,
                                 std::span<const uint16_t> glyphIds, const Rect& bounds);

    FontDescription* GetDescription() override;
    CApiFontData* GetFontData() override { return bHasData ? this : nullptr; }

    uint32_t GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize) override;
    uint32_t GetGlyphData(uint16_t wGlyph, void* pBuffer) override;
    uint32_t GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t dwFormat) override;
    uint32_t GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* pMetrics,
                             uint32_t dwFormat) override;
};

} // namespace dodezo::test
