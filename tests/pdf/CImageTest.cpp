/*
 * Feeds small hand-made bitmaps to CImage and compares the samples, the procedure set, the
 * dictionary and the colour table that come out. Options and gray mode are set first, since
 * SetImage() converts at once and returns the procedure set, or None when it refuses the bitmap.
 * Tests of samples need no writer and read the data in memory; tests of written bytes use the
 * writer of an Output. A colour table is an object of its own and gets its number before the image
 * is written, because the image's dictionary refers to it.
 */
#include "pdf/CImage.h"

#include "pdf/Document.h"
#include "pdf/Pictures.h"
#include "pdf/Pixels.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A ColorRef has red in its lowest byte, so this one comes out as the samples 255, 0, 0.
constexpr ColorRef Red = 0x0000FF;
constexpr ColorRef Gray = 0x808080;

// Rows are listed as they lie in memory, the bottom one first. Nine pixels of one bit need two
// bytes: 0x80, 0x80 sets the first pixel and the ninth.
const Picture Mono = MakePicture(9, 1, {{0x80, 0x80}, {0x01, 0x00}}, {Black, White});
const Picture Indexed = MakePicture(3, 8, {{0, 1, 2}}, {Gray, Red, White});
// Pixels of 24 bits are stored as blue, green, red: 1, 2, 3 has red 3, and the last pixel is red
// 200.
const Picture TrueColor = MakePicture(2, 24, {{1, 2, 3, 255, 255, 255}, {1, 1, 1, 0, 0, 200}});

// Copies the samples as they stand in memory. The tests call it without writing the image, so no
// filter has changed them yet.
Bytes Samples(const CImage& image)
{
    return {image.Data().View().begin(), image.Data().View().end()};
}

