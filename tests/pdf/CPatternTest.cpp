// Patterns, and the other small resources of a page.

#include "pdf/CPattern.h"

#include "pdf/CExtGState.h"
#include "pdf/Document.h"
#include "pdf/Pictures.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

// The stencil, 8 by 4 pixels, lends a pattern the size of its cell and the name Im1. It has no
// writer, since it is not written itself.
class CPatternTest : public testing::Test {
protected:
    CPatternTest()
    {
        stencil.SetResourceId(1);
        stencil.SetImageOptions({.bStencil = true});
        EXPECT_NE(stencil.SetImage(ViewOf(Picture::Blank(8, -4, 1)), true), ProcSet::None);
    }

    // Builds a coloured cell in memory and returns its drawing operators, for which the pattern
    // needs no writer.
    std::string Cell(ColorRef color, bool bGray)
    {
        CPattern pattern;
        pattern.SetGrayMode(bGray);
        pattern.BuildContent(stencil, true, color);
        return std::string(AsText(pattern.Data().View()));
    }

    Output output;
    CImage stencil;
};

TEST_F(CPatternTest, WritesItselfAndItsResources)
{
    CPattern pattern(&output.writer, 9);
    pattern.CreateResource(10);
    pattern.SetMatrix({0.36F, 0, 0, 2, 0, 1});
    EXPECT_EQ(output.BytesOf(pattern), "") << "it has no cell yet";

    // An uncoloured cell writes no colour, whichever is passed: with PaintType 2 it is given where
    // the pattern is used.
    pattern.BuildContent(stencil, false, White);
    // The 1 has to be the stencil's resource number, because the cell draws /Im1.
    pattern.AddImageResource(1, 11);
    EXPECT_EQ(output.BytesOf(pattern),
              "9 0 obj\r<</PaintType 2/Matrix[0.36 0 0 2.00 0 1]/PatternType 1 /TilingType 1 /BBox [0 0 8 4]"
              "/XStep 8.00 /YStep 4.00 /Resources 10 0 R/Type/Pattern/Length 29>>stream\r\n"
              "8.00 0 0 4.00 0 0 cm\n/Im1 Do\nendstream\rendobj\r");
    pattern.WritePatternResInfo();
    EXPECT_EQ(output.Take(), "10 0 obj\r<</XObject<</Im1 11 0 R>>/ProcSet[/PDF]>>\rendobj\r");
}

TEST_F(CPatternTest, AColoredStencilSetsItsColor)
{
    // Levels run from 0 to 1, so 102 / 255 is 0.40. Gray mode writes a single level with another
    // operator.
    EXPECT_EQ(Cell(MakeColor(255, 102, 0), false), "8.00 0 0 4.00 0 0 cm\n1.00 0.40 0.00 rg\n/Im1 Do\n");
    EXPECT_THAT(Cell(MakeColor(0, 255, 0), true), testing::HasSubstr("\n0.59 g\n"));
    EXPECT_EQ(ColorLevels::Of(White).Gray(), 1.0F);
}

TEST(CColorSpace, IsThePatternSpace)
{
    Output output;
    // The byte before the object makes its offset 1, which can be told from the 0 of an object
    // that was not written.
    output.writer.WriteString("%");
    CColorSpace space(&output.writer, 12);
    EXPECT_EQ(space.WriteObjectInfo(), 1U);
    EXPECT_EQ(output.Take(), "%12 0 obj\n[/Pattern/DeviceRGB]\nendobj\n");
}

TEST(CExtGState, WritesBothAlphas)
{
    Output output;
    CExtGState state(&output.writer, 7);
    // Alphas count in thousandths, and 333 is rounded to 0.33. CA is for strokes, ca for fills.
    state.SetAlpha({.dwFillAlpha = 1000, .dwStrokeAlpha = 333});
    EXPECT_EQ(output.BytesOf(state), "7 0 obj\r<</CA 0.33/ca 1.00/Type/ExtGState>>\rendobj\r");
}

} // namespace
} // namespace dodezo::test
