#include "printhost/font/Font.h"

#include "base/Numbers.h"

#include <algorithm>

namespace printhost {
namespace {

constexpr char16_t FirstSurrogate = 0xD800;
constexpr char16_t FirstLowSurrogate = 0xDC00;
constexpr size_t SurrogateCount = 0x800;
constexpr char16_t ReplacementCharacter = 0xFFFD;
constexpr double PointsPerInch = 72;

// The text is well-formed, having come from UTF-8.
std::u32string Characters(std::u16string_view text)
{
    std::u32string characters;
    for (const char16_t unit : text) {
        // A high surrogate is first added as it stands, and the low one that follows merges into
        // it: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate needs a
        // character before it.
        if (unit >= FirstLowSurrogate && unit < FirstSurrogate + SurrogateCount)
            characters.back() = 0x10000 + ((characters.back() - FirstSurrogate) << 10) + (unit - FirstLowSurrogate);
        else
            characters += unit;
    }
    return characters;
}

uint32_t HandOut(ByteView data, void* pBuffer, size_t nRoom)
{
    // Without a buffer the answer is the full size, with one it is the number of bytes copied. Ten
    // bytes and a room of 4 give 10 and 4.
    if (pBuffer) {
        data = data.first(std::min(data.size(), nRoom));
        std::copy(data.begin(), data.end(), static_cast<uint8_t*>(pBuffer));
    }
    return static_cast<uint32_t>(data.size());
}

} // namespace

Font::Font(const Typeface& typeface, const FontStyle& style, uint16_t wDpi, uint32_t dwFontId)
    : m_typeface(typeface),
      m_placement(Placement::Turned(style.nAngle, static_cast<double>(style.nSize) / typeface.file.UnitsPerEm())),
      m_faceName((style.bVertical ? u"@" : u"") + typeface.file.FamilyName())
{
    FontDescription& font = m_description;
    font.dwFontId = dwFontId;
    // These pointers lead into m_faceName, so the name must not change afterwards, and a copied
    // Font would point into the old one.
    font.pszFaceName = font.pszFirstName = font.pszSecondName = m_faceName.c_str();
    font.dwVariant = typeface.dwNumber;
    font.flags.bTrueType = typeface.file.HasTrueTypeOutlines();
    font.flags.bBold = style.bBold;
    font.flags.bItalic = style.bItalic;

    font.nSize = style.nSize;
    // 100 dots at 600 dpi are 100 * 72 / 600 = 12 points.
    font.fHeight = static_cast<float>(style.nSize * PointsPerInch / wDpi);
    font.nEscapement = style.nAngle;
    font.afTransform[0] = font.afTransform[3] = static_cast<float>(m_placement.cosine);
    // Subtracting from 0 keeps an unturned font at plain 0, where a minus sign would give -0.
    font.afTransform[1] = static_cast<float>(0 - m_placement.sine);
    font.afTransform[2] = static_cast<float>(m_placement.sine);
}

GlyphRun Font::Lay(std::u16string_view text, Point origin, Rop3 mix)
{
    const bool bDrawnAsOutlines = m_faceName.starts_with(u'@') || (mix == Rop3::DPSoa && m_description.flags.bTrueType);
    const FontFile& file = m_typeface.file;

    GlyphRun run;
    run.glyphs.reserve(text.size());
    run.positions.reserve(text.size());
    double advances = 0;
    for (const char32_t character : Characters(text)) {
        // A code has 16 bits. A larger character keeps its glyph, but can only be extracted as U+FFFD.
        if (character <= 0xFFFF)
            run.codes += static_cast<char16_t>(character);
        else
            run.codes += bDrawnAsOutlines ? StandInCode(character) : ReplacementCharacter;
        run.glyphs.push_back(m_typeface.pEngine->GlyphOf(character));

        // The sum stays in font units and is converted afresh for each character, so rounding does
        // not add up. With 12.5 dots a character, the third starts at 25, not at two rounded
        // steps.
        const double dots = advances * m_description.nSize / file.UnitsPerEm();
        const Point offset = Placement{1, m_placement.cosine, m_placement.sine}.Place({dots, 0});
        // The angle runs anticlockwise while y grows downwards, hence the minus: at 90 degrees, 50
        // dots along the text end 50 above the origin. The sums are 64 bits wide and are then
        // limited to the range of a point.
        run.positions.push_back(
            {Saturate<int32_t>(int64_t{origin.x} + offset.x), Saturate<int32_t>(int64_t{origin.y} - offset.y)});
        advances += file.Advance(run.glyphs.back());
    }

    // The positions lie on one straight line from the origin, so its two ends give the box. An
    // empty text gets the origin alone.
    const Point last = run.positions.empty() ? origin : run.positions.back();
    run.bounds = {std::min(origin.x, last.x), std::min(origin.y, last.y), std::max(origin.x, last.x),
                  std::max(origin.y, last.y)};
    return run;
}

// The module asks for outlines by code. The surrogates are no characters, so they are free to stand for the large ones.
char16_t Font::StandInCode(char32_t character)
{
    // find returns its largest value for an unknown character, and min turns that into the list's
    // size, the next free index. The first character gets D800 and the second D801; once all 2048
    // are taken, new ones get U+FFFD. Indexes are never reused, as the outline maps are keyed by
    // code.
    const size_t nIndex = std::min(m_standIns.find(character), m_standIns.size());
    if (nIndex == SurrogateCount)
        return ReplacementCharacter;
    if (nIndex == m_standIns.size())
        m_standIns += character;
    return static_cast<char16_t>(FirstSurrogate + nIndex);
}

Outline Font::OutlineOf(char16_t code)
{
    // For codes below D800 the subtraction wraps to a huge number, which fails the size test
    // below, so ordinary codes stand for themselves.
    const size_t nStandIn = size_t{code} - FirstSurrogate;
    FontEngine& engine = *m_typeface.pEngine;
    return engine.OutlineOf(engine.GlyphOf(nStandIn < m_standIns.size() ? m_standIns[nStandIn] : code));
}

CApiGlyphOutline* Font::GlyphAsPath(char16_t code)
{
    // Adding to a map does not move its other elements, so paths handed out earlier stay valid
    // while new ones are built. Blank glyphs are kept as well and not built again.
    const auto [glyph, bNew] = m_paths.try_emplace(code);
    if (bNew)
        glyph->second.path = OutlineAsPath(OutlineOf(code), m_placement.Times(1 / GlyphOutlineScale));
    return glyph->second.GetRecords() ? &glyph->second : nullptr;
}

const Bytes& Font::GlyphAsPolygons(char16_t code)
{
    const auto [glyph, bNew] = m_polygons.try_emplace(code);
    if (bNew)
        glyph->second = OutlineAsPolygons(OutlineOf(code), m_placement);
    return glyph->second;
}

uint32_t Font::GetFontTable(uint32_t dwTag, uint32_t dwOffset, void* pBuffer, uint32_t dwSize)
{
    const ByteView table = m_typeface.file.Table(AsText(BytesOf(dwTag)));
    // An offset beyond the table is pulled back to its end, as subspan must not start past it; the
    // answer is then 0 bytes.
    return HandOut(table.subspan(std::min<size_t>(dwOffset, table.size())), pBuffer, dwSize);
}

uint32_t Font::GetGlyphData(uint16_t wGlyph, void* pBuffer)
{
    // The caller gives no room, so the buffer must be as large as an earlier call with a null
    // buffer reported.
    return HandOut(m_typeface.file.GlyphData(wGlyph), pBuffer, SIZE_MAX);
}

uint32_t Font::GetOutlineBufferSize(const char16_t* pCodes, int32_t nCodes, uint32_t /*dwFormat*/)
{
    size_t nLargest = 0;
    // Building the polygons for their size also stores them, so GetGlyphOutline later finds them
    // ready. A count of 0 or less gives 0.
    for (int32_t i = 0; i < nCodes; ++i)
        nLargest = std::max(nLargest, GlyphAsPolygons(pCodes[i]).size());
    return static_cast<uint32_t>(nLargest);
}

// The module never reads the metrics.
uint32_t Font::GetGlyphOutline(char16_t code, void* pBuffer, uint32_t dwSize, GlyphMetrics* /*pMetrics*/,
                               uint32_t dwFormat)
{
    const Bytes& polygons = GlyphAsPolygons(code);
    // A short buffer fails outright and isn't filled in part, unlike in GetFontTable, since a cut
    // polygon list could not be read.
    if (dwFormat != NativeOutline || (pBuffer && dwSize < polygons.size()))
        return Failed;
    return HandOut(polygons, pBuffer, dwSize);
}

} // namespace printhost
