/*
 * Draws text by painting glyph shapes, in two ways. DrawTextAsOutlines takes ready path records
 * from the host and fills each glyph on its own, under a matrix that scales and places it.
 * DrawTextHalftone fetches native TrueType outlines, gathers the whole run in one path and fills
 * it once with a checkerboard, which lets half of the dots through. Both return false when the
 * host lacks what they need.
 */
#include "pdl/CDodEzo.h"

#include "pdl/Brushes.h"
#include "pdl/GlyphOutline.h"
#include "pdl/TextRun.h"
#include "printer/CPdfPrinter.h"

#include <algorithm>

// Text that is drawn as shapes, without a font.

namespace dodezo {
namespace {

// A family of Japanese faces, named with a full-width "DF" in front and the weight at the end.
bool IsOutlineOnlyFace(const FontDescription& font)
{
    constexpr uint8_t ShiftJisCharSet = 128;
    const std::u16string_view face = HostText(font.pszFaceName);
    // Besides the name, the font must be a TrueType one in the Shift-JIS character set whose codes
    // are characters and not glyph indices.
    return font.bCharSet == ShiftJisCharSet && font.flags.bTrueType && !font.flags.bGlyphIndices &&
           face.starts_with(u"\uFF24\uFF26") && (face.ends_with(u"W3") || face.ends_with(u"W5"));
}

// Null when the host cannot make it.
OwnedBrush CreateCheckerboardBrush(CApiPDLHost& host, ColorRef color)
{
    constexpr int32_t Size = 8;
    OwnedBrush pBrush(host.CreateBrush(nullptr));
    BrushDescription* pDescription = pBrush ? pBrush->GetDescription() : nullptr;
    if (!pDescription)
        return nullptr;
    *pDescription = {BrushKind::Solid, color};
    if (!pBrush->SetupPattern(Size, Size, 1, 1, 0))
        return nullptr;

    const BitmapHeader* pHeader = pBrush->PatternHeader();
    uint8_t* pBits = pBrush->GetPatternBits();
    PaletteEntry* pTable = pBrush->GetColorTable();
    if (!pHeader || !pBits || !pTable)
        return nullptr;
    // Even rows are 10101010 and odd rows 01010101, so every set dot has unset neighbours beside,
    // above and below it. The padding at the end of a row is filled too.
    for (uint32_t row = 0; row < pHeader->Rows(); ++row)
        std::fill_n(pBits + row * pHeader->RowBytes(), pHeader->RowBytes(), row % 2 ? 0x55 : 0xAA);
    pTable[0] = PaletteEntry::Of(color);
    return pBrush;
}

// While it lives, the host does not embolden the font's outlines.
class WithoutBold {
public:
    // The old flag is saved before the body clears it. The destructor puts it back on every way
    // out of the caller, early returns included.
    explicit WithoutBold(FontDescription& font) : m_font(font), m_bBold(font.flags.bBold) { font.flags.bBold = 0; }
    ~WithoutBold() { m_font.flags.bBold = m_bBold; }
    WithoutBold(const WithoutBold&) = delete;
    WithoutBold& operator=(const WithoutBold&) = delete;

private:
    FontDescription& m_font;
    bool m_bBold;
};

} // namespace

// On Windows, a face name that starts with @ stands for the vertical form of a font. Device fonts
// are not tested for it.
bool CDodEzo::NeedsGlyphOutlines(const FontDescription& font)
{
    const bool bVertical = font.dwDeviceFont == 0 && HostText(font.pszFaceName).starts_with(u'@');
    return bVertical || IsOutlineOnlyFace(font);
}

bool CDodEzo::DrawTextAsOutlines(const TextRecord& record, const FontDescription& font)
{
    const TextTransform* pTransform = m_pHost->GetTextTransform();
    if (!pTransform)
        return false;
    const auto scale = static_cast<float>(GlyphOutlineScale * pTransform->fScale);

    OpenContent(record.pClip);
    m_pPrinter->SetFillColor(ColorOf(record.pTextBrush));
    const std::u16string_view codes = CodesOf(record);
    for (size_t i = 0; i < codes.size(); ++i) {
        CApiGlyphOutline* pOutline = m_pHost->GetGlyphOutline(font.dwFontId, codes[i]);
        // A character without an outline is skipped, and the others keep their places, since each
        // has its own position.
        if (!pOutline)
            continue;
        const Point position = record.pPositions[i];
        // Saved and restored around each glyph, or the matrices would multiply and the second
        // glyph would be scaled twice.
        m_pPrinter->SaveGraphicsState();
        m_pPrinter->ConcatMatrix({scale, 0, 0, scale, static_cast<float>(position.x), static_cast<float>(position.y)});
        AppendOutlinePath(pOutline->GetRecords(), position);
        m_pPrinter->FillPath(FillRule::NonZero);
        m_pPrinter->RestoreGraphicsState();
    }
    return true;
}

bool CDodEzo::DrawTextHalftone(const TextRecord& record, FontDescription& font)
{
    constexpr uint32_t Native = CApiFontData::NativeOutline;
    if (!font.flags.bTrueType)
        return false;

    // Must come before the size is asked for, so that the size and the outlines are both those of
    // the regular weight.
    const WithoutBold regular(font);
    CApiFontData* pData = record.pFont->GetFontData();
    // One size for the whole run, so a single buffer serves all glyphs. Missing font data counts
    // as size 0, and so pData is not null further down.
    const uint32_t dwSize = pData ? pData->GetOutlineBufferSize(record.pCodes, record.nCharacters, Native) : 0;
    if (dwSize == 0 || dwSize == CApiFontData::Failed)
        return false;

    const auto pBrush = CreateCheckerboardBrush(*m_pHost, ColorOf(record.pTextBrush));
    // The cell may point into the brush, which is declared first and therefore outlives it.
    const std::optional<HostPicture> cell = pBrush ? CellOf(*pBrush) : std::nullopt;
    OpenContent(record.pClip);
    if (!cell || !m_pPrinter->SetPatternFill(*pBrush, cell->View(), PatternPaint::Stencil))
        return false;

    Bytes outline(dwSize);
    const std::u16string_view codes = CodesOf(record);
    for (size_t i = 0; i < codes.size(); ++i) {
        auto metrics = GlyphMetrics();
        const uint32_t dwUsed = pData->GetGlyphOutline(codes[i], outline.data(), dwSize, &metrics, Native);
        // A result larger than the buffer holds no usable outline, so that glyph is left out and
        // the run goes on.
        if (dwUsed <= dwSize)
            AppendGlyphOutline(*m_pPrinter, {outline.data(), dwUsed}, record.pPositions[i]);
    }
    // All glyphs are in one path by now. With the nonzero rule, overlapping glyphs that wind the
    // same way stay filled where they meet.
    m_pPrinter->FillPath(FillRule::NonZero);
    SelectClipAndBrush(nullptr);
    return true;
}

} // namespace dodezo
