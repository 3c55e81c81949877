#include "pdf/font/CFont.h"

#include "base/Format.h"
#include "base/Trace.h"
#include "pdf/font/CmapTable.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr size_t MostEntriesOfBlock = 100; // a limit of the CMap format

using Characters = std::map<uint16_t, char32_t>;

// A run has one code unit for each glyph, which cannot name a character beyond U+FFFF. The font itself knows those.
Characters FindUnnamedCharacters(std::span<const GlyphInfo> glyphs, ByteView cmap)
{
    std::set<uint16_t> unnamed;
    for (const GlyphInfo& glyph : glyphs) {
        if (glyph.wGlyph != 0 && !IsWholeCharacter(glyph.unicode))
            unnamed.insert(glyph.wGlyph);
    }
    return FindCharacters(cmap, unnamed);
}

char32_t CharacterOf(const GlyphInfo& glyph, const Characters& fromFont)
{
    if (IsWholeCharacter(glyph.unicode))
        return glyph.unicode;
    const auto found = fromFont.find(glyph.wGlyph);
    return found != fromFont.end() ? found->second : ReplacementCharacter;
}

void AppendEntry(std::string& map, uint16_t wGlyph, char32_t character)
{
    if (character <= 0xFFFF)
        return AppendFormat(map, "<%04X> <%04X>\n", wGlyph, character);
    const char32_t beyond = character - 0x10000;
    AppendFormat(map, "<%04X> <%04X%04X>\n", wGlyph, 0xD800 + (beyond >> 10), 0xDC00 + (beyond & 0x3FF));
}

void AppendMappings(std::string& map, std::span<const GlyphInfo> glyphs, ByteView cmap)
{
    const Characters fromFont = FindUnnamedCharacters(glyphs, cmap);
    AppendFormat(map, "1 begincodespacerange <%04X> <%04X> endcodespacerange\n", glyphs.front().wGlyph,
                 glyphs.back().wGlyph);
    while (!glyphs.empty()) {
        const std::span<const GlyphInfo> block = glyphs.first(std::min(glyphs.size(), MostEntriesOfBlock));
        AppendFormat(map, "%d beginbfchar\n", block.size());
        for (const GlyphInfo& glyph : block)
            AppendEntry(map, glyph.wGlyph, CharacterOf(glyph, fromFont));
        map += "endbfchar\n";
        glyphs = glyphs.subspan(block.size());
    }
}

} // namespace

uint32_t CFont::WriteToUnicodeInfo()
{
    if (!m_pFontInPrinter) {
        DebugTrace("CFont::WriteToUnicodeInfo(): 'Error --- CFontInPrinter is NULL!'\n");
        return 0;
    }
    std::vector<GlyphInfo> glyphs = m_glyphs.GetSortedRecords();
    if (glyphs.empty())
        DebugTrace("CFont::WriteToUnicodeInfo(): 'Error --- Glyph information list is NULL!'\n");

    // The dictionary refers to the map even when there are no characters to put into it.
    if (glyphs.empty() || m_pFontInPrinter->HasGlyphIndices())
        glyphs.assign(1, GlyphInfo{});

    const std::string name = Format("%s+TT%d+0", m_subsetTag, m_nResourceId);
    std::string map = Format("/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CIDSystemInfo <<\n"
                             "/Registry (%s) /Ordering (Identity) /Supplement 0 >> def\n"
                             "/CMapName /%s def\n"
                             "/CMapType 2 def\n",
                             name, name);
    AppendMappings(map, glyphs, m_ttf.GetTable(TtfTag::Cmap));
    map += "endcmap CMapName currentdict /CMap defineresource pop end end";

    m_toUnicode.SetWriter(GetWriter());
    m_toUnicode.WriteStream(map);
    return m_toUnicode.WriteObjectInfo();
}

} // namespace dodezo
