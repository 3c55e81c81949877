/*
 * Prints short text runs and checks the text operators, the fonts in the file, and the cases where
 * glyphs go out as shapes instead. The fixture's font has size 100 and its runs start at (100,
 * 200) with 50 dots between characters, so an ordinary step is written as 0.50. Tests change
 * `font` and `host` between jobs, and such changes stay for the rest of the test, which makes the
 * order of the steps matter. The helpers at the top build glyph outlines, both as paths and in the
 * native TrueType form.
 */
#include "pdl/SavedJob.h"

#include <sstream>

namespace dodezo::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class Outline final : public CApiGlyphOutline {
public:
    explicit Outline(Path path) : m_path(std::move(path)) {}
    // There are no metrics to give, so a caller has to manage with the records alone.
    const GlyphBox* GetMetrics(bool) override { return nullptr; }
    const PathPointRecord* GetRecords() override { return m_path.GetRecords(); }

private:
    Path m_path;
};

struct Curve {
    // A plain number, so that a test can also store a kind that does not exist.
    uint16_t wKind;
    std::vector<Point> points;
};

// One polygon in the native form, starting at (1, 1).
Bytes NativeOutline(const std::vector<Curve>& curves)
{
    // Each x gets a fraction of one half and each y none, which shows what becomes of fractions: x
    // = 1 is stored as 1.5, and is drawn 1 dot from the origin.
    const auto fixed = [](Point point) {
        return FixedPoint{{0x8000, static_cast<int16_t>(point.x)}, {0, static_cast<int16_t>(point.y)}};
    };
    Bytes bytes(sizeof(OutlinePolygon));
    const auto append = [&](ByteView piece) { bytes.insert(bytes.end(), piece.begin(), piece.end()); };
    for (const Curve& curve : curves) {
        append(BytesOf(OutlineCurve{curve.wKind, static_cast<uint16_t>(curve.points.size())}));
        for (const Point point : curve.points)
            append(BytesOf(fixed(point)));
    }
    // The header holds the size of the whole polygon, so it can only be filled in once the curves
    // are there. 24 is TT_POLYGON_TYPE.
    const OutlinePolygon head = {static_cast<uint32_t>(bytes.size()), 24, fixed({1, 1})};
    std::ranges::copy(BytesOf(head), bytes.begin());
    return bytes;
}

void Halftone(TextRecord& record)
{
    record.mix = Rop3::DPSoa;
}

using TextTest = SavedJob;

TEST_F(TextTest, RunsShareATextObjectUntilSomethingElseIsDrawn)
{
    const PlainPdf pdf = Print([&] {
        Text(u"AB");
        Text(u"C");
        FillRect(Brush(Black));
        Text(u"A");
    });
    const std::string matrix = "100 0 0 -100 100 200 Tm\n";
    // "C" needs a matrix of its own but neither a new text object nor a new font or colour. The
    // rectangle forces ET, and after it the font is named again while the black, shared by text
    // and rectangle, is not.
    EXPECT_THAT(pdf.Content(),
                EndsWith("cm\nBT\n/TT1 1 Tf\r\n" + matrix + "0 0 0 rg\n<0024>Tj\n0.50 0 Td <0025>Tj\n" + matrix +
                         "<0026>Tj\nET\n1 2 3 4 re f\nBT\n/TT1 1 Tf\r\n" + matrix + "<0024>Tj\nET\n"));
}

TEST_F(TextTest, AFontIsWrittenOnceAndNamedOnEachPageThatUsesIt)
{
    Start();
    for (const char16_t* pszName : {u"One", u"Two", u"One"}) {
        font.name = pszName;
        font.description.flags.bDeviceFont = font.name == u"Two";
        Text(u"A");
        // The last turn opens a fourth page, which stays without text and therefore lists no font.
        StartPage();
    }
    const PlainPdf pdf = End();
    const std::vector<int> resources = pdf.ObjectsWith("/Font<<");
    ASSERT_EQ(resources.size(), 3);
    EXPECT_EQ(pdf.Reference(resources[0], "/TT1 "), pdf.Reference(resources[2], "/TT1 "));
    EXPECT_THAT(pdf.Object(pdf.Reference(resources[1], "/TT2 ")), HasSubstr("/Type/Font"));
    EXPECT_EQ(pdf.ObjectsWith("/FontDescriptor ").size(), 2);
}