TEST(CImage, ConvertsEveryDepth)
{
    // In the 16-bit case 0x4210 has 16 of 31 in each field, and 16 * 255 / 31 is cut to 131. In
    // the 5-6-5 case 0x0FE0 holds 1, 63 and 0, hence 8, 255, 0. A white mask sets the bit of a
    // white pixel, so index 2 of Indexed gives 0x20; with no white in the palette the pixel of
    // entry 0 is set, as 0x80 shows.
    const struct {
        const char* pszName;
        Picture picture;
        // An ORed colour changes pixels of 24 bits but not those of 32: red 3 becomes 3 | 0x80,
        // which is 131, in the one case and stays 3 in the other.
        ImageOptions options;
        bool bGray;
        Bytes samples;
        ProcSet procSet;
        // Does not follow from procSet: 16-bit pixels give RGB samples, but with three equal
        // channels each they count as colourless. One unequal pixel at the very end is enough for
        // true.
        bool bHasColor;
    } cases[] = {
        {"1 bit", Mono, {}, false, {0x80, 0x80, 0x01, 0x00}, ProcSet::ImageI, false},
        {"1 bit, top-down", TopDown(Mono), {}, false, {0x01, 0x00, 0x80, 0x80}, ProcSet::ImageI, false},
        {"4 bits without a palette",
         MakePicture(3, 4, {{0x12, 0x30}}),
         {},
         false,
         {0x12, 0x30},
         ProcSet::ImageB,
         false},
        {"8 bits", Indexed, {}, false, {0, 1, 2}, ProcSet::ImageI, true},
        {"8 bits, gray", Indexed, {}, true, {0, 1, 2}, ProcSet::ImageI, false},
        {"16 bits",
         MakePicture(2, 16, {{0xFF, 0x7F, 0x10, 0x42}}),
         {},
         false,
         {255, 255, 255, 131, 131, 131},
         ProcSet::ImageC,
         false},
        {"16 bits, gray", MakePicture(1, 16, {{0x00, 0x7C}}), {}, true, {76}, ProcSet::ImageB, false},
        {"5-6-5",
         WithMasks(MakePicture(1, 16, {{0xE0, 0x0F}}), 0xF800, 0x07E0, 0x001F),
         {},
         false,
         {8, 255, 0},
         ProcSet::ImageC,
         true},
        {"24 bits", TrueColor, {}, false, {3, 2, 1, 255, 255, 255, 1, 1, 1, 200, 0, 0}, ProcSet::ImageC, true},
        {"24 bits, top-down and gray", TopDown(TrueColor), {}, true, {1, 60, 2, 255}, ProcSet::ImageB, false},
        {"colour in the last pixel",
         MakePicture(1, 24, {{7, 7, 7}, {7, 7, 8}}),
         {},
         false,
         {7, 7, 7, 8, 7, 7},
         ProcSet::ImageC,
         true},
        {"only the ORed colour counts",
         MakePicture(2, 24, {{1, 2, 3, 0, 0, 0}}),
         {.dwOrColor = Gray},
         false,
         {131, 130, 129, 128, 128, 128},
         ProcSet::ImageC,
         false},
        {"32 bits are not ORed",
         MakePicture(2, 32, {{1, 2, 3, 9, 4, 5, 6, 9}}),
         {.dwOrColor = Gray},
         false,
         {3, 2, 1, 6, 5, 4},
         ProcSet::ImageC,
         true},
        {"wide and empty fields",
         WithMasks(MakePicture(1, 32, {{0xFF, 0x03, 0, 0x80}}), 0x3FF, 0, 0xFFFFFFFF),
         {},
         false,
         {255, 0, 128},
         ProcSet::ImageC,
         true},
        {"white of 24 bits",
         TopDown(TrueColor),
         {.bStencil = true, .bWhiteMask = true},
         false,
         {0x00, 0x40},
         ProcSet::ImageI,
         false},
        {"white of 8 bits", Indexed, {.bStencil = true, .bWhiteMask = true}, false, {0x20}, ProcSet::ImageI, false},
        {"no white",
         MakePicture(2, 8, {{0, 1}}, {Gray, Red}),
         {.bWhiteMask = true},
         false,
         {0x80},
         ProcSet::ImageI,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        CImage image;
        image.SetImageOptions(c.options);
        image.SetGrayMode(c.bGray);
        EXPECT_EQ(image.SetImage(ViewOf(c.picture), false), c.procSet);
        EXPECT_EQ(Samples(image), c.samples);
        EXPECT_EQ(image.HasColor(), c.bHasColor);
    }
}

// The second argument of SetImage() asks for the top row first. Both bitmaps store their bottom
// row first, so their rows come out swapped.
TEST(CImage, CanStartWithTheTopRow)
{
    CImage mono;
    ASSERT_NE(mono.SetImage(ViewOf(Mono), true), ProcSet::None);
    EXPECT_THAT(Samples(mono), ElementsAre(0x01, 0x00, 0x80, 0x80));

    CImage deep;
    ASSERT_NE(deep.SetImage(ViewOf(MakePicture(1, 8, {{1}, {2}})), true), ProcSet::None);
    EXPECT_THAT(Samples(deep), ElementsAre(2, 1));
}

TEST(CImage, FindsWhiteInTheLastOfAllEntries)
{
    std::vector<ColorRef> palette(256, Black);
    palette.back() = White;
    Picture picture = MakePicture(2, 8, {{0, 255}}, palette);
    // A count of zero stands for all 256 entries of eight bits. Taken literally, it would hide the
    // white entry 255, and the second pixel's bit, 0x40, would not be set.
    picture.header.biClrUsed = 0;

    CImage image;
    image.SetImageOptions({.bStencil = true, .bWhiteMask = true});
    ASSERT_NE(image.SetImage(ViewOf(picture), false), ProcSet::None);
    EXPECT_THAT(Samples(image), ElementsAre(0x40));
}

TEST(CImage, RefusesWhatCannotBeAnImage)
{
    // Changes one thing in a view of a good bitmap and expects both signs of a refusal: SetImage()
    // returns None, and writing the image afterwards yields no bytes. The pictures are const and
    // shared by the tests, so the change is made to the view.
    const auto refuses = [](const Picture& picture, void (*spoil)(BitmapView&), ImageOptions options = {}) {
        BitmapView view = ViewOf(picture);
        spoil(view);
        Output output;
        CImage image(&output.writer, 1);
        image.SetImageOptions(options);
        return image.SetImage(view, false) == ProcSet::None && output.BytesOf(image).empty();
    };
    EXPECT_TRUE(refuses(Mono, [](BitmapView& view) { view.pBits = nullptr; }));
    EXPECT_TRUE(refuses(Mono, [](BitmapView& view) { view.header.biWidth = -9; }));
    EXPECT_TRUE(refuses(Mono, [](BitmapView& view) { view.header.biHeight = 0; }));
    // This value has no positive counterpart in 32 bits, so the height of a top-down bitmap cannot
    // be got by negating it.
    EXPECT_TRUE(refuses(Mono, [](BitmapView& view) { view.header.biHeight = INT32_MIN; }));
    EXPECT_TRUE(refuses(Mono, [](BitmapView& view) { view.header.biBitCount = 3; }));
    EXPECT_TRUE(refuses(Indexed, [](BitmapView& view) { view.header.biCompression = Compression{1}; }));
    // 65536 * 65536 is 2^32, which a 32-bit product would turn into 0.
    EXPECT_TRUE(refuses(TrueColor, [](BitmapView& view) { view.header.biWidth = view.header.biHeight = 65536; }));
    // Pixels of 24 bits make a stencil when the white mask is asked for too, as in the conversion
    // test, but not by themselves.
    EXPECT_TRUE(refuses(TrueColor, [](BitmapView&) {}, {.bStencil = true}));
    EXPECT_TRUE(
        refuses(Indexed, [](BitmapView& view) { view.pColorTable = nullptr; }, {.bStencil = true, .bWhiteMask = true}));

    // The pixels would fit into 4 GB, but their samples not.
    EXPECT_TRUE(refuses(TrueColor, [](BitmapView& view) {
        // 40000 * 40000 pixels take 3.2 billion bytes at 16 bits, but 4.8 billion as three samples
        // each, which is more than 2^32.
        view.header.biBitCount = 16;
        view.header.biWidth = view.header.biHeight = 40000;
    }));
}

TEST(CImage, WritesItsDictionary)
{
    // Filters are named in the order of decoding: the samples were run-length encoded first and
    // deflated after that.
    const std::string lossless = "/Filter[/FlateDecode/RunLengthDecode]";
    const Picture bare = MakePicture(1, 1, {{0}});
    // The colour key is the highest index of the depth, [1 1] for one bit and [255 255] for eight;
    // a mask reference replaces it when both options are set. A stencil gets neither colour space
    // nor mask. The pair for Decode is repeated for each channel, three times for RGB. Colour of
    // 24 or 32 bits goes to JPEG, while gray samples, 16-bit pixels and a 32-bit bitmap with a
    // palette are compressed without loss.
    const struct {
        Picture picture;
        ImageOptions options;
        bool bGray;
        std::string entries;
    } cases[] = {
        {Mono,
         {.bColorKey = true},
         false,
         lossless +
             "/BitsPerComponent 1/ColorSpace[/Indexed/DeviceRGB 1 12 0 R]/Mask[1 1]/Width 9/Height 2/Type/XObject>>"},
        {Mono,
         {.bDecode = true, .bStencil = true, .bMaskRef = true, .adwDecode = {1, 0}},
         false,
         lossless + "/ImageMask true/Decode[1 0]/Width"},
        {bare, {.bDecode = true, .adwDecode = {0, 1}}, false, "/ColorSpace/DeviceGray/Decode[0 1]/Width"},
        {Indexed, {.bColorKey = true}, true, "/ColorSpace[/Indexed/DeviceGray 255 12 0 R]/Mask[255 255]/Width"},
        {Indexed, {.bColorKey = true, .bMaskRef = true}, false, "0 R]/Mask 5 0 R/Width"},
        {TrueColor,
         {.bDecode = true, .adwDecode = {1, 0}},
         false,
         "/Filter/DCTDecode/BitsPerComponent 8/ColorSpace/DeviceRGB/Decode[1 0 1 0 1 0]/Width"},
        {TrueColor, {}, true, lossless + "/BitsPerComponent 8/ColorSpace/DeviceGray/Width"},
        {MakePicture(1, 16, {{0, 0}}), {}, false, "/Filter/FlateDecode/BitsPerComponent 8/ColorSpace/DeviceRGB/"},
        {MakePicture(1, 32, {{0}}), {}, false, "/Filter/DCTDecode/"},
        {MakePicture(1, 32, {{0}}, {Red}), {}, false, "/Filter/FlateDecode/BitsPerComponent 8/ColorSpace/DeviceRGB/"},
    };
    for (const auto& c : cases) {
        Output output;
        // Without an encoder a JPEG image falls back to Flate, and the cases expecting DCTDecode
        // could not be told from the others.
        output.host.renderer.jpegEncoder = [](ByteView) { return Bytes{0xFF, 0xD8}; };
        CImage image(&output.writer, 7);
        image.SetMaskNumber(5);
        image.SetImageOptions(c.options);
        image.SetGrayMode(c.bGray);
        ASSERT_NE(image.SetImage(ViewOf(c.picture), false), ProcSet::None);
        if (image.HasColorTable())
            image.CreateColorTable(12);

        const std::string object = output.BytesOf(image);
        EXPECT_THAT(object, testing::StartsWith("7 0 obj\r<</Subtype/Image/Length "));
        EXPECT_THAT(object, HasSubstr(c.entries));
    }
}

// Two bits address four entries, so a palette of two is filled up with black: 4 * 3 bytes in RGB,
// 4 * 1 in gray, where red becomes 0x4C.
TEST(CImage, FillsUpAShortPalette)
{
    const auto paletteOf = [](bool bGray) {
        Output output;
        CImage image(&output.writer, 1);
        image.SetGrayMode(bGray);
        EXPECT_EQ(image.SetImage(ViewOf(MakePicture(1, 2, {{0}}, {Red, White})), false), ProcSet::ImageI);
        image.CreateColorTable(2);
        image.WriteColorTable();
        return output.Take();
    };
    using namespace std::string_literals;
    // The s suffix keeps the zero bytes; a plain literal would end at the first of them when
    // turned into a string.
    EXPECT_EQ(paletteOf(false),
              "2 0 obj\r<</Length 12>>stream\r\n\xFF\0\0\xFF\xFF\xFF\0\0\0\0\0\0endstream\rendobj\r"s);
    EXPECT_EQ(paletteOf(true), "2 0 obj\r<</Length 4>>stream\r\n\x4C\xFF\0\0endstream\rendobj\r"s);
}

// None of these bitmaps counts as indexed, yet some keep a table. The uncounted one-bit palette
// gives two entries, 6 bytes; the 32-bit bitmap writes the first of its two, 3 bytes. A palette at
// 24 bits and a set of colour masks leave nothing to write.
TEST(CImage, KeepsAPaletteThatItsPixelsDoNotUse)
{
    const auto paletteOf = [](const Picture& picture) {
        Output output;
        CImage image(&output.writer, 1);
        EXPECT_NE(image.SetImage(ViewOf(picture), false), ProcSet::ImageI);
        if (image.HasColorTable()) {
            image.CreateColorTable(2);
            image.WriteColorTable();
        }
        return output.Take();
    };
    Picture uncounted = Mono;
    uncounted.header.biClrUsed = 0;

    EXPECT_THAT(paletteOf(uncounted), HasSubstr("/Length 6>>"));
    EXPECT_THAT(paletteOf(MakePicture(1, 32, {{0}}, {Gray, Red})), HasSubstr("/Length 3>>stream\r\n\x80\x80\x80"));
    EXPECT_EQ(paletteOf(MakePicture(1, 24, {{0}}, {Red})), "");
    EXPECT_EQ(paletteOf(WithMasks(MakePicture(1, 32, {{0}}), 0xFF, 0xFF00, 0xFF0000)), "");
}

// Row 1 is the second one stored. Each pixel yields three equal samples, so two pixels fill the
// six bytes that the caller provides; red 200 becomes 60, 60, 60.
TEST(PixelConverter, GivesGrayAsTriples)
{
    const BitmapView view = ViewOf(TrueColor);
    Bytes rgb(6);
    PixelConverter(view, 0).ConvertToGrayRGB(view.Row(1), rgb);
    EXPECT_THAT(rgb, ElementsAre(1, 1, 1, 60, 60, 60));
}

} // namespace
} // namespace dodezo::test
