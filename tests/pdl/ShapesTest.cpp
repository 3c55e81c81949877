/*
 * Prints small jobs of fills, strokes, lines and clips, and compares the PDF operators that come
 * out. Most tests use Operators, which gives the page on one line without its opening matrix,
 * while Content is used where the exact bytes or an empty page matter. Each call to either prints
 * a job of its own, so the colours, pens and clips that the driver remembers start afresh. Within
 * one job they carry over, and many expected strings depend on what is left out because it is
 * already in force.
 */
#include "pdl/SavedJob.h"

namespace dodezo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using ShapesTest = SavedJob;

// What a black, solid pen of width 1 writes as the first stroke of a page.
const std::string RoundPen = "0 0 0 RG [] 0 d 1 J 1 j 1 w ";
// PS_NULL in GDI, the style of a pen that draws nothing.
constexpr uint32_t NullPen = 5;

Brush HollowBrush()
{
    Brush brush;
    brush.description.kind = BrushKind::Hollow;
    return brush;
}

TEST_F(ShapesTest, OperatorsHaveTheirExactBytesAndAreNotRepeated)
{
    // The second curve has its last control point on its end point, (9, 9), which lets it be
    // written with the shorter `y` operator.
    triangle.CurveTo({1, 2}, {3, 4}, {5, 6}).CurveTo({7, 8}, {9, 9}, {9, 9});
    const std::string path = "0 0 m 9 0 l 0 9 l h\n1 2 3 4 5 6 c\n7 8 9 9 y\n";
    const PlainPdf pdf = Print([&] {
        Stroke(Pen(MakeColor(153, 102, 51), 4));
        Stroke(Pen(MakeColor(153, 102, 51), 4));
        FillRect(Brush(MakeColor(153, 102, 51)));
    });
    // The second stroke repeats only its path, because colour, dash, cap, join and width are still
    // in force. The colour is 153/255, 102/255 and 51/255, with two decimals for the stroke and
    // one for the fill.
    EXPECT_EQ(pdf.Content(), "0.12 0 0 -0.12 0 842 cm\n0.60 0.40 0.20 RG\n[] 0 d \n1 J \n1 j \n4 w \n" + path + "S\n" +
                                 path + "S\n0.6 0.4 0.2 rg\n1 2 3 4 re f\n");
}

TEST_F(ShapesTest, GrayOutputWeighsTheComponents)
{
    module.dwSaveOptions.bSaveGray = 1;
    const std::string operators = Operators([&] {
        FillRect(Brush(White));
        Stroke(Pen(Red));
    });
    // White has the full sum of the weights, 1. Pure red keeps only its own share, 0.3.
    EXPECT_THAT(operators, StartsWith("1 g 1 2 3 4 re f 0.3 G "));
}

TEST_F(ShapesTest, PenStylesBecomeDashesCapsJoinsAndWidths)
{
    struct Case {
        uint32_t dwStyle;
        uint32_t nWidth;
        std::vector<uint32_t> dashes;
        std::string operators;
    };
    // The styles are those of GDI. In 0x1101 the 1 is a dash, 0x100 a square cap and 0x1000 a
    // bevel join, giving "2 J 2 j"; 0x2202 is a dot with flat cap and mitre join. Width 0 becomes
    // 1, and so does 65531, while 65530 is kept. Style 7 brings its own dashes: each is multiplied
    // by 24, so {1, 0, 3} gives 24 0 72, an array of zeros means solid, and a product that is too
    // large stops at 2147483647. With the geometric bit, 0x10000, the lengths are used as they
    // are.
    const Case cases[] = {
        {0x1101, 0, {}, "[75 50] 0 d 2 J 2 j 1 w"},
        {0x2202, 65530, {}, "[10 50] 0 d 0 J 0 j 65530 w"},
        {3, 65531, {}, "[75 50 10 50] 0 d 1 J 1 j 1 w"},
        {4, 2, {}, "[75 50 10 50 10 50] 0 d 1 J 1 j 2 w"},
        {6, 2, {1}, "[] 0 d 1 J 1 j 2 w"},
        {7, 2, {1, 0, 3}, "[24 0 72 ] 0 d 1 J 1 j 2 w"},
        {7, 2, {0, 0}, "[] 0 d 1 J 1 j 2 w"},
        {7, 2, {UINT32_MAX}, "[2147483647 ] 0 d 1 J 1 j 2 w"},
        {0x10007, 2, std::vector<uint32_t>(8, 1000), "[1000 1000 1000 1000 1000 1000 1000 1000 ] 0 d 1 J 1 j 2 w"},
    };
    for (const Case& c : cases) {
        Pen pen(Black, c.nWidth, c.dwStyle);
        pen.dashes = c.dashes;
        EXPECT_EQ(Operators([&] { Stroke(pen); }), "0 0 0 RG " + c.operators + ' ' + Triangle + " S");
    }
}