TEST_F(TextTest, RoundingDoesNotAddUpAlongALine)
{
    font.description.nSize = 92;
    // 51/92 is 0.5543, but only two decimals are written. Steps of 0.55 would be about 0.34 off
    // after 79 of them, so the error of each step has to be carried into the next.
    std::istringstream tokens(Operators([&] { Text(std::u16string(80, u'0'), {}, 51); }));
    double sum = 0;
    int nSteps = 0;
    // x and y trail two tokens behind, so that at "Td" they hold its operands.
    for (std::string x, y, token; tokens >> token; x = std::exchange(y, token)) {
        if (token == "Td") {
            sum += std::stod(x);
            EXPECT_NEAR(sum, ++nSteps * 51 / 92.0, 0.00501);
        }
    }
    EXPECT_EQ(nSteps, 79);
}

TEST_F(TextTest, DisplacementsAreInTextSpaceAndZeroWhenThereIsNone)
{
    // A quarter turn. The 50 dots to the right become -0.50 along the second text axis, which the
    // matrix multiplies by -100 to give 50 again.
    std::ranges::copy(std::array{0.0F, -1.0F, 1.0F, 0.0F}, font.description.afTransform);
    EXPECT_THAT(Operators([&] { Text(u"AB"); }), HasSubstr("0 -100 -100 0 100 200 Tm 0 0 0 rg <0024>Tj 0 -0.50 Td"));
    // With size zero there is nothing to divide the distance by, so the step is written as 0 0.
    font.description.nSize = 0;
    EXPECT_THAT(Operators([&] { Text(u"AB"); }), HasSubstr("<0024>Tj 0 0 Td <0025>Tj"));
}

TEST_F(TextTest, WithoutEmbeddingALatinRunIsOneWinAnsiString)
{
    module.wPdfFlags.bEmbedFonts = 0;
    host.settings.nCodePage = CodePage::Japanese;
    const PlainPdf pdf = Print([&] { Text(u"(\u00E9)" + std::u16string(900, u'x')); });
    // The brackets are escaped, and the whole run stays in one string in spite of its length and
    // of the Japanese code page.
    EXPECT_THAT(pdf.Operators(), EndsWith("(\\(\xE9\\)" + std::string(900, 'x') + ")Tj ET"));
    EXPECT_THAT(pdf.bytes, Not(HasSubstr("/FontFile")));

    // The first string has a character outside Windows-1252 and the second a control character.
    // Either makes the font composite, and then it is embedded even though embedding is off.
    for (const char16_t* pszText : {u"A\u0100", u"A\t"}) {
        const PlainPdf composite = Print([&] { Text(pszText); });
        EXPECT_THAT(composite.Operators(), HasSubstr("<0024>Tj"));
        EXPECT_THAT(composite.bytes, HasSubstr("/FontFile2"));
    }
}

TEST_F(TextTest, AFontWithoutAProgramStillShowsItsCharacters)
{
    font.bHasData = false;
    // The euro sign is 0x80 in Windows-1252. The kana has no place there and becomes a question
    // mark.
    EXPECT_THAT(Operators([&] { Text(u"A\u20AC\u3042"); }), EndsWith("(A\x80?)Tj ET"));
}

TEST_F(TextTest, OnlyABlankRunFillsItsOpaqueBox)
{
    Brush brush(Red);
    const Rect box = {1, 2, 4, 6};
    const auto opaque = [&](TextRecord& record) {
        record.pOpaqueBrush = &brush;
        record.pOpaqueBox = &box;
    };
    EXPECT_EQ(Operators([&] { Text(u"  "); }), "");
    EXPECT_EQ(Operators([&] { Text(u"  ", opaque); }), "1 0 0 rg 1 2 3 4 re f");
    EXPECT_THAT(Operators([&] { Text(u" A", opaque); }), Not(HasSubstr(" re ")));
}

