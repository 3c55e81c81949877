/*
 * Tests the notice page in its two forms, as a stream of Dictaline commands and as a drawing into
 * a bitmap. NoticeJob prepares the language, paper size and texts for both. DrawnJob adds a target
 * bitmap and a painter that writes down each text instead of drawing it. Commands returns what was
 * sent, while Draw leaves its results in the recorder's list and in the target's picture, where
 * the tests read them.
 */
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

using platform::Canvas;
using testing::HasSubstr;

// Each of the host's strings is its own number.
struct NoticeJob : Job {
    explicit NoticeJob(uint32_t nLanguage = UnitedStatesEnglish)
    {
        settings.nUILanguage = nLanguage;
        settings.paperSize = {612, 792};
        // Both sets of texts are there, so the numbers in the output show which was taken: the
        // English page uses the 8920s, the Portuguese, Greek and Hebrew ones the 2200s.
        for (const uint32_t nFirst : {2200, 8920}) {
            for (uint32_t nId = nFirst; nId < nFirst + 10; ++nId)
                settings.hostStrings[nId] = Widen(Format("%d", nId));
        }
    }

    std::string Commands() { return Sent(&CPDLInit::SendNoticePageDictaline); }
};

TEST(DictalineNotice, WholePage)
{
    // One arrow, given relative to its starting point. The page repeats it six times, in rows of
    // one, two and three with a grey value for each row.
    const std::string path = "PDRP 1.25,  -1.5, -0.75, 0,0,  -1.5, -1,    0,0,   1.5, -0.75, 0,1.25,   1.5;";
    // The comparison is exact down to the tab after MZP and the double blank before one FILL.
    EXPECT_EQ(NoticeJob().Commands(),
              "!R! RES; UNIT C;CSET  9U;MZP 3.5, 3;SFNT 'Arial', 30;TEXT \"8920 \";"
              "MZP 1, 3.25;BOX 18.5, 0.3; BLK 18.5, 0.5; PAT 9;MZP 1, 4.5;BOX 18.5, 4;MZP 1.1, 8.5; SPD 0.15; "
              "DRP 18.5, 0, 0, -3.9;MZP 3, 6.5; SFNT 'Arial', 45;TEXT \"8921\";"
              "MZP 6, 7.5;SFNT 'Arial', 20;TEXT \"8928\";"
              "NEWP;PMZP 10.5, 12.5;" +
                  path + "GPAT 0.875; FILL;NEWP;PMZP 7, 15;" + path + "GPAT 0.625; FILL;NEWP;PMZP 14, 15;" + path +
                  "GPAT 0.625; FILL;NEWP;PMZP 4, 18;" + path + "GPAT 0.375;  FILL;NEWP;PMZP 10.5, 18;" + path +
                  "GPAT 0.375; FILL;NEWP;PMZP 16.5, 18;" + path +
                  "GPAT 0.375; FILL;SLS 0.8;SFNT 'Arial', 24;"
                  "MZP \t1, 20; SPD 0.02; BOX 18.5, 5;MZP 1.1, 25; SPD 0.15;DRP 18.45, 0, 0, -4.9;"
                  "MZP 1.8, 21; TEXT \"8922\";MZP 1.8, 22; TEXT \"8923\";MZP 1.8, 23; TEXT \"8924\";"
                  "MZP 1.8, 24; TEXT \"8925\";PAGE; EXIT; ");
}

TEST(DictalineNotice, InPortugueseWithArrowsUp)
{
    NoticeJob job;
    // The settings still say English, so the Portuguese page shows that the module's fixed
    // language goes first.
    job.module.bFixedUILanguage = 1;
    job.module.dwUILanguage = 0x0816;
    // Binding at the short edge turns the arrows round: the path expected below has the signs of
    // its steps reversed.
    job.main.wBinding.edge = BindingEdge::Short;
    const std::string page = job.Commands();
    for (const char* pszPiece :
         {"28;TEXT \"2200 \";", "37;TEXT \"2209\";", "18;TEXT \"2207\";", "SLS 0.8;SFNT 'Arial', 18;", "\"2205\";PAGE",
          "NEWP;PMZP 10.5, 9;PDRP 1,  1.5,  -0.5, 0,0,  1.5,    -1, 0,0, -1.5,  -0.5, 0,1, -1.5;GPAT 0.875; FILL;"})
        EXPECT_THAT(page, HasSubstr(pszPiece));
}

