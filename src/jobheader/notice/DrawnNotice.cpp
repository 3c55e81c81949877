/*
 * Draws the notice page into a bitmap that the caller supplies. DrawNoticePage checks the target,
 * gives it the format of the host's page where that fits, synchronizes the renderer, fills the
 * pixels with white and leaves the rest to NoticeDrawing. That class places everything in layout
 * units and turns them into pixels with one factor for each axis, so the page stretches with the
 * bitmap. The language sets typeface, type sizes and the direction of the lines, and the binding
 * edge sets which way the arrows point.
 */
#include "jobheader/CPDLInit.h"

#include "base/Numbers.h"
#include "base/Table.h"
#include "jobheader/notice/Notice.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace dodezo {
namespace {

using namespace notice;
using platform::Canvas;

struct Typeface {
    std::string_view face;
    uint8_t bCharSet;
};

constexpr Row<Language, Typeface> Typefaces[] = {
    {Language::Greek, {"Arial", 161}},
    {Language::Japanese, {"MS PGothic", 128}},
    {Language::Korean, {"Gulim", 129}},
    {Language::Thai, {"Microsoft Sans Serif", 222}},
    {Language::SimplifiedChinese, {"SimSun", 134}},
    {Language::TraditionalChinese, {"MingLiU", 136}},
};

// Right-to-left languages are settled before the table is read, so a row for one of them would
// have no effect. A language without a row gets Arial with character set 0.
Typeface TypefaceFor(Language language, const JobRecords& job)
{
    if (IsWrittenRightToLeft(language))
        return {job.IsAnsiHost() ? "Ms Sans Serif" : "Microsoft Sans Serif", 178};
    return LookUp(Typefaces, language).value_or(Typeface{"Arial", 0});
}

struct PointSizes {
    int heading;
    int title;
    int lines;
};

// Longer translations get smaller type.
constexpr Row<Language, PointSizes> SizesByLanguage[] = {
    {Language::Bulgarian, {25, 30, 20}},  {Language::Danish, {30, 40, 24}},  {Language::German, {20, 45, 20}},
    {Language::Greek, {25, 30, 18}},      {Language::Spanish, {24, 27, 22}}, {Language::French, {28, 40, 18}},
    {Language::Italian, {28, 40, 18}},    {Language::Dutch, {26, 35, 21}},   {Language::Polish, {22, 35, 24}},
    {Language::Portuguese, {25, 35, 18}}, {Language::Russian, {25, 30, 18}}, {Language::Lithuanian, {25, 45, 24}},
};
constexpr PointSizes OtherSizes = {30, 45, 24};
constexpr int SubtitleSize = 20;

// The page is laid out as 8.5 by 11 units, whatever its real size.
constexpr double PageWidth = 8.5;
constexpr double PageHeight = 11;
constexpr double Margin = 0.625;

// From the middle of the page, and from its top.
struct ArrowPlace {
    double x;
    double y;
};
// Rows of one, two and three arrows. The middle of the page is at 4.25 units, so the arrows of the
// last row stand at 1.75, 4.25 and 6.75.
constexpr ArrowPlace ArrowPlaces[] = {{0, 4}, {-1.25, 5.25}, {1.25, 5.25}, {-2.5, 6.5}, {0, 6.5}, {2.5, 6.5}};
constexpr ColorRef ArrowColor = MakeColor(105, 105, 105);

int32_t Pixels(double units, double pixelsPerUnit)
{
    return Saturate<int32_t>(units * pixelsPerUnit);
}

// Keeps references to the job and the canvas, so both must outlive it. The page size must be
// positive, which DrawNoticePage checks before it makes one.
class NoticeDrawing {
public:
    NoticeDrawing(const JobRecords& job, uint32_t nCodePage, Canvas& canvas, PageMetrics size)
        : m_job(job), m_nCodePage(nCodePage), m_canvas(canvas), m_size(size)
    {
    }