TEST_F(ShapesTest, WhatCannotBeSeenOpensNoContent)
{
    Brush hollow = HollowBrush();
    Clip farAway({{100, 100, 200, 200}});
    const PlainPdf pdf = Print([&] {
        FillRect(hollow);
        Fill(hollow);
        Fill(Red, Mix::Nop);
        Stroke(Pen(), Mix::Nop);
        Stroke(Pen(Red, 1, NullPen));
        Stroke(Pen(White, 0));
        // The triangle ends at 9 in both directions and this clip begins at 100, so they cannot
        // meet.
        pClip = &farAway;
        Fill(Red);
    });
    // Even the matrix that opens a page is absent, so it has to wait for the first visible mark.
    EXPECT_EQ(pdf.Content(), "");
}

TEST_F(ShapesTest, ALineIsThinAndSolidAndItsPathIsAlwaysEnded)
{
    const std::string thinPen = "0 0 0 RG 0 J 0 j 1 w ";
    EXPECT_EQ(Operators([&] { Line({{1, 2}, {3, 4}, {5, 6}}); }), thinPen + "1 2 m 3 4 l 5 6 l S");
    // A single point gives nothing to stroke, but the path that `m` began must still be ended,
    // here with `n`.
    EXPECT_EQ(Operators([&] { Line({{1, 2}}); }), thinPen + "1 2 m n");

    // The dash is inherited through the clip's save, and comes back with its restore.
    Clip clip({{0, 0, 5, 5}});
    const std::string operators = Operators([&] {
        Stroke(Pen(Black, 1, 1));
        pClip = &clip;
        Line({{1, 2}, {3, 4}});
        pClip = nullptr;
        Line({{1, 2}, {3, 4}});
    });
    // Inside the save the colour and width are written again although they have not changed. After
    // Q they are not, since the first stroke left black and width 1 at the outer level.
    EXPECT_THAT(operators, EndsWith("W* n 0 0 0 RG [] 0 d 0 J 0 j 1 w 1 2 m 3 4 l S Q [] 0 d 0 J 0 j 1 2 m 3 4 l S"));
}

