#include "pdf/font/CFontCID.h"

namespace dodezo {
namespace {

enum class CIDFontSubtype {
    Unknown,
    Type0,
    Type2
};
constexpr std::string_view CIDFontSubtypeNames[] = {"Unknown", "CIDFontType0", "CIDFontType2"};

} // namespace

uint32_t CFontCID::WriteObjectInfo()
{
    if (!HasWriter("CFontCID"))
        return 0;

    const uint32_t nOffset = WriteObjectBegin();
    const CIDFontSubtype subtype = m_kind == FontKind::TrueType ? CIDFontSubtype::Type2 : CIDFontSubtype::Type0;
    WriteNameEntry("Subtype", CIDFontSubtypeNames[static_cast<size_t>(subtype)]);
    if (subtype == CIDFontSubtype::Type2)
        WriteNameEntry("CIDToGIDMap", "Identity");
    WriteReferenceEntry("FontDescriptor", m_nDescriptor);
    WriteNameEntry("BaseFont", m_subsetTag + m_baseFont);
    if (!m_glyphs.empty())
        WriteWidths();

    Writer().WriteString("/CIDSystemInfo<</Supplement 0/Ordering ");
    Writer().WriteLiteralString("Identity", GetObjectNumber());
    WriteStringEntry("Registry", "Adobe");
    Writer().WriteString(">>");

    WriteIntegerEntry("DW", 1000);
    WriteNameEntry("Type", "Font");
    WriteObjectEnd();
    return nOffset;
}

// In runs of consecutive glyphs: /W[3[500 600]7[700]]
void CFontCID::WriteWidths()
{
    Writer().WriteString("/W[");
    for (size_t i = 0; i < m_glyphs.size(); ++i) {
        const GlyphInfo& glyph = m_glyphs[i];
        if (i > 0 && glyph.wGlyph == m_glyphs[i - 1].wGlyph + 1)
            Writer().Write(' ', glyph.wWidth);
        else
            Writer().Write(i > 0 ? "]" : "", glyph.wGlyph, '[', glyph.wWidth);
    }
    Writer().WriteString("]]");
}

} // namespace dodezo