TEST(DictalineNotice, TextsCannotEndTheirCommandOrOverfillThePage)
{
    NoticeJob job;
    for (auto& [nId, text] : job.settings.hostStrings)
        text = std::u16string(1000, u'x');
    // One text of 1000 characters for each line of the page would go far beyond this size, so the
    // texts must have been shortened.
    EXPECT_LT(job.Commands().size(), 4000U);

    // The last is a quote only once it has been narrowed.
    job.settings.hostStrings[8921] = u"a\";RES;\r\n\u0122";
    // U+0122 has the low byte 0x22, which is the quote. Both quotes and the line end are gone,
    // while the semicolons stay within the text.
    EXPECT_THAT(job.Commands(), HasSubstr("TEXT \"a;RES;\";"));

    // A stream that is full after 100 bytes must make the call report failure.
    job.host.nStreamLimit = 100;
    EXPECT_FALSE(job.header->SendNoticePageDictaline(&job.host));
}

// Notes the texts that are drawn. The shapes are checked where there is a GDI to draw them.
class TextRecorder : public platform::Painter {
public:
    std::vector<std::string> texts;

    // Each canvas belongs to the caller, but all of them write into the recorder's one list, so
    // the texts outlast the canvas. The handle is not looked at.
    std::unique_ptr<Canvas> OpenCanvas(platform::BitmapHandle) override { return std::make_unique<Notes>(texts); }

private:
    struct Notes : Canvas {
        explicit Notes(std::vector<std::string>& list) : texts(list) {}

        void FillBox(const Box&, uint32_t) override {}
        void FillPolygon(std::span<const Point>, uint32_t) override {}
        void DrawFrame(const Box&, int32_t) override {}
        void DrawLineOfText(const Text& text, const Font& font, const Box& box, Placement placement) override
        {
            // The order must match the values of Placement, which serve as the index.
            constexpr const char* Placements[] = {"left", "centre", "right"};
            // "Arial 161 25 bold" stands for the face, character set, height and weight. The first
            // alternative of the variant is the ANSI text and is marked as such.
            texts.push_back(Format("%s%s in %s %d %d%s, %s of %d %d %d %d", text.index() == 0 ? "ANSI " : "",
                                   std::visit([](const auto& any) { return Format("%s", any); }, text), font.face,
                                   font.bCharSet, font.nHeight, font.bBold ? " bold" : "",
                                   Placements[static_cast<int>(placement)], box.left, box.top, box.right, box.bottom));
        }

        std::vector<std::string>& texts;
    };

    Replacement m_installed{*this};
};

struct Target : Bitmap {
    using Bitmap::Bitmap;
    // The object's own address serves as a handle that is not null. TextRecorder does not use it.
    platform::BitmapHandle GetHandle() override { return reinterpret_cast<platform::BitmapHandle>(this); }
};

// At 72 pixels to the unit, so that a font is as many pixels high as it has points.
struct DrawnJob : NoticeJob {
    using NoticeJob::NoticeJob;

    bool Draw() { return header->DrawNoticePage(&host, &target); }

    TextRecorder recorder;
    Target target{Picture::Blank(64, 64, 1, {Black, White})};
};