TEST_F(TextTest, ItalicIsSimulatedByTheAngleUnlessTheFaceHasIt)
{
    // The slant is 0.316 of the size, here 31.6. The angle, in tenths of a degree, decides whether
    // it goes into the third number, the fourth or both. Negative angles are accepted, and 7200,
    // two full turns, gives the same as 0.
    const std::pair<int32_t, std::string> cases[] = {
        {0, "31.6 -100"},      {450, "31.6 -131.6"}, {900, "0 -31.6"},     {1350, "31.6 -131.6"}, {1800, "-31.6 -100"},
        {2250, "-31.6 -68.4"}, {-900, "0 31.6"},     {3150, "31.6 -68.4"}, {7200, "31.6 -100"},
    };
    font.description.flags.bItalic = 1;
    for (const auto& [angle, slant] : cases) {
        font.description.nEscapement = angle;
        EXPECT_THAT(Operators([&] { Text(u"A"); }), HasSubstr("Tf 100 0 " + slant + " 100 200 Tm")) << angle;
    }

    // The italic flag is still set, but these tables belong to a face that is slanted already.
    font.tables = TestFont(std::filesystem::path(FontFile::SerifItalic)).tables;
    EXPECT_THAT(Operators([&] { Text(u"A"); }), HasSubstr("Tf 100 0 0 -100 100 200 Tm"));
}

TEST_F(TextTest, BoldIsSimulatedWithAStrokeThatOwesNothingToAnEarlierPen)
{
    font.description.flags.bBold = 1;
    const auto afterAPen = [&] {
        Stroke(Pen(Red, 40, 1));
        Text(u"A");
    };
    EXPECT_THAT(Operators([&] { Text(u"A"); }), HasSubstr("0 0 0 rg 0 0 0 RG 3 w 2 Tr <"));
    // The pen before was red, dashed and 40 wide, so colour, dash, join and width all have to be
    // set anew.
    EXPECT_THAT(Operators(afterAPen), HasSubstr("0 0 0 RG [] 0 d 0 j 3 w 2 Tr <"));

    // For this name the stroke is not widened. Width 1 is what a page starts with, so it is
    // written only after a pen has changed it.
    font.name = u"Code 39";
    EXPECT_THAT(Operators([&] { Text(u"A"); }), HasSubstr("0 0 0 RG 2 Tr <"));
    EXPECT_THAT(Operators(afterAPen), HasSubstr("0 j 1 w 2 Tr <"));

    font.tables = TestFont(std::filesystem::path(FontFile::SansBold)).tables;
    EXPECT_THAT(Operators([&] { Text(u"A"); }), Not(HasSubstr("Tr")));
}

TEST_F(TextTest, TheRenderModeIsFollowedThroughSavesAndRestores)
{
    Clip clip({{0, 0, 500, 500}});
    const std::string operators = Operators([&] {
        font.description.flags.bBold = 1;
        Text(u"A");
        font.description.flags.bBold = 0;
        pClip = &clip;
        Text(u"B");
        pClip = nullptr;
        Text(u"C");
    });
    // Q brings back mode 2 from the bold run, so "0 Tr" is needed again for the last run. The
    // colour came back as well, but it is still black and is left out.
    EXPECT_THAT(operators,
                EndsWith("ET q 0 0 500 500 re W* n BT /TT2 1 Tf 100 0 0 -100 100 200 Tm 0 0 0 rg 0 Tr <0025>Tj "
                         "ET Q BT /TT2 1 Tf 100 0 0 -100 100 200 Tm 0 Tr <0026>Tj ET"));
}

