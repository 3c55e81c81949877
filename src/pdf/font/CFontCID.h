#pragma once

#include "pdf/CPdfObject.h"
#include "pdf/font/FontKind.h"
#include "pdf/font/GlyphInfoList.h"

#include <string>
#include <utility>
#include <vector>

namespace dodezo {

// The descendant of a composite font, with the widths of its glyphs. Its CIDs are the glyph ids.
class CFontCID : public CPdfObject {
public:
    void SetKind(FontKind kind) { m_kind = kind; }
    void SetFontDescriptorNumber(uint32_t nObject) { m_nDescriptor = nObject; }
    void SetBaseFontName(std::string_view name) { m_baseFont = name; }
    void SetSubsetTag(std::string_view tag) { m_subsetTag = tag; }
    void SetGlyphRecords(std::vector<GlyphInfo> sorted) { m_glyphs = std::move(sorted); }

    uint32_t WriteObjectInfo() override;

private:
    void WriteWidths();

    FontKind m_kind = FontKind::NoProgram;
    uint32_t m_nDescriptor = 0;
    std::string m_baseFont;
    std::string m_subsetTag;
    std::vector<GlyphInfo> m_glyphs;
};

} // namespace dodezo
