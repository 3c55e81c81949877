#pragma once

#include <cstdint>
#include <vector>

namespace dodezo {

inline constexpr char16_t ReplacementCharacter = 0xFFFD;

// Neither half of a surrogate pair, nor the stand-in for a character that did not fit into one unit.
constexpr bool IsWholeCharacter(char16_t unit)
{
    return (unit < 0xD800 || unit > 0xDFFF) && unit != ReplacementCharacter;
}

struct GlyphInfo {
    uint16_t wGlyph;
    char16_t unicode; // the code unit that the text had for it
    uint16_t wWidth;  // in thousandths of an em
};

// The glyphs that the text of a composite font shows, each of them once.
class GlyphInfoList {
public:
    // The pointer is good until the next record is appended.
    [[nodiscard]] GlyphInfo* FindBlock(uint16_t wGlyph)
    {
        return wGlyph < m_places.size() && m_places[wGlyph] ? &m_records[m_places[wGlyph] - 1] : nullptr;
    }

    void AppendBlock(const GlyphInfo& record);
    [[nodiscard]] std::vector<GlyphInfo> GetSortedRecords() const;
    void RemoveAll() { *this = {}; }

private:
    std::vector<GlyphInfo> m_records;
    std::vector<uint32_t> m_places; // by glyph id: the record's place counted from 1, or 0
};

} // namespace dodezo
