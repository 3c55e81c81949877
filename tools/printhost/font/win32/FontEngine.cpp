/*
 * Reads glyphs through GDI, which picks fonts by name and not by their bytes. The engine therefore
 * registers a copy of the font under a name of its own, selects it into a memory context, and asks
 * that context for glyph numbers and outlines. GDI's outline buffer, a chain of polygons that each
 * hold a chain of curves, is unpacked into contours. The FontFile stays in use after opening, for
 * characters beyond 16 bits and for the choice of outline format.
 */
#include "printhost/font/FontEngine.h"

#include "base/Format.h"
#include "base/Text.h"
#include "printhost/Errors.h"
#include "printhost/font/win32/Renaming.h"

#include "platform/win32/Win32.h"

namespace printhost {
namespace {

FontPoint ToPoint(const POINTFX& point)
{
    // The whole part is signed and the fraction is not: -1.5 is stored as -2 and 32768.
    return {point.x.value + point.x.fract / 65536.0, point.y.value + point.y.fract / 65536.0};
}

void AddCurve(Contour& contour, WORD wKind, std::span<const POINTFX> points)
{
    const auto at = [&](size_t nIndex) { return ToPoint(points[nIndex]); };
    if (wKind == TT_PRIM_LINE) {
        // Each point ends one line, so a record of several points is a chain of lines.
        for (size_t i = 0; i < points.size(); ++i)
            contour.segments.push_back({1, {at(i)}});
    } else if (wKind == TT_PRIM_QSPLINE) {
        // Between two control points, the curve passes through their middle.
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            // Points A, B and C make two curves: control A up to the middle of A and B, then
            // control B up to C. Only the last point of a record is an end as it stands.
            const FontPoint middle = {(at(i).x + at(i + 1).x) / 2, (at(i).y + at(i + 1).y) / 2};
            contour.segments.push_back({2, {at(i), i + 2 == points.size() ? at(i + 1) : middle}});
        }
    } else {
        // Cubic points come in threes, two controls and an end; the bound skips an incomplete
        // group.
        for (size_t i = 0; i + 2 < points.size(); i += 3)
            contour.segments.push_back({3, {at(i), at(i + 1), at(i + 2)}});
    }
}

Contour ReadContour(const TTPOLYGONHEADER& polygon)
{
    Contour contour = {ToPoint(polygon.pfxStart), {}};
    // The size in cb counts from the start of the polygon header, which it includes.
    const void* pEnd = reinterpret_cast<const uint8_t*>(&polygon) + polygon.cb;
    for (const void* pNext = &polygon + 1; pNext < pEnd;) {
        const auto* pCurve = static_cast<const TTPOLYCURVE*>(pNext);
        const std::span<const POINTFX> points(pCurve->apfx, pCurve->cpfx);
        AddCurve(contour, pCurve->wType, points);
        // Curve records vary in length, so the next one starts right after the last point of this
        // one; sizeof would count a single point.
        pNext = points.data() + points.size();
    }
    return contour;
}

// GDI maps 16-bit characters only. The others are in a subtable of format 12, as groups of first character, last
// character and first glyph.
uint16_t SupplementaryGlyph(const FontFile& file, char32_t character)
{
    const BigEndianReader cmap(file.Table("cmap"));
    for (size_t i = 0; i < cmap.U16(2); ++i) {
        // Records of 8 bytes follow a head of 4, and the offset is in the second half of each:
        // record 0 has it at byte 8.
        const size_t nSubtable = cmap.U32(8 + 8 * i);
        if (cmap.U16(nSubtable) != 12)
            continue;
        const BigEndianReader groups(cmap.Range(nSubtable + 16, 12 * size_t{cmap.U32(nSubtable + 12)}));
        for (size_t nGroup = 0; nGroup < groups.Size(); nGroup += 12) {
            if (character >= groups.U32(nGroup) && character <= groups.U32(nGroup + 4))
                return static_cast<uint16_t>(groups.U32(nGroup + 8) + character - groups.U32(nGroup));
        }
    }
    return 0;
}

std::u16string UnusedFamilyName()
{
    // The count outlives the engines, so a later font does not get the name of an earlier one.
    static int nFonts = 0;
    return Widen(Format("printhost%d", ++nFonts));
}

class GdiEngine final : public FontEngine {
public:
    explicit GdiEngine(const FontFile& file) : m_file(file)
    {
        const std::u16string name = UnusedFamilyName();
        Bytes data = RenamedFont(file, name);
        DWORD nFaces = 0;
        // GDI makes its own copy of the data, so the local buffer may end with the constructor.
        m_hResource.reset(AddFontMemResourceEx(data.data(), static_cast<DWORD>(data.size()), nullptr, &nFaces));

        // With one pixel to the font unit, outlines come as they were designed.
        LOGFONTW wish{};
        // A negative height asks for the size of the em; a positive one would include the internal
        // leading and change the scale.
        wish.lfHeight = -file.UnitsPerEm();
        wish.lfCharSet = DEFAULT_CHARSET;
        wish.lfOutPrecision = OUT_OUTLINE_PRECIS;
        // One unit is left out of the copy, so the zeroed structure still ends the name.
        name.copy(reinterpret_cast<char16_t*>(wish.lfFaceName), LF_FACESIZE - 1);
        m_hFont.reset(CreateFontIndirectW(&wish));
        m_hContext.reset(CreateCompatibleDC(nullptr));
        SelectObject(m_hContext.get(), m_hFont.get());

        // GDI never fails to find a font; it takes another.
        char16_t szSelected[LF_FACESIZE] = {};
        GetTextFaceW(m_hContext.get(), LF_FACESIZE, reinterpret_cast<wchar_t*>(szSelected));
        // The name comparison catches a substitute, even where registering the resource succeeded.
        if (!m_hResource || name != szSelected)
            throw BadFile("is a font that GDI refuses");
    }