    // A box has to be drawn before the text inside it, because the black fill of its shadow covers
    // most of the same area.
    void Draw()
    {
        const PointSizes sizes = LookUp(SizesByLanguage, m_language).value_or(OtherSizes);
        const bool bUp = ArrowsPointUp(m_job);

        DrawCentredText(TextId::Heading, BoldFont(sizes.heading), 1.25);
        m_canvas.FillBox(Band(1.5, 0.1875), Black);

        DrawShadowedBox(2, 1.5);
        DrawCentredText(bUp ? TextId::TitleUp : TextId::Title, BoldFont(sizes.title), 2.5);
        DrawCentredText(TextId::Subtitle, PlainFont(SubtitleSize), 3.125);

        for (const ArrowPlace& place : ArrowPlaces)
            CPDLInit::DrawNoticeArrow(m_canvas, {m_size.x / 2 + X(place.x), Y(place.y)}, bUp, m_unitX, m_unitY);

        DrawShadowedBox(8, 1.875);
        // The lines begin at 8.125, 8.5, 8.875 and 9.25, within the box that runs from 8 to 9.875.
        for (uint32_t i = 0; i < LineCount; ++i)
            DrawLine(TextId::FirstLine + i, PlainFont(sizes.lines), 8.125 + 0.375 * i);
    }

private:
    [[nodiscard]] int32_t X(double units) const { return Pixels(units, m_unitX); }
    [[nodiscard]] int32_t Y(double units) const { return Pixels(units, m_unitY); }

    // From margin to margin, and moved right and down by the offset.
    [[nodiscard]] Canvas::Box Band(double top, double height, double offset = 0) const
    {
        // The right edge is measured back from the page width, so the offset is taken from the
        // margin there and added to it on the left. On a page 5100 pixels wide (600 to the unit)
        // the edges are at 375 and 4725, and an offset of 0.05 moves them to 405 and 4755.
        return {X(Margin + offset), Y(top + offset), m_size.x - X(Margin - offset), Y(top + offset + height)};
    }

    [[nodiscard]] Canvas::Font PlainFont(int nPoints) const
    {
        // Counts 72 points to a vertical unit, so type grows and shrinks with the page. With 600
        // pixels to the unit, 30 points are 250 pixels.
        return {m_typeface.face, m_typeface.bCharSet, Saturate<int32_t>(nPoints * m_unitY / 72), false};
    }

    [[nodiscard]] Canvas::Font BoldFont(int nPoints) const
    {
        Canvas::Font font = PlainFont(nPoints);
        font.bBold = true;
        return font;
    }

    [[nodiscard]] Canvas::Text Text(uint32_t nId) const
    {
        // In the ANSI environment the canvas receives bytes in the job's code page, and otherwise
        // the UTF-16 text as it was loaded.
        std::u16string text = LoadText(m_job, nId);
        if (m_job.host.GetEnvironmentCode() == AnsiEnvironment)
            return CopyString(text, m_nCodePage);
        return text;
    }

    void DrawShadowedBox(double top, double height)
    {
        constexpr double ShadowOffset = 0.05;
        constexpr int32_t OutlinePixels = 3;
        // The shadow goes first: drawn later, it would cover the right and lower lines of the
        // frame.
        m_canvas.FillBox(Band(top, height, ShadowOffset), Black);
        m_canvas.DrawFrame(Band(top, height), OutlinePixels);
    }

    void DrawCentredText(uint32_t nId, const Canvas::Font& font, double middle)
    {
        // Spans the whole page width and reaches one font height above and below the middle, so a
        // font of 375 pixels centred at 1500 gets a box from 1125 to 1875.
        const Canvas::Box box = {0, Y(middle) - font.nHeight, m_size.x, Y(middle) + font.nHeight};
        m_canvas.DrawLineOfText(Text(nId), font, box, Canvas::Placement::Centre);
    }

    void DrawLine(uint32_t nId, const Canvas::Font& font, double top)
    {
        const bool bRightToLeft = IsWrittenRightToLeft(m_language);
        // Right-to-left lines get a box that begins at the margin instead of at 1 unit. The right
        // edge is the same for both directions.
        const Canvas::Box box = {X(bRightToLeft ? Margin : 1), Y(top), m_size.x - X(1.125), Y(top + 0.1875)};
        m_canvas.DrawLineOfText(Text(nId), font, box,
                                bRightToLeft ? Canvas::Placement::RightToLeft : Canvas::Placement::TopLeft);
    }