TEST_F(TextTest, SomeRunsAreDrawnAsOutlines)
{
    Outline outline(triangle);
    // Only "B" has an outline. "A" is passed over without an error, and the shape appears at the
    // second position, x = 150.
    host.glyphOutlines[u'B'] = &outline;
    host.textTransform.fScale = 10;
    const std::string drawn = "0 0 0 rg q 0.63 0 0 0.63 150 200 cm 150 200 m " + Triangle + " f Q";
    const auto withoutGlyphs = [](TextRecord& record) { record.pGlyphs = nullptr; };

    EXPECT_EQ(Operators([&] { Text(u"AB", withoutGlyphs); }), drawn);
    font.description.bCharSet = 128;
    // These runs do have glyphs. The character set together with either name is what turns them
    // into outlines.
    for (const char16_t* pszFace : {u"@Mincho", u"\uFF24\uFF26 Gothic W5"}) {
        font.name = pszFace;
        EXPECT_EQ(Operators([&] { Text(u"AB"); }), drawn);
    }

    host.bHasTextTransform = false;
    EXPECT_THAT(Operators([&] { Text(u"AB"); }), StartsWith("BT"));
    // A run with glyphs can fall back on ordinary text, but without glyphs there is no other way
    // to draw it, so the call fails and the page stays empty.
    expected = Failure;
    EXPECT_EQ(Operators([&] { Text(u"AB", withoutGlyphs); }), "");

    expected = Success;
    font.description.flags.bGlyphIndices = 1;
    // With this flag the characters themselves are glyph numbers, so "A" is 0041 and not 0024.
    EXPECT_THAT(Operators([&] { Text(u"A", withoutGlyphs); }), HasSubstr("<0041>Tj"));
}

TEST_F(TextTest, HalftoneTextIsItsOutlinesFilledWithACheckerboard)
{
    font.description.flags.bBold = 1;
    // Heights count upwards, so (5, 1) lands at (105, 199). The first quadratic ends midway
    // between its control points (-2, 4) and (-5, 7), at (-3, 5), which is (97, 195). Kind 9 is
    // skipped, and the cubic after it is kept.
    font.outlines[u'A'] = NativeOutline({
        {OutlineCurve::Lines, {{5, 1}}},
        {OutlineCurve::Quadratic, {{-2, 4}, {-5, 7}, {9, 9}}},
        {9, {{7, 7}}},
        {OutlineCurve::Cubic, {{1, 2}, {3, 4}, {5, 6}}},
    });
    // A quadratic needs two points. With one, the rest of this glyph is given up, the line after
    // it included, and the figure is not closed.
    font.outlines[u'B'] = NativeOutline({{OutlineCurve::Quadratic, {{2, 2}}}, {OutlineCurve::Lines, {{5, 1}}}});
    font.outlines[u'C'] = NativeOutline({{OutlineCurve::Lines, {{5, 1}}}});
    // The polygon now claims one byte more than there is, so only the move to the glyph's origin
    // is written.
    font.outlines[u'C'].pop_back();

    const PlainPdf pdf = Print([&] { Text(u"ABC", Halftone); });
    EXPECT_EQ(pdf.Operators(), "/Pattern cs /P1 scn 100 200 m 101 199 m 105 199 l 105 199 98 196 97 195 c "
                               "97 195 95 193 109 191 c 101 198 103 196 105 194 c h 150 200 m 151 199 m 200 200 m f");
    EXPECT_EQ(pdf.Stream(pdf.ObjectsWith("/Type/Pattern").at(0)), "8.00 0 0 8.00 0 0 cm\n0.00 0.00 0.00 rg\n/Im1 Do\n");
    // The outlines are filled without the stroke that simulates bold, yet the flag in the host's
    // font must still be set afterwards.
    EXPECT_TRUE(font.description.flags.bBold);
}

TEST_F(TextTest, HalftoneTextOutsideItsBoundsIsDroppedAndWithoutOutlinesIsOrdinary)
{
    const auto outside = [](TextRecord& record) {
        Halftone(record);
        // The glyphs start at 100 and 150, both to the left of these bounds.
        record.bounds.left = 151;
        record.nTested = 99;
    };
    EXPECT_EQ(Operators([&] { Text(u"AB", outside); }), "");
    EXPECT_THAT(Operators([&] { Text(u"AB", Halftone); }), StartsWith("BT"));

    font.outlines[u'A'] = NativeOutline({});
    font.description.flags.bTrueType = 0;
    EXPECT_THAT(Operators([&] { Text(u"AB", Halftone); }), StartsWith("BT"));
}

} // namespace
} // namespace dodezo::test
