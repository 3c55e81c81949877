/*
 * Runs print jobs through the entry points of `pdl` and gives back the finished file for a test to
 * read. Print does a whole round: the start of the document and page, the test's calls, then the
 * end of both. It can be used again in one test, because End reads the file before the next job
 * writes to the same target. Each drawing helper fills a record on the stack, adds the shared
 * `pClip`, sends it and compares the result with `expected`, so a test sets those two members
 * before it calls.
 */
#include "pdl/SavedJob.h"

namespace dodezo::test {

SavedJob::SavedJob()
{
    module.wPdfOutput.bSaveToFile = 1;
    module.wPdfFlags.bEmbedFonts = 1;
    module.wszTargetFile.Assign(target.u16string());
    host.settings.model.Set(ModelCap::ColorDevice);
    host.settings.model.wPdfLevel = 17;
    host.settings.resolution.bColorKind = ResolutionInfo::Color;
    // Only the address is handed over: tests change `module` and `host.settings` later, and the
    // jobs they print after that follow the new values.
    pdl.AttachHost(&host);

    triangle.MoveTo({0, 0}).LineTo({9, 0}).LineTo({0, 9}).Close();
    font.description.nSize = 100;
    font.description.fHeight = 13;
}

// Tests also call this in mid-job, with no EndPage before it, to go on to the next page.
void SavedJob::StartPage()
{
    EXPECT_EQ(pdl.EmitStartPage(Context, nullptr), Success);
}

void SavedJob::EndPage()
{
    EXPECT_EQ(pdl.EmitEndPage(Context, 0), Success);
}

void SavedJob::Start()
{
    EXPECT_EQ(pdl.EmitStartDoc(Context), Success);
    StartPage();
}

PlainPdf SavedJob::End()
{
    EXPECT_EQ(pdl.EmitEndDoc(Context), Success);
    return PlainPdf(ReadWholeFile(target));
}

PlainPdf SavedJob::Print(const std::function<void()>& calls)
{
    Start();
    calls();
    EndPage();
    return End();
}

// The corners become an origin and a size in the output: the default {1, 2, 4, 6} is written as "1
// 2 3 4 re".
void SavedJob::FillRect(Brush brush, Rect rect)
{
    auto record = RectRecord();
    record.pBrush = &brush;
    record.pClip = pClip;
    record.pRects = &rect;
    record.nRects = 1;
    EXPECT_EQ(pdl.EmitFillRect(Context, &record), expected);
}

void SavedJob::Fill(Brush& brush, Mix mix, FillOptionBits options)
{
    auto record = FillRecord();
    record.pBrush = &brush;
    record.pClip = pClip;
    record.pPath = &triangle;
    record.bounds = triangle.Bounds();
    record.mix = mix;
    record.options = options;
    EXPECT_EQ(pdl.EmitFillPath(Context, &record), expected);
}

void SavedJob::Fill(ColorRef color, Mix mix)
{
    Brush brush(color);
    Fill(brush, mix);
}

void SavedJob::Stroke(Pen pen, Mix mix)
{
    auto record = StrokeRecord();
    record.pClip = pClip;
    record.pPath = &triangle;
    record.pPen = &pen;
    record.mix = mix;
    EXPECT_EQ(pdl.EmitStrokePath(Context, &record), expected);
}

void SavedJob::StrokeAndFill(Brush* pBrush, Pen* pPen, FillOptionBits options)
{
    auto record = StrokeAndFillRecord();
    record.pBrush = pBrush;
    record.pClip = pClip;
    record.pPath = &triangle;
    record.pPen = pPen;
    record.mix = Mix::Copy;
    record.options = options;
    EXPECT_EQ(pdl.EmitStrokeAndFillPath(Context, &record), expected);
}

void SavedJob::Line(std::vector<Point> points)
{
    Brush brush(Black);
    auto record = LineRecord();
    record.pClip = pClip;
    record.pBrush = &brush;
    record.nPoints = static_cast<int32_t>(points.size());
    record.pPoints = points.data();
    EXPECT_EQ(pdl.EmitLineTo(Context, &record), expected);
}

void SavedJob::Stretch(Bitmap& bitmap, Rop3 rop, Brush* pBrush)
{
    auto record = StretchRecord();
    record.pSource = &bitmap;
    record.pBrush = pBrush;
    record.pClip = pClip;
    record.destination = Place;
    record.rop = rop;
    EXPECT_EQ(pdl.EmitStretchBlt(Context, &record, 0), expected);
}

void SavedJob::Blit(Bitmap* pBitmap, Rop3 rop, Brush* pBrush, Area to, Point from)
{
    // The source area has only an origin. Its size stays zero, so the extent of the transfer has
    // to come from `to`.
    const BlitRecord record = {nullptr, pBitmap, nullptr, pBrush, pClip, to, {from.x, from.y, 0, 0}, rop, Rop3::D};
    EXPECT_EQ(pdl.EmitBitBlt(Context, &record), expected);
}

void SavedJob::Text(std::u16string text, const std::function<void(TextRecord&)>& adjust, int32_t nAdvance)
{
    const std::vector<uint16_t> glyphs = font.GlyphsOf(text);
    std::vector<Point> positions;
    // With the default advance, "AB" is placed at (100, 200) and (150, 200).
    for (int32_t i = 0; i < std::ssize(text); ++i)
        positions.push_back({100 + i * nAdvance, 200});

    Brush brush(Black);
    TextRecord record = font.Run(brush, text, positions, glyphs, {0, 0, 1000, 1000});
    record.pClip = pClip;
    // This comes last, so that a test can override whatever was set above, the clip included.
    if (adjust)
        adjust(record);
    EXPECT_EQ(pdl.EmitTextOut(Context, &record), expected);
}

FillOptionBits SavedJob::NonZero()
{
    auto options = FillOptionBits();
    options.bNonZero = 1;
    return options;
}

Picture SavedJob::Cell(uint16_t nBitCount, const std::vector<ColorRef>& palette, uint8_t firstByte)
{
    Picture picture = Picture::Blank(8, 8, nBitCount, palette);
    // At one bit per pixel, 0x0F gives the first four pixels of this row colour 0 and the next
    // four colour 1.
    picture.bits[0] = firstByte;
    return picture;
}

} // namespace dodezo::test