    const JobRecords& m_job;
    uint32_t m_nCodePage;
    Canvas& m_canvas;
    PageMetrics m_size;
    // These initializers run in the order of declaration. The units read m_size, the language
    // reads m_job and the typeface reads m_language, so none may move above what it reads.
    double m_unitX = m_size.x / PageWidth;
    double m_unitY = m_size.y / PageHeight;
    Language m_language = PageLanguage(m_job);
    Typeface m_typeface = TypefaceFor(m_language, m_job);
};

PageMetrics PageSize(const JobRecords& job)
{
    // Starts as zeros, so that a size which the settings leave unfilled is refused by
    // DrawNoticePage.
    PageMetrics size{};
    job.settings.GetPageMetricsB(&size, 0);
    return job.IsLandscape() ? PageMetrics{size.y, size.x} : size;
}

// Gives the target the format of the host's page, unless it has no room for that: then it keeps its own.
void AdoptPageFormat(const JobRecords& job, CApiObjBitmap& target, BitmapHeader& targetHeader)
{
    CApiObjBitmap* pPage = job.host.GetNoticeSurface();
    const BitmapHeader* pPageHeader = pPage ? pPage->GetInfoHeader() : nullptr;
    if (!pPageHeader)
        return;

    BitmapHeader header = *pPageHeader;
    if (job.IsLandscape())
        std::swap(header.biWidth, header.biHeight);
    // Measured after the sides are swapped, since a turned image can need another number of bytes.
    // An empty image is refused as well as one that is too large.
    const size_t nBytes = header.ImageBytes();
    if (nBytes == 0 || nBytes > targetHeader.ImageBytes() || header.PaletteSize() > targetHeader.PaletteSize())
        return;

    // The limits above are read from the target's present header, so it may be replaced only after
    // they have been checked.
    header.biSizeImage = static_cast<uint32_t>(nBytes);
    targetHeader = header;
    const PaletteEntry* pPageColors = pPage->GetColorTable();
    PaletteEntry* pTargetColors = target.GetColorTable();
    if (pPageColors && pTargetColors)
        std::copy_n(pPageColors, header.PaletteSize(), pTargetColors);
}

} // namespace

bool CPDLInit::DrawNoticePage(CApiPDLHost* pHost, CApiObjBitmap* pTarget) const
{
    const JobRecords job(pHost);
    const PageMetrics size = PageSize(job);
    BitmapHeader* pHeader = pTarget ? pTarget->GetInfoHeader() : nullptr;
    CApiRender* pRender = pHost->GetRender();
    if (!pHeader || !pRender || size.x <= 0 || size.y <= 0)
        return false;

    // May replace the header that pHeader points to, so the image size is read again below. A
    // later failure returns false with the new format already in place.
    AdoptPageFormat(job, *pTarget, *pHeader);
    pRender->Synchronize();

    const platform::BitmapHandle hBitmap = pTarget->GetHandle();
    const std::unique_ptr<Canvas> pCanvas = hBitmap ? platform::Painter::Get().OpenCanvas(hBitmap) : nullptr;
    uint8_t* pBits = pTarget->GetBits();
    if (!pCanvas || !pBits || pHeader->ImageBytes() == 0)
        return false;

    constexpr uint8_t WhitePixels = 0xFF;
    // Must come before Draw, which never clears the background; filling afterwards would wipe out
    // the drawing.
    std::fill_n(pBits, pHeader->ImageBytes(), WhitePixels);
    NoticeDrawing(job, m_nCodePage, *pCanvas, size).Draw();
    return true;
}

// The point is the middle of the arrow's upper end, whichever way it points. At 600 pixels to the
// unit the arrow is 750 high, and its neck lies 300 below the point when it points up and 450 when
// it points down, so the head is 300 high both ways.
void CPDLInit::DrawNoticeArrow(Canvas& canvas, Point top, bool bUp, double unitX, double unitY)
{
    const int32_t nHead = Pixels(0.5, unitX);
    const int32_t nShaft = Pixels(0.25, unitX);
    const int32_t yBottom = top.y + Pixels(1.25, unitY);
    const int32_t yNeck = top.y + Pixels(bUp ? 0.5 : 0.75, unitY);
    const int32_t yTip = bUp ? top.y : yBottom;
    const int32_t yTail = bUp ? yBottom : top.y;

    // Runs from the tip down one side, across the tail and back up the other side. Since only the
    // heights depend on the direction, one list serves both.
    const Canvas::Point corners[] = {
        {top.x, yTip},           {top.x + nHead, yNeck},  {top.x + nShaft, yNeck}, {top.x + nShaft, yTail},
        {top.x - nShaft, yTail}, {top.x - nShaft, yNeck}, {top.x - nHead, yNeck},
    };
    canvas.FillPolygon(corners, ArrowColor);
}

} // namespace dodezo
