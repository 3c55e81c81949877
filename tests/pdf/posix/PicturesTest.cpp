// Images, as readers that are not ours draw them.

#include "pdf/Pictures.h"

#include "pdf/CImage.h"
#include "pdf/Document.h"
#include "pdf/posix/PdfFile.h"

#include <gtest/gtest.h>

namespace dodezo::test {
namespace {

TEST(Pictures, ReadersShowTheirColors)
{
    // A ColorRef has red in its lowest byte, the reverse of the expected values: Red here is
    // 0xFF0000 in the table.
    constexpr ColorRef Red = 0x0000FF;
    constexpr ColorRef Blue = 0xFF0000;
    constexpr uint32_t Paper = 0x00FF00;
    constexpr uint32_t Ink = 0x000000;
    // Each picture is two pixels wide. In one bit, 0x40 is a 0 followed by a 1; in four bits, 0x1F
    // is entry 1 and then entry 15, which lies beyond the two colors and comes out black. Bytes 1,
    // 2, 3 are blue, green, red and so give 0x030201.
    const struct {
        Picture picture;
        ImageOptions options;
        uint32_t left; // 0xRRGGBB
        uint32_t right;
    } cases[] = {
        {MakePicture(2, 1, {{0x40}}), {}, 0x000000, 0xFFFFFF},
        {MakePicture(2, 1, {{0x40}}, {Red, Blue}), {}, 0xFF0000, 0x0000FF},
        {MakePicture(2, 8, {{0, 255}}, {Red}), {.bColorKey = true}, 0xFF0000, Paper},
        {MakePicture(2, 1, {{0x40}}), {.bDecode = true, .bStencil = true, .adwDecode = {1, 0}}, Paper, Ink},
        {MakePicture(2, 4, {{0x1F}}, {Red, Blue}), {}, 0x0000FF, 0x000000},
        {MakePicture(2, 8, {{0x80, 0xFF}}), {}, 0x808080, 0xFFFFFF},
        {WithMasks(MakePicture(2, 16, {{0, 0xF8, 0x1F, 0}}), 0xF800, 0x7E0, 0x1F), {}, 0xFF0000, 0x0000FF},
        {MakePicture(2, 24, {{1, 2, 3, 255, 255, 255}}), {.bStencil = true, .bWhiteMask = true}, Ink, Paper},
        {MakePicture(2, 24, {{1, 2, 3, 255, 255, 255}}), {.bColorKey = true, .bMaskRef = true}, 0x030201, Paper},
        {MakePicture(2, 32, {{1, 2, 3, 0, 4, 5, 6, 0}}, {Red}), {}, 0x030201, 0x060504},
    };

    Document document;
    CPage& page = document.AddPage();
    // Green paper shows where an image lets the page through, and the black fill set last is what
    // stencils paint with.
    page.Write("0 1 0 rg 0 0 100 100 re f 0 g\n");
    for (uint32_t i = 0; i < std::size(cases); ++i) {
        CImage image(&document.writer, document.NewNumber());
        image.SetImageOptions(cases[i].options);
        // SetImage runs here as an argument, before the color table is asked about below.
        page.AddResource(i, image.GetObjectNumber(), ResourceType::XObject,
                         image.SetImage(ViewOf(cases[i].picture), false));
        if (image.HasColorTable()) {
            // The table gets its number before the image, which refers to it, is written.
            image.CreateColorTable(document.NewNumber());
            document.xref.SetXRef(image.GetColorTableNumber(), image.WriteColorTable());
        }
        document.Write(image);
        // Each image is a strip 10 points high, the first at the top: number 3 has its lower edge
        // at 60 and is probed in row 35. The tenth ends at 0, so the unsigned subtraction has no
        // room for another.
        page.Write("q 100 0 0 10 0 ", 90 - 10 * i, " cm /Im", i, " Do Q\n");
    }

    const PdfFile file(document.Finish());
    file.ExpectSound();
    for (const Rendering& shown : {file.PopplerRendering(), file.MuPdfRendering()}) {
        for (size_t i = 0; i < std::size(cases); ++i) {
            // The probes sit near the outer edges, far from the middle where the two pixels meet.
            EXPECT_EQ(shown.At(5, 10 * i + 5), cases[i].left) << i;
            EXPECT_EQ(shown.At(95, 10 * i + 5), cases[i].right) << i;
        }
    }
}

} // namespace
} // namespace dodezo::test