TEST_F(ShapesTest, RectanglesKeepThirtyTwoBitsAndAreNeverEmpty)
{
    // A side that is zero or negative becomes 1. The last width would be 4294967295 and stops at
    // 2147483647, so the subtraction must not wrap.
    const std::pair<Rect, std::string> cases[] = {
        {{5, 6, 5, 2}, "5 6 1 1"},
        {{40000, 100, 90000, 40000}, "40000 100 50000 39900"},
        {{INT32_MIN, INT32_MAX, INT32_MAX, INT32_MIN}, "-2147483648 2147483647 2147483647 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Operators([&] { FillRect(Brush(Red), c.first); }), "1 0 0 rg " + c.second + " re f");
}

TEST_F(ShapesTest, NothingIsPaintedWithThePaintOfTheCallBefore)
{
    // Neighbouring calls use different paint, so a colour or pattern wrongly taken as still in
    // force would show up as a missing operator.
    Pen patterned(Green);
    patterned.brush = Brush(Cell(1, {Red, White}));
    const std::string operators = Operators([&] {
        FillRect(Brush(Red));
        FillRect(Brush(Hatch::Cross, White));
        FillRect(Brush(Cell(24)));
        FillRect(Brush(White));
        Stroke(Pen());
        Stroke(patterned);
        // Without its pattern the brush cannot be used, and the stroke falls back on the pen's own
        // green.
        patterned.brush->pattern.reset();
        Stroke(patterned);
    });
    EXPECT_EQ(operators,
              "1 0 0 rg 1 2 3 4 re f 1 1 1 rg 1 2 3 4 re f /Pattern cs /P1 scn 1 2 3 4 re f 1 1 1 rg 1 2 3 4 re f " +
                  RoundPen + Triangle + " S /Pattern CS /P2 SCN " + Triangle + " S 0 1 0 RG " + Triangle + " S");
}

TEST_F(ShapesTest, StrokeAndFillPaintsTheHalvesThatExist)
{
    Brush red(Red);
    Brush hollow = HollowBrush();
    Pen pen;
    Pen nullPen(Black, 1, NullPen);
    // A null pointer, a hollow brush and a null pen each take away their half. With no option set
    // the fill is even-odd, hence `b*` and `f*`. A stroke left on its own closes the path once
    // more, so `h` appears twice.
    const std::tuple<Brush*, Pen*, std::string> cases[] = {
        {&red, &pen, RoundPen + "1 0 0 rg " + Triangle + " b*"}, {&red, nullptr, "1 0 0 rg " + Triangle + " f*"},
        {&red, &nullPen, "1 0 0 rg " + Triangle + " f*"},        {nullptr, &pen, RoundPen + Triangle + " h S"},
        {&hollow, &pen, RoundPen + Triangle + " h S"},           {&hollow, &nullPen, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Operators([&] { StrokeAndFill(get<0>(c), get<1>(c), FillOptionBits()); }), get<2>(c));
}

TEST_F(ShapesTest, PathRecordsThatMakeNoSenseAreLeftOut)
{
    auto bezier = PathFlagBits();
    bezier.bBezier = 1;
    auto arc = PathFlagBits();
    arc.bArc = 1;
    auto begin = PathFlagBits();
    begin.bBeginFigure = begin.bCloseFigure = 1;
    const Point points[] = {{1, 1}, {2, 2}};

    triangle = Path();
    // The colour is already out when the path turns out to be empty, but no painting operator may
    // follow it.
    EXPECT_EQ(Operators([&] { Fill(Red); }), "1 0 0 rg");
    // The first record has no points, two points are too few for a cubic curve, and the arc is
    // skipped. Only the plain record is left, and it still opens its figure with `m`.
    triangle.AddRecord(begin, {}).AddRecord(PathFlagBits(), points).AddRecord(bezier, points).AddRecord(arc, points);
    EXPECT_EQ(Operators([&] { Fill(Red); }), "1 0 0 rg 1 1 m 2 2 l f");
}

TEST_F(ShapesTest, EachClipHasASaveLevelThatTheNextCallDrops)
{
    Clip region({{0, 0, 2, 2}, {4, 4, 6, 6}});
    Clip shape(triangle);
    const std::string operators = Operators([&] {
        for (CApiObjClip* pNext : std::initializer_list<CApiObjClip*>{nullptr, &region, nullptr, &shape}) {
            pClip = pNext;
            FillRect(Brush(Red));
        }
    });
    // The colour is set again inside each save but not after a restore, where the red of the outer
    // level is back in force. The last Q comes from the end of the page.
    EXPECT_EQ(operators, "1 0 0 rg 1 2 3 4 re f q 0 0 2 2 re 4 4 2 2 re W* n 1 0 0 rg 1 2 3 4 re f Q 1 2 3 4 re f q " +
                             Triangle + " W* n 1 0 0 rg 1 2 3 4 re f Q");
}

TEST_F(ShapesTest, AnEmptyClipHidesEverythingAndAnUnreadableOneSavesNothing)
{
    for (Clip clip : {Clip(std::vector<Rect>()), Clip({{5, 5, 5, 9}}), Clip(Path())}) {
        pClip = &clip;
        EXPECT_THAT(Operators([&] { FillRect(Brush(Red)); }), StartsWith("q -10000 -10000 0 0 re W* n"));
    }

    Clip unknown({{0, 0, 2, 2}, {4, 4, 6, 6}});
    // The type of a region made of rectangles is 1. With another value the clip is ignored and the
    // fill goes out without a save.
    const_cast<RegionData*>(unknown.GetRegionData())->dwType = 2;
    pClip = &unknown;
    EXPECT_EQ(Operators([&] { FillRect(Brush(Red)); }), "1 0 0 rg 1 2 3 4 re f");
}

TEST_F(ShapesTest, AHatchBecomesAPatternAndABrushWithoutOneFails)
{
    Brush hatch(Hatch::Cross, Red);
    const PlainPdf pdf = Print([&] { Fill(hatch); });
    EXPECT_EQ(pdf.Operators(), "/Pattern cs /P1 scn " + Triangle + " f");
    const int nPattern = pdf.ObjectsWith("/Type/Pattern").at(0);
    // 0.36 is three times the page's scale of 0.12, so one unit of the pattern covers three dots.
    EXPECT_THAT(pdf.Object(nPattern), HasSubstr("/Matrix[0.36 0 0 0.36 0 0]"));
    EXPECT_EQ(pdf.Stream(nPattern), "16.00 0 0 16.00 0 0 cm\n/Im1 Do\n");

    Brush bare(Cell(1));
    bare.pattern.reset();
    expected = Failure;
    const std::string operators = Operators([&] {
        Fill(bare);
        StrokeAndFill(&bare, nullptr);
        Blit(nullptr, Rop3::PatCopy, &bare);
    });
    EXPECT_EQ(operators, "");

    // A pattern fill fails only for a hatch that the host cannot draw.
    auto patternFill = NonZero();
    patternFill.bPatternFill = 1;
    Brush unhatched(Red);
    // The kind says hatch, but the brush was made from a plain colour and has no pattern behind
    // it.
    unhatched.description.kind = BrushKind::Hatch;
    for (const auto& [pBrush, result] : {std::pair{&bare, Success}, std::pair{&unhatched, Failure}}) {
        expected = result;
        EXPECT_EQ(Operators([&] { Fill(*pBrush, Mix::Copy, patternFill); }), "");
    }
}

TEST_F(ShapesTest, APatternFillHonoursItsRuleAndLeavesTheHostsBrushAlone)
{
    Brush brush(Cell(1, {Red, White}));
    auto options = FillOptionBits();
    options.bPatternFill = 1;
    const PlainPdf pdf = Print([&] {
        // Without bNonZero the rule is even-odd. The same brush filled twice gets two patterns, P1
        // and P2.
        Fill(brush, Mix::Copy, options);
        Fill(brush, Mix::Copy, options);
        StrokeAndFill(&brush, nullptr);
        Blit(nullptr, Rop3::PatCopy, &brush);
    });

    EXPECT_THAT(pdf.Operators(), StartsWith("/Pattern cs /P1 scn " + Triangle + " f* /Pattern cs /P2 scn"));
    EXPECT_EQ(Occurrences(pdf.bytes, "0.00 0.00 1.00 rg\n/Im"), 2);
    const std::vector<int> opaque = pdf.ObjectsWith("/Indexed");
    EXPECT_EQ(opaque.size(), 2);
    // The length is given because the table begins with zero bytes, which would otherwise end the
    // string.
    for (const int nImage : opaque)
        EXPECT_EQ(pdf.Stream(pdf.Reference(nImage, "/DeviceRGB 1 ")), std::string("\0\0\xFF\xFF\xFF\xFF", 6));
    EXPECT_EQ(brush.pattern->colorTable[0].Color(), Red);
}

} // namespace
} // namespace dodezo::test