    uint16_t GlyphOf(char32_t character) override
    {
        constexpr WORD Missing = 0xFFFF;
        // This test must precede the cast, which would cut a larger character to 16 bits and look
        // up the wrong one.
        if (character > 0xFFFF)
            return SupplementaryGlyph(m_file, character);
        const auto unit = static_cast<wchar_t>(character);
        WORD wGlyph = Missing;
        GetGlyphIndicesW(m_hContext.get(), &unit, 1, &wGlyph, GGI_MARK_NONEXISTING_GLYPHS);
        return wGlyph == Missing ? 0 : wGlyph;
    }

    Outline OutlineOf(uint16_t wGlyph) override
    {
        // With an empty buffer GDI returns the size it needs; the second call fills the data. A
        // blank glyph has size 0 and leaves early, as an error does.
        const DWORD dwSize = QueryOutline(wGlyph, {});
        Bytes data(dwSize == GDI_ERROR ? 0 : dwSize);
        if (data.empty() || QueryOutline(wGlyph, data) == GDI_ERROR)
            return {};

        Outline outline;
        for (size_t nOffset = 0; nOffset < data.size();) {
            const auto& polygon = reinterpret_cast<const TTPOLYGONHEADER&>(data[nOffset]);
            outline.push_back(ReadContour(polygon));
            nOffset += polygon.cb;
        }
        return outline;
    }

private:
    DWORD QueryOutline(uint16_t wGlyph, std::span<uint8_t> buffer)
    {
        // The fraction comes first in these pairs, so {0, 1} is 1.0.
        constexpr MAT2 Identity = {{0, 1}, {0, 0}, {0, 0}, {0, 1}};
        // The native format gives TrueType curves as quadratic ones, unconverted; fonts without a
        // glyf table have cubic curves, which the other format delivers.
        const UINT format = m_file.HasTrueTypeOutlines() ? GGO_NATIVE : GGO_BEZIER;
        GLYPHMETRICS metrics;
        return GetGlyphOutlineW(m_hContext.get(), wGlyph, format | GGO_GLYPH_INDEX | GGO_UNHINTED, &metrics,
                                static_cast<DWORD>(buffer.size()), buffer.data(), &Identity);
    }

    const FontFile& m_file;
    // Members are destroyed from the last to the first, and the order counts: the context goes
    // before the font selected into it, and the font before the resource it comes from.
    std::unique_ptr<void, decltype(&RemoveFontMemResourceEx)> m_hResource{nullptr, RemoveFontMemResourceEx};
    std::unique_ptr<void, decltype(&DeleteObject)> m_hFont{nullptr, DeleteObject};
    std::unique_ptr<HDC__, decltype(&DeleteDC)> m_hContext{nullptr, DeleteDC};
};

} // namespace

std::unique_ptr<FontEngine> FontEngine::Open(const FontFile& file)
{
    return std::make_unique<GdiEngine>(file);
}

} // namespace printhost
