/*
 * Prints bitmap transfers and checks which images, masks, clips and patterns they turn into.
 * Applications draw transparent pictures as several raster operations in a row, such as XOR, AND,
 * XOR, so the result of one call depends on those before it, and what the driver remembers must
 * end with the sequence or the page. Most pictures are cells of 8 by 8 pixels sent to `Place`, so
 * an unscaled image has the matrix that Drawn spells out. Images are numbered in the order of
 * writing, masks included, which is why the first visible image is often Im2. The last test crops
 * a HostPicture directly, without a job.
 */
#include "pdl/HostPicture.h"
#include "pdl/SavedJob.h"

namespace dodezo::test {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;

std::string Drawn(int nImage)
{
    return Format("q 8 0 0 8 10 20 cm /Im%d Do Q", nImage);
}

class TransferTest : public SavedJob {
protected:
    static std::vector<int> Images(const PlainPdf& pdf) { return pdf.ObjectsWith("/Subtype/Image"); }

    Bitmap picture{Cell(24)};
    Bitmap mask{Cell(1, {Black, White})};
    // No bitmap has three bits per pixel, so this one has bytes but cannot become an image.
    Bitmap broken{{Cell(3).header, {}, Bytes(64)}};
    Brush red{Red};
    Brush pattern{Cell(1, {Green, White})};
    const std::string clipped = "q " + Triangle + " W n ";
};

TEST_F(TransferTest, AnImageIsReusedOnItsPageOnly)
{
    Start();
    Stretch(picture);
    Blit(&picture, Rop3::SrcCopy);
    StartPage();
    Stretch(picture);
    const PlainPdf pdf = End();
    // The second transfer draws Im1 again without writing another image. The next page counts from
    // Im1 once more and gets its own copy, which makes two images for three calls.
    EXPECT_EQ(pdf.Operators(0), Drawn(1) + ' ' + Drawn(1));
    EXPECT_EQ(pdf.Operators(1), Drawn(1));
    EXPECT_THAT(Images(pdf), SizeIs(2));
}

TEST_F(TransferTest, ImagesThatDifferInAnyWayAreKeptApart)
{
    // The header no longer tells how many bytes there are, but the change to the very last byte
    // below must still be noticed.
    picture.picture.header.biSizeImage = 0;
    const PlainPdf pdf = Print([&] {
        Stretch(picture);
        picture.picture.bits.back() = 1;
        Stretch(picture);
        picture.picture.header.biHeight = -8;
        Stretch(picture);
        Stretch(picture, Rop3::PSDPxax, &red);

        Stretch(mask);
        Stretch(mask, Rop3::DSPDxax);
        mask.picture.colorTable[1] = PaletteEntry::Of(Black);
        Stretch(mask);
        Stretch(mask, Rop3::SrcAnd);
    });
    // Four images come from the picture: the plain one, the changed byte, the other row order and
    // the keyed one. The other four come from the mask, which differs by operation and by palette.
    EXPECT_THAT(Images(pdf), SizeIs(8));
}

// The picture shows where a mask is black, whichever of its bits that is.
TEST_F(TransferTest, APictureBetweenTwoXorsIsDrawnThroughEachOfItsMasks)
{
    // Black is colour 1 here and colour 0 in `mask`, so the two need opposite Decode arrays to let
    // the picture through in the same places.
    Bitmap otherMask(Cell(1, {White, Black}, 0x33));
    const std::function<void(Bitmap&, Rop3)> transfers[] = {
        [&](Bitmap& bitmap, Rop3 rop) { Stretch(bitmap, rop); },
        [&](Bitmap& bitmap, Rop3 rop) { Blit(&bitmap, rop); },
    };
    for (const auto& transfer : transfers) {
        SCOPED_TRACE(&transfer - transfers);
        const PlainPdf pdf = Print([&] {
            for (Bitmap* pMask : {&mask, &otherMask, &mask}) {
                transfer(picture, Rop3::SrcInvert);
                transfer(*pMask, Rop3::SrcAnd);
                transfer(picture, Rop3::SrcInvert);
            }
        });
        // Im1 and Im3 are the masks, which are written but not drawn themselves. Im2 and Im4 are
        // the same picture, once with each of them, and the third round finds Im2 again.
        EXPECT_EQ(pdf.Operators(), Drawn(2) + ' ' + Drawn(4) + ' ' + Drawn(2));
        const std::vector<int> images = Images(pdf);
        ASSERT_THAT(images, SizeIs(4));
        EXPECT_THAT(pdf.ObjectsWith("/ImageMask true/Decode[0 1]"), ElementsAre(images[0]));
        EXPECT_THAT(pdf.ObjectsWith("/ImageMask true/Decode[1 0]"), ElementsAre(images[2]));
        EXPECT_EQ(pdf.Reference(images[1], "/Mask "), images[0]);
        EXPECT_EQ(pdf.Reference(images[3], "/Mask "), images[2]);
    }
}

TEST_F(TransferTest, AMaskThatCouldNotBeMadeIsNotReplacedByAnOlderOne)
{
    Bitmap grays(Cell(8, {Black, White}, 1));
    const PlainPdf pdf = Print([&] {
        Stretch(grays, Rop3::SrcAnd);
        Stretch(picture, Rop3::SrcPaint);
        // A width of -1 allows no mask, though the call still succeeds. The picture after it must
        // come out as a new image, Im3, with no mask at all.
        grays.picture.header.biWidth = -1;
        Stretch(grays, Rop3::SrcAnd);
        Stretch(picture, Rop3::SrcPaint);
    });
    EXPECT_EQ(pdf.Operators(), Drawn(2) + ' ' + Drawn(3));
    EXPECT_THAT(pdf.ObjectsWith("/Mask "), ElementsAre(Images(pdf).at(1)));
}

TEST_F(TransferTest, SingleOperationsBecomeStencilsAndColourKeys)
{
    Bitmap indexed(Cell(8, {Black, White}, 1));
    struct Case {
        std::function<void()> call;
        std::string operators;
        std::string entries;
    };
    // A two-colour bitmap under DSPDxax is a stencil in the brush's colour, or in black without a
    // brush. SrcAnd and PSDPxax key out the white entry instead, 1 at one bit and 255 at eight,
    // but SrcAnd with a brush keeps its white and has no key. The last case needs only a quarter
    // of the picture: the image is written whole, 8 wide, and a clip of 4 by 4 does the cutting.
    const Case cases[] = {
        {[&] { Stretch(mask, Rop3::DSPDxax, &red); }, "1 0 0 rg " + Drawn(1), "/ImageMask true/Decode[1 0]"},
        {[&] { Blit(&mask, Rop3::DSPDxax); }, "0 0 0 rg " + Drawn(1), "/ImageMask true/Decode[1 0]"},
        {[&] { Stretch(mask, Rop3::SrcAnd); }, Drawn(1), "/Mask[1 1]"},
        {[&] { Stretch(mask, Rop3::SrcAnd, &red); }, Drawn(1), "0 R]/Width"},
        {[&] { Stretch(picture, Rop3::SrcAnd); }, Drawn(1), "/DeviceRGB/Width"},
        {[&] { Stretch(indexed, Rop3::PSDPxax, &red); }, Drawn(1), "/Mask[255 255]"},
        {[&] { Blit(&mask, Rop3::PSDPxax, &red); }, Drawn(1), "/Mask[1 1]"},
        {[&] {
             Blit(&picture, Rop3::PSDPxax, &red, {10, 20, 4, 4});
         },
         "q 10 20 4 4 re W n " + Drawn(1) + " Q", "/Width 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        const PlainPdf pdf = Print(c.call);
        EXPECT_EQ(pdf.Operators(), c.operators);
        EXPECT_THAT(pdf.ObjectsWith(c.entries), SizeIs(1));
    }
    // Recolouring has to work on a copy, because the palettes belong to the caller.
    EXPECT_EQ(mask.picture.colorTable[0].Color(), Black);
    EXPECT_EQ(mask.picture.colorTable[1].Color(), White);
    EXPECT_EQ(indexed.picture.colorTable[0].Color(), Black);
}

TEST_F(TransferTest, BlitsWithoutASourceFillTheirRectangle)
{
    // PatCopy is one dot smaller each way, so 10 becomes 9, while DPa and Whiteness keep their
    // size. Inverting the destination is written as black. A huge area is cut so that its far edge
    // fits: 9 + 2147483638 is INT32_MAX. A copy that lacks its source succeeds and draws nothing.
    const std::tuple<Rop3, Area, std::string> cases[] = {
        {Rop3::PatCopy, {0, 0, 10, 10}, "1 0 0 rg 0 0 9 9 re f"},
        {Rop3::DPa, {-4, -4, 5, 5}, "1 0 0 rg -4 -4 5 5 re f"},
        {Rop3::Whiteness, {0, 0, 10, 10}, "1 1 1 rg 0 0 10 10 re f"},
        {Rop3::DstInvert, {9, 9, INT32_MAX, INT32_MAX}, "0 0 0 rg 9 9 2147483638 2147483638 re f"},
        {Rop3::SrcCopy, {0, 0, 10, 10}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Operators([&] { Blit(nullptr, get<0>(c), &red, get<1>(c)); }), get<2>(c));
}

TEST_F(TransferTest, AFirstXorAndWhatHasNoPixelsDrawNothing)
{
    // A valid header without pixels.
    Bitmap empty({picture.picture.header, {}, {}});
    auto fallback = StretchRecord();
    fallback.pFallbackSource = &empty;
    fallback.destination = Place;
    const PlainPdf pdf = Print([&] {
        Blit(&picture, Rop3::SrcInvert);
        Blit(nullptr, Rop3::PatInvert, &red);
        Blit(&picture, Rop3::SrcCopy, nullptr, Place, {-1, 0});
        Blit(&empty, Rop3::SrcCopy);
        EXPECT_EQ(pdl.EmitStretchBlt(Context, &fallback, 0), Success);
        // Other transfers have come in between, so this counts as a first XOR again and not as the
        // second half of the one above.
        Stretch(picture, Rop3::SrcInvert);
    });
    EXPECT_EQ(pdf.Content(), "");
}

TEST_F(TransferTest, SequencesEndTheirClipAndTheirAlpha)
{
    const auto invert = [&](Brush& brush) { Blit(nullptr, Rop3::PatInvert, &brush); };
    const auto xorPicture = [&] { Stretch(picture, Rop3::SrcInvert); };
    // This pen has a brush of its own, as the stroke with AND below requires no other paint.
    Pen solidPen;
    solidPen.brush = Brush(Black);
    const std::string image = "8 0 0 8 10 20 cm /Im1 Do Q";

    // A black AND fill leaves its shape behind as a clip, and the next XOR paints inside it. A
    // pattern between two XORs of a picture stands for transparency and becomes an alpha state.
    // The fourth case matters for the balance: the bitmap cannot be drawn, but the save made for
    // the clip must still be closed. The solid inversions end as a rectangle of 7 by 7, one less
    // than `Place`, and the patterned ones as the full 8 by 8.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { xorPicture(), Blit(nullptr, Rop3::DPa, &pattern), xorPicture(); }, "q /GS1 gs " + image},
        {[&] { xorPicture(), Fill(pattern, Mix::And), xorPicture(); }, clipped + "/GS1 gs " + image},
        {[&] { Fill(Black, Mix::And), Blit(&picture, Rop3::SrcInvert); }, clipped + image},
        {[&] { Fill(Black, Mix::And), Stretch(broken, Rop3::SrcInvert); }, clipped + "Q"},
        {[&] { Fill(Red, Mix::Xor), Fill(Black, Mix::And), Fill(Red, Mix::Xor); },
         clipped + "1 0 0 rg " + Triangle + " f Q"},
        {[&] { Fill(Black, Mix::And), Fill(Red, Mix::Xor); }, clipped + "1 0 0 rg " + Triangle + " f Q"},
        {[&] { Fill(Black, Mix::And), Stroke(solidPen, Mix::And); }, Triangle + " S Q"},
        {[&] { invert(red), Fill(Black, Mix::And), invert(red); }, clipped + "1 0 0 rg 10 20 7 7 re f Q"},
        {[&] { invert(pattern), Fill(Black, Mix::And), invert(pattern); }, "/P1 scn 10 20 8 8 re f Q"},
        {[&] { invert(red), Fill(pattern, Mix::And), invert(red); }, "/Pattern cs /P1 scn " + Triangle + " f"},
    };
    for (const auto& c : cases) {
        // The blue rectangle is there to show that the state is over: its colour and shape must
        // follow directly on the end of the sequence, outside the clip and the alpha.
        const std::string operators = Operators([&] {
            c.first();
            FillRect(Brush(Blue));
        });
        EXPECT_THAT(operators, EndsWith(c.second + " 0 0 1 rg 1 2 3 4 re f")) << &c - cases;
    }

    EXPECT_THAT(Print(cases[0].first).bytes, HasSubstr("/CA 0.20/ca 0.20"));
    EXPECT_THAT(Print(cases[1].first).bytes, HasSubstr("/CA 0.65/ca 0.65"));
    // At this level no alpha is written, and the picture is drawn opaque.
    host.settings.model.wPdfLevel = 0;
    EXPECT_EQ(Operators(cases[0].first), Drawn(1));
}

TEST_F(TransferTest, SavesStayBalancedAtAnyDepth)
{
    Clip clip({{0, 0, 5, 5}});
    const std::string operators = Operators([&] {
        pClip = &clip;
        for (int i = 0; i < 40; ++i)
            Fill(Black, Mix::And);
        Fill(Red, Mix::Xor);
        pClip = nullptr;
        FillRect(Brush(Blue));
    });
    // One save belongs to `clip` and forty to the black fills, and each needs its own restore
    // before the blue rectangle.
    EXPECT_EQ(Occurrences(operators, "q"), 41);
    EXPECT_EQ(Occurrences(operators, "Q"), 41);
    EXPECT_THAT(operators, EndsWith("Q 0 0 1 rg 1 2 3 4 re f"));
}

TEST_F(TransferTest, AnInversionLendsItsColourUntilItIsUndoneOrThePageEnds)
{
    const auto invert = [&] { Blit(nullptr, Rop3::PatInvert, &red); };
    Start();
    invert();
    // Only a part of the mask is wanted, but the image is placed whole: column 4 belongs at x =
    // 10, so its left edge is at 6.
    Blit(&mask, Rop3::SrcAnd, nullptr, {10, 20, 2, 2}, {4, 25});
    Fill(pattern, Mix::And);
    invert();
    Fill(pattern, Mix::And);
    invert();
    // The inversion just made is still open here. The new page must forget it, or the last fill
    // would be red.
    StartPage();
    Fill(pattern, Mix::And);

    const PlainPdf pdf = End();
    EXPECT_THAT(pdf.Operators(), testing::StartsWith("1 0 0 rg q 8 0 0 8 6 5 cm /Im1 Do Q"));
    std::vector<std::string> cells;
    for (const int nPattern : pdf.ObjectsWith("/Type/Pattern"))
        cells.push_back(pdf.Stream(nPattern));
    const auto black = HasSubstr("0.00 0.00 0.00 rg");
    // The first cell is painted while the red inversion is open, the second after it was undone,
    // and the third on the new page.
    EXPECT_THAT(cells, ElementsAre(HasSubstr("1.00 0.00 0.00 rg"), black, black));
    EXPECT_EQ(pattern.pattern->colorTable[0].Color(), Green);
}

TEST_F(TransferTest, APartialMaskAndItsPictureAreCutOutByTheHost)
{
    const PlainPdf pdf = Print([&] {
        Blit(&mask, Rop3::SrcAnd, nullptr, {10, 20, 4, 2});
        Blit(&picture, Rop3::SrcInvert, nullptr, {10, 20, 4, 2});
    });
    EXPECT_EQ(pdf.Operators(), "q 4 0 0 2 10 20 cm /Im2 Do Q");
    // The mask and the picture have both been cut to 4 by 2, so they still match pixel for pixel
    // and need no clip.
    EXPECT_THAT(pdf.Object(Images(pdf).at(0)), HasSubstr("/ImageMask true/Decode[0 1]/Width 4/Height 2"));
    EXPECT_THAT(pdf.Object(Images(pdf).at(1)), AllOf(HasSubstr("/Mask "), HasSubstr("/Width 4/Height 2")));
}

TEST_F(TransferTest, ACopyOfAPartIsCroppedAndNotSqueezed)
{
    struct Case {
        Bitmap* pBitmap;
        Area to;
        Point from;
        Point size;
    };
    // The size drawn is the smaller of what is asked for and what is left of the picture. From (3,
    // 2) an 8 by 8 picture has 5 by 6 pixels left, so a request for 100 by 100 gives 5 by 6.
    const Case cases[] = {
        {&picture, {10, 20, 3, 2}, {0, 0}, {3, 2}},         {&picture, {10, 20, 5, 6}, {3, 2}, {5, 6}},
        {&picture, {10, 20, INT32_MAX, 1}, {3, 2}, {5, 1}}, {&mask, {10, 20, 3, 2}, {0, 0}, {3, 2}},
        {&mask, {10, 20, 100, 100}, {3, 2}, {5, 6}},
    };
    for (const Case& c : cases) {
        const PlainPdf pdf = Print([&] { Blit(c.pBitmap, Rop3::SrcCopy, nullptr, c.to, c.from); });
        EXPECT_EQ(pdf.Operators(), Format("q %d 0 0 %d 10 20 cm /Im1 Do Q", c.size.x, c.size.y));
        EXPECT_THAT(pdf.bytes, HasSubstr(Format("/Width %d/Height %d", c.size.x, c.size.y)));
    }
    // The start lies outside the picture, and adding a width to it would pass INT32_MAX.
    EXPECT_THAT(Operators([&] { Blit(&mask, Rop3::SrcCopy, nullptr, Place, {INT32_MAX, 8}); }), Not(HasSubstr("Do")));
}

TEST(HostPicture, CropKeepsTheRightPixelsAtEveryDepthAndRowOrder)
{
    std::vector<ColorRef> palette;
    // Each index has its own colour, so a wrong index cannot pass unnoticed.
    for (ColorRef color = 0; color < 256; ++color)
        palette.push_back(color);

    for (const int nDepth : {1, 4, 8, 16, 24, 32}) {
        // A positive height stores the bottom row first, a negative one the top row.
        for (const int nHeight : {5, -5}) {
            Bitmap whole(Picture::Blank(21, nHeight, nDepth, palette));
            // 37 is odd, so the byte values repeat only after 256 bytes, and a shift by a byte or
            // a row shows up.
            for (size_t i = 0; i < whole.picture.bits.size(); ++i)
                whole.picture.bits[i] = static_cast<uint8_t>(i * 37 + 11);

            HostPicture cropped = *HostPicture::Of(whole);
            // At 1 and 4 bits, column 3 lies inside a byte, so the pixels have to be shifted. A
            // width of 50 is cut to the 18 columns that remain of 21.
            cropped.Crop({3, 1, 50, 3});
            const ByteView bits = cropped.View().Pixels();
            const Picture part = {cropped.View().header, whole.picture.colorTable, {bits.begin(), bits.end()}};
            ASSERT_EQ(std::pair(cropped.Width(), cropped.Height()), std::pair(18, 3));
            for (uint32_t i = 0; i < 18 * 3; ++i)
                ASSERT_EQ(part.Pixel(i % 18, i / 18), whole.picture.Pixel(3 + i % 18, 1 + i / 18)) << nDepth;
        }
    }
}

} // namespace
} // namespace dodezo::test
