/*
 * Writes a run of text to the page, choosing among several ways to do it. DrawRun sorts out blank
 * runs, runs outside their bounds and those drawn as halftones or outlines, and leaves the rest to
 * ShowRun, which emits real PDF text. ShowRun must set the font before the matrix and render mode,
 * since both ask the printer for the current font's style to decide whether italic or bold has to
 * be simulated.
 */
#include "pdl/CDodEzo.h"

#include "base/Numbers.h"
#include "base/Table.h"
#include "base/Trace.h"
#include "pdl/Brushes.h"
#include "pdl/TextRun.h"
#include "printer/CPdfPrinter.h"

#include <algorithm>

namespace dodezo {
namespace {

struct FaceStyle {
    bool bBold = false;
    bool bItalic = false;
};

// What a face has of itself, and so needs no simulation of.
constexpr Row<std::string_view, FaceStyle> FontStyleWords[] = {
    {"Regular", {}},
    {"Light", {}},
    {"Antiqua", {}},
    {"Bold", {.bBold = true}},
    {"Demi", {.bBold = true}},
    {"Halbfett", {.bBold = true}},
    {"Fett", {.bBold = true}},
    {"Italic", {.bItalic = true}},
    {"Light Italic", {.bItalic = true}},
    {"Kursiv", {.bItalic = true}},
    {"Bold Italic", {.bBold = true, .bItalic = true}},
    {"Demi Italic", {.bBold = true, .bItalic = true}},
    {"Fett Kursiv", {.bBold = true, .bItalic = true}},
    {"Kursiv Halbfett", {.bBold = true, .bItalic = true}},
};

FaceStyle CurrentFaceStyle(const CPdfPrinter& printer)
{
    // An unlisted style word counts as neither bold nor italic, so both would be simulated if the
    // font asks for them.
    return LookUp(FontStyleWords, printer.GetCurrentFontStyle()).value_or(FaceStyle());
}

size_t TestedLength(const TextRecord& record)
{
    // A negative nTested counts as 0, and one beyond the run is cut to its length.
    return std::min<size_t>(std::max(record.nTested, 0), CodesOf(record).size());
}

bool IsBlank(const TextRecord& record)
{
    return CodesOf(record).substr(0, TestedLength(record)).find_first_not_of(u' ') == std::u16string_view::npos;
}

// Needs positions and at least one tested character, or the index below would wrap around; DrawRun
// checks both beforehand. Only the first and last positions count. With bounds from 100 to 200, a
// run from x 50 to 90 misses them, while one from 50 to 250 reaches them because it spans them.
// Touching an edge is enough.
bool ReachesItsBounds(const TextRecord& record)
{
    const Point first = record.pPositions[0];
    const Point last = record.pPositions[TestedLength(record) - 1];
    const Rect& bounds = record.bounds;
    return std::max(first.x, last.x) >= bounds.left && std::min(first.x, last.x) <= bounds.right &&
           std::max(first.y, last.y) >= bounds.top && std::min(first.y, last.y) <= bounds.bottom;
}

bool IsPrintableLatin1(std::u16string_view codes)
{
    return std::all_of(codes.begin(), codes.end(), [](char16_t code) { return code >= 0x20 && code <= 0xFF; });
}

void Slant(PdfMatrix& matrix, const FontDescription& font)
{
    auto& [a, b, c, d, e, f] = matrix;
    constexpr int32_t RightAngle = 900;
    constexpr int32_t FullTurn = 4 * RightAngle;
    const auto k = static_cast<float>(31.6 * (font.fHeight / 13.0));
    // The second remainder brings negative angles into range: -900 becomes 2700. Angles are in
    // tenths of a degree.
    const int32_t angle = (font.nEscapement % FullTurn + FullTurn) % FullTurn;

    // Only c and d change, so the baseline direction and the position stay put. A right angle
    // replaces one of the two, and any other angle adds to both.
    if (angle == 0) {
        c = k;
    } else if (angle == RightAngle) {
        d = -k;
    } else if (angle == 2 * RightAngle) {
        c = -k;
    } else if (angle == 3 * RightAngle) {
        d = k;
    } else {
        const int32_t quadrant = angle / RightAngle;
        c += quadrant == 2 ? -k : k;
        d += quadrant < 2 ? -k : k;
    }
}

} // namespace

uint32_t CDodEzo::DrawRun(uint32_t dwContext, const TextRecord& record)
{
    // Also true for a run without codes or tested characters. It has to come first, as a blank run
    // needs neither font nor positions to fill its box.
    if (IsBlank(record))
        return FillOpaqueBox(dwContext, record);

    FontDescription* pFont = record.pFont ? record.pFont->GetDescription() : nullptr;
    if (!pFont || !record.pPositions) {
        DebugTrace("CDodEzo::SendTextMatrix() - 'Error --- Invalid parameter passed!'\n");
        return Success;
    }
    if (record.mix == Rop3::DPSoa && (!ReachesItsBounds(record) || DrawTextHalftone(record, *pFont)))
        return Success;

    if (IsDebugTraceOn() && HasOutOfRangeGlyph(record))
        DebugTrace(">>> EUDC Character found. <<<\n");
    // If no outlines are drawn, the run still goes out as text.
    if ((NeedsGlyphOutlines(*pFont) || !record.pGlyphs) && DrawTextAsOutlines(record, *pFont))
        return Success;
    return ShowRun(record, *pFont);
}

uint32_t CDodEzo::FillOpaqueBox(uint32_t dwContext, const TextRecord& record)
{
    if (!record.pOpaqueBox)
        return Success;
    auto box = RectRecord();
    box.pBrush = record.pOpaqueBrush;
    box.pClip = record.pClip;
    box.pRects = record.pOpaqueBox;
    box.nRects = 1;
    return EmitFillRect(dwContext, &box);
}

uint32_t CDodEzo::ShowRun(const TextRecord& record, FontDescription& font)
{
    const std::u16string_view codes = CodesOf(record);
    const std::span<const uint16_t> glyphs = GlyphsOf(record, font);
    // Checked before any page content is begun. GlyphsOf takes the codes themselves as glyphs when
    // bGlyphIndices is set, so a missing pGlyphs need not end here.
    if (glyphs.empty())
        return Failure;

    m_pPrinter->BeginPageContent(OpenText::Keep);
    SelectClipAndBrush(record.pClip);
    m_pPrinter->BeginText();

    // The font cache tells the two encodings of a face apart by this bit.
    font.flags.bSingleByte = !font.flags.bGlyphIndices && !m_pPrinter->IsEmbedFontsOn() && IsPrintableLatin1(codes);
    // The flag above is written into the description that DrawRun got from this same font object,
    // so it must be set before this call.
    const CFont* pFont = m_pPrinter->SetFont(*record.pFont);
    if (!pFont)
        return Failure;

    SendTextMatrix(font, record.pPositions[0]);
    SendTextRenderMode(font, ColorOf(record.pTextBrush));
    // A composite font gets glyphs with their positions, a simple one just the character codes.
    if (pFont->IsComposite())
        m_pPrinter->ShowText(glyphs, PositionsOf(record));
    else
        m_pPrinter->ShowText(codes);
    m_pPrinter->MapCharacterCodes(*record.pFont, codes, glyphs);
    return Success;
}

void CDodEzo::SendTextMatrix(const FontDescription& font, Point position)
{
    const auto size = static_cast<float>(font.nSize);
    const auto& [m0, m1, m2, m3] = font.afTransform;
    PdfMatrix matrix = {
        m0 * size, m1 * size, -m2 * size, -m3 * size, static_cast<float>(position.x), static_cast<float>(position.y)};
    if (font.flags.bItalic && !CurrentFaceStyle(*m_pPrinter).bItalic)
        Slant(matrix, font);
    m_pPrinter->SetTextMatrix(matrix);
}

void CDodEzo::SendTextRenderMode(const FontDescription& font, ColorRef color)
{
    m_pPrinter->SetFillColor(color);
    if (!font.flags.bBold || CurrentFaceStyle(*m_pPrinter).bBold) {
        // Set explicitly, since an earlier simulated bold may have left stroking on.
        m_pPrinter->SetTextRenderMode(TextRenderMode::Fill);
        return;
    }

    // Bold is simulated by stroking the glyphs as well, except that wider bars would spoil a bar code.
    m_pPrinter->SetStrokeColor(color);
    // Dash and join may still be those of an earlier pen, and would show in the glyph outlines.
    m_pPrinter->ResetDash();
    m_pPrinter->ResetLineJoin();
    if (HostText(font.pszFaceName) == u"Code 39")
        m_pPrinter->ResetLineWidth();
    else
        m_pPrinter->SetLineWidth(Saturate<uint16_t>(font.fHeight / 4));
    m_pPrinter->SetTextRenderMode(TextRenderMode::FillAndStroke);
}

} // namespace dodezo