TEST(DrawnNotice, PlacesItsTexts)
{
    // 0x0408 is Greek, hence the character set 161. Centred texts span the whole width of 612, and
    // the four lines at the foot follow each other at steps of 27, from 585 to 666.
    DrawnJob job(0x0408);
    job.main.wBinding.edge = BindingEdge::Short;
    ASSERT_TRUE(job.Draw());
    EXPECT_THAT(job.recorder.texts, testing::ElementsAre("2200 in Arial 161 25 bold, centre of 0 65 612 115",
                                                         "2209 in Arial 161 30 bold, centre of 0 150 612 210",
                                                         "2208 in Arial 161 20, centre of 0 205 612 245",
                                                         "2202 in Arial 161 18, left of 72 585 531 598",
                                                         "2203 in Arial 161 18, left of 72 612 531 625",
                                                         "2204 in Arial 161 18, left of 72 639 531 652",
                                                         "2205 in Arial 161 18, left of 72 666 531 679"));
}

TEST(DrawnNotice, WritesHebrewFromTheRight)
{
    // 0x040D is Hebrew. The lines are aligned right and end at the same 531 as the Greek ones, but
    // their box starts at 45 instead of 72.
    DrawnJob job(0x040D);
    job.Draw();
    EXPECT_EQ(job.recorder.texts.back(), "2205 in Microsoft Sans Serif 178 24, right of 45 666 531 679");
    job.settings.dwEnvironmentCode = AnsiEnvironment;
    // The recorder adds to the same list, so back() is now the last text of the second drawing.
    job.Draw();
    EXPECT_EQ(job.recorder.texts.back(), "ANSI 2205 in Ms Sans Serif 178 24, right of 45 666 531 679");
}

TEST(DrawnNotice, TakesTheFormatOfTheHostsPageAndTurnsIt)
{
    DrawnJob job;
    Bitmap page(Picture::Blank(32, 64, 1, {MakeColor(1, 2, 3), White}));
    job.host.pNoticeSurface = &page;
    // This orientation swaps the sides: a page of 32 by 64 gives a target of 64 by 32, and the
    // title is centred on 792, the long side of the paper.
    job.host.page.state.nOrientation = 2;
    ASSERT_TRUE(job.Draw());

    const Picture& picture = job.target.picture;
    EXPECT_EQ(std::pair(picture.header.biWidth, picture.header.biHeight), std::pair(64, 32));
    EXPECT_EQ(picture.colorTable[0].Color(), MakeColor(1, 2, 3));
    // At one bit a pixel, 64 pixels are 8 bytes a row, in 32 rows. Every bit is set, which is
    // index 1 and so White.
    EXPECT_EQ(std::ranges::count(picture.bits, 0xFF), 8 * 32);
    EXPECT_THAT(job.recorder.texts[0], HasSubstr("centre of 0 46 792 92"));
}

TEST(DrawnNotice, WritesNoMoreThanTheTargetHolds)
{
    // The first page needs more image bytes than a target of 64 by 64 has; the second is small but
    // brings 256 colours against the target's two. The drawing still succeeds, and Black as the
    // first colour shows that the target kept its own table, since both pages begin with White.
    for (const Picture& tooLarge :
         {Picture::Blank(612, 792, 1, {White, Black}), Picture::Blank(8, 8, 8, std::vector(256, White))}) {
        DrawnJob job;
        Bitmap page(tooLarge);
        job.host.pNoticeSurface = &page;
        ASSERT_TRUE(job.Draw());
        EXPECT_EQ(job.target.picture.header.ImageBytes(), job.target.picture.bits.size());
        EXPECT_EQ(job.target.picture.colorTable[0].Color(), Black);
        EXPECT_THAT(job.target.picture.bits, testing::Each(0xFF));
    }
}

TEST(DrawnNotice, FailsWithoutRendererOrHandle)
{
    DrawnJob job;
    // It has the same picture as the target and lacks only the handle that Target supplies.
    Bitmap plain(job.target.picture);
    EXPECT_FALSE(job.header->DrawNoticePage(&job.host, &plain));
    // The target does have its handle here, so the missing renderer alone causes the failure.
    job.host.bHasRenderer = false;
    EXPECT_FALSE(job.Draw());
}

} // namespace
} // namespace dodezo::test
