/*
 * Reads glyphs through FreeType, straight from the bytes that the FontFile holds. Opening creates
 * a library and a face in it. An outline is built by callbacks: FreeType walks the glyph and
 * reports each start and segment, and the callbacks append them to the Outline passed along as a
 * void pointer.
 */
#include "printhost/font/FontEngine.h"

#include "printhost/Errors.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace printhost {
namespace {

FontPoint ToPoint(const FT_Vector* pVector)
{
    return {static_cast<double>(pVector->x), static_cast<double>(pVector->y)};
}

int StartContour(const FT_Vector* pStart, void* pOutline)
{
    // Returning 0 tells FreeType to go on; another value would stop the walk.
    static_cast<Outline*>(pOutline)->push_back({ToPoint(pStart), {}});
    return 0;
}

template <class... Vectors>
int AddSegment(Vectors... pPoints, void* pOutline)
{
    // FreeType reports a start before the segments of a contour, so back() has a contour to refer
    // to. The number of pointers is also the number of points: 1, 2 or 3.
    static_cast<Outline*>(pOutline)->back().segments.push_back({sizeof...(pPoints), {ToPoint(pPoints)...}});
    return 0;
}

class FreeTypeEngine final : public FontEngine {
public:
    explicit FreeTypeEngine(ByteView data)
    {
        FT_Library pLibrary = nullptr;
        FT_Init_FreeType(&pLibrary);
        m_pLibrary.reset(pLibrary);
        // FreeType reads from this memory for as long as the face lives and makes no copy. Face 0
        // matches the first face that FontFile reads.
        if (FT_New_Memory_Face(pLibrary, data.data(), static_cast<FT_Long>(data.size()), 0, &m_pFace) != 0)
            throw BadFile("is a font that FreeType refuses");
        // FreeType selects a Unicode map by itself if there is one. Without a selected map, each
        // character would come out as glyph 0.
        if (!m_pFace->charmap && m_pFace->num_charmaps > 0)
            FT_Set_Charmap(m_pFace, m_pFace->charmaps[m_pFace->num_charmaps - 1]);
    }

    uint16_t GlyphOf(char32_t character) override
    {
        // A symbol font keeps its characters in the private area, where Windows looks for them by itself.
        constexpr char32_t SymbolPage = 0xF000;
        const bool bSymbol = m_pFace->charmap && m_pFace->charmap->encoding == FT_ENCODING_MS_SYMBOL;
        const FT_UInt nGlyph = FT_Get_Char_Index(m_pFace, character);
        // A symbol font that lacks 0x41 is asked again for 0xF041.
        return nGlyph == 0 && bSymbol && character <= 0xFF ? FT_Get_Char_Index(m_pFace, SymbolPage + character)
                                                           : nGlyph;
    }

    Outline OutlineOf(uint16_t wGlyph) override
    {
        using V = const FT_Vector*;
        // The last two values are shift and delta; at 0, coordinates pass through unchanged.
        constexpr FT_Outline_Funcs Steps = {StartContour, AddSegment<V>, AddSegment<V, V>, AddSegment<V, V, V>, 0, 0};
        Outline outline;
        const bool bRead = FT_Load_Glyph(m_pFace, wGlyph, FT_LOAD_NO_SCALE) == 0 &&
                           FT_Outline_Decompose(&m_pFace->glyph->outline, &Steps, &outline) == 0;
        // A walk that stops midway leaves part of an outline, which is dropped.
        return bRead ? outline : Outline();
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> m_pLibrary{nullptr, FT_Done_FreeType};
    FT_Face m_pFace = nullptr; // ends with the library
};

} // namespace

std::unique_ptr<FontEngine> FontEngine::Open(const FontFile& file)
{
    return std::make_unique<FreeTypeEngine>(file.Data());
}

} // namespace printhost
