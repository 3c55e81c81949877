#include "printer/CPdfPrinter.h"

#include "host/PrintManagement.h"
#include "support/PlainPdf.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>
#include <set>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr ColorRef Red = MakeColor(255, 0, 0);

class PdfPrinterTest : public testing::Test {
protected:
    PdfPrinterTest()
    {
        host.settings.model.Set(ModelCap::ColorDevice);
        host.settings.resolution.bColorKind = ResolutionInfo::Color;
    }

    void Start()
    {
        printer.GetPrtSetupOptions();
        ASSERT_TRUE(printer.EmitStartDocument());
    }

    void Page(const std::function<void()>& draw)
    {
        printer.EmitStartPage();
        printer.SetPageCTM();
        printer.BeginPageContent(OpenText::End);
        draw();
        printer.EndPageContent();
        printer.EmitEndPage();
    }

    PlainPdf Print(const std::function<void()>& draw)
    {
        Start();
        Page(draw);
        EXPECT_TRUE(printer.EmitEndDocument() && printer.DumpToSpooler());
        EXPECT_EQ(host.stream.size(), printer.GetPdfFileSize());
        return PlainPdf(host.stream);
    }

    static BitmapView ViewOf(const Picture& picture)
    {
        return {picture.header, picture.bits.data(), picture.colorTable.data()};
    }

    TestMachine machine;
    TestHost host;
    ModulePrivateData& module = host.settings.module;
    CPdfPrinter printer{&host};
    const Picture cell = Picture::Blank(8, 8, 1, {Red, White});
};

TEST_F(PdfPrinterTest, GrayOutputFollowsTheColourModeAndTheSaveSwitch)
{
    struct Case {
        bool bMonochrome;
        bool bSaveToFile;
        SaveMode mode;
        bool bSaveGray;
        bool bGray;
    };
    const Case cases[] = {
        {false, false, SaveMode::SaveOnly, true, false},    {false, true, SaveMode::SaveOnly, true, true},
        {false, true, SaveMode::SaveAndPrint, true, false}, {true, false, SaveMode::SaveOnly, false, true},
        {true, true, SaveMode::SaveAndPrint, false, false}, {true, true, SaveMode::SaveAndPrint, true, true},
    };
    for (const Case& c : cases) {
        host.settings.main.ColorMode.wColorMode = c.bMonochrome ? PrintColor::Monochrome : PrintColor::FullColor;
        module.wPdfOutput.bSaveToFile = c.bSaveToFile;
        module.dwSaveOptions.mode = c.mode;
        module.dwSaveOptions.bSaveGray = c.bSaveGray;
        printer.GetPrtSetupOptions();
        EXPECT_EQ(printer.IsMonochrome(), c.bMonochrome);
        EXPECT_EQ(printer.IsGrayOutput(), c.bGray) << &c - cases;
    }
}

// A login that print management takes from the cache may deny the user colour, so the colours are decided after it.
TEST_F(PdfPrinterTest, AnyOneOfThreeSettingsOrTheUsersLoginTakesTheColoursAway)
{
    const std::function<void(TestSettings&)> changes[] = {
        [](TestSettings& settings) { settings.model = MdBase(); },
        [](TestSettings& settings) { settings.resolution.bColorKind = 1; },
        [](TestSettings& settings) { settings.main.Tesv.bForceMono = 1; },
        [](TestSettings& settings) {
            settings.module.bTesvEnabled = settings.module.bTesvLogin = 1;
            CachedLogin login{};
            login.flags.bForceMono = 1;
            const ByteView bytes = BytesOf(login);
            settings.sharedValues = {{"DoNotUseCachedInfo", {0}},
                                     {"VazUvuviraCachedInfo", {bytes.begin(), bytes.end()}}};
        },
    };
    const TestSettings color = host.settings;
    for (const auto& change : changes) {
        host.settings = color;
        change(host.settings);
        printer.GetPrtSetupOptions();
        EXPECT_TRUE(printer.IsMonochrome()) << &change - changes;
    }
}

TEST_F(PdfPrinterTest, TheUsersSwitchForCountingColourPagesNeedsTheJobsToo)
{
    auto setup = UserSetup();
    setup.dwJobFlags.bCountColorPages = 1;
    host.settings.userValues["Setup"].assign(BytesOf(setup).begin(), BytesOf(setup).end());
    for (const bool bJobFlag : {false, true}) {
        module.dwJobFlags.bJobInfoComment = bJobFlag;
        printer.GetPrtSetupOptions();
        EXPECT_EQ(printer.IsColorPageCountOn(), bJobFlag);
    }
}

// The record is read in one go into a buffer of its size, so a longer stored value fails the read.
TEST_F(PdfPrinterTest, TheUsersRecordIsReadInOneGo)
{
    auto setup = UserSetup();
    setup.dwJobFlags.bCountColorPages = 1;
    module.dwJobFlags.bJobInfoComment = 1;
    const struct {
        size_t nStoredBytes;
        bool bCounts;
    } cases[] = {{20, true}, {sizeof setup, true}, {sizeof setup + 1, false}};
    for (const auto& c : cases) {
        Bytes stored(c.nStoredBytes);
        std::copy_n(BytesOf(setup).begin(), std::min(c.nStoredBytes, sizeof setup), stored.begin());
        host.settings.userValues["Setup"] = stored;
        printer.GetPrtSetupOptions();
        EXPECT_EQ(printer.IsColorPageCountOn(), c.bCounts) << c.nStoredBytes;
    }
}

// A host sees the order of its calls: the user's setup and the resolution are read before print management runs,
// and an automatic name takes the document's title before the stamp.
TEST_F(PdfPrinterTest, AsksTheHostInTheOrderOfItsSteps)
{
    module.bTesvEnabled = module.bTesvLogin = 1;
    module.wPdfOutput.bSaveToFile = 1;
    module.dwSaveOptions.bAutoSave = 1;
    module.dwSaveOptions.fileName = FileNameChoice::DateAndTime;
    host.documentName = u"Plan";
    host.settings.calls.bOn = true;
    Start();
    EXPECT_THAT(host.settings.calls.calls,
                ElementsAre("GetCodePage", "ReadUserValue(Setup)", "GetResolutionInfo",
                            "ReadSharedValue(DoNotUseCachedInfo)", "GetDocumentName", "GetUILanguage", "GetCodePage",
                            "GetDocumentName")); // the last for the document's information
}

// Byte by byte, these four characters would spell FILE.
TEST_F(PdfPrinterTest, ThePortNameIsTakenInTheHostsCodePage)
{
    host.settings.nCodePage = CodePage::Japanese;
    host.settings.portName.Assign(u"兆光兌充:");
    EXPECT_EQ(printer.GetPortName(), "\x92\x9B\x8C\xF5\x99\x5B\x8F\x5B:");
    printer.GetPrtSetupOptions();
    EXPECT_TRUE(printer.IsPrintOnly());
}

TEST_F(PdfPrinterTest, PagesAreMarkedByWhateverIsNotGray)
{
    host.settings.model.Set(ModelCap::CountsColorPages);
    const Picture gray = Picture::Blank(8, 8, 1, {Black, White});
    Brush brush;
    Start();
    Page([&] { printer.SetFillColor(0x808080), printer.DrawImage(ViewOf(gray), {}, {}); });
    Page([&] { printer.SetFillColor(Red); });
    Page([&] { printer.SetStrokeColor(Red); });
    Page([&] { printer.DrawImage(ViewOf(cell), {}, {}); });
    Page([&] { EXPECT_TRUE(printer.SetPatternFill(brush, ViewOf(cell), PatternPaint::Stencil)); });
    Page([] {});
    EXPECT_THAT(printer.GetPageColorFlags(), ElementsAre(false, true, true, true, true, false));
}

TEST_F(PdfPrinterTest, ComponentColoursAndPlainOnesDoNotHideEachOther)
{
    const PlainPdf pdf = Print([&] {
        printer.RestoreGraphicsState();
        printer.SetFillColorN(Red);
        printer.SetFillColor(Red);
        printer.SetFillColorSpace(ColorSpace::DeviceCMYK);
        printer.SetFillColorSpace(ColorSpace::DeviceCMYK);
        printer.SetFillColorN(0xFF330000);
        printer.SetFillColor(Red);
        printer.SetFillColorSpace(ColorSpace::DeviceGray);
        printer.SetStrokeColorN(Red);
        printer.SetMiterLimit(4);
    });
    EXPECT_EQ(pdf.Operators(), "1 0 0 rg /DeviceCMYK cs 1 0.20 0 0 scn 1 0 0 rg /DeviceGray cs 0.3 SCN 4 M");
}

TEST_F(PdfPrinterTest, UncolouredPatternsShareAColourSpaceAndEqualAlphasAState)
{
    Brush brush;
    const PlainPdf pdf = Print([&] {
        for (const uint32_t nAlpha : {200, 650, 200})
            printer.SetExtGState(UniformAlpha(nAlpha));
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(printer.SetPatternFill(brush, ViewOf(cell), PatternPaint::Uncolored));
        EXPECT_FALSE(printer.SetPatternFill(brush, BitmapView(), PatternPaint::Opaque));
    });
    EXPECT_EQ(pdf.Operators(), "/GS1 gs /GS2 gs /GS1 gs /Cs1 cs 1 0 0 /P1 scn /Cs1 cs 1 0 0 /P2 scn");
    EXPECT_THAT(pdf.ObjectsWith("[/Pattern/DeviceRGB]"), SizeIs(1));
    EXPECT_THAT(pdf.ObjectsWith("/PaintType 2"), SizeIs(2));
    EXPECT_THAT(pdf.ObjectsWith("/Type/ExtGState"), SizeIs(2));
}

TEST_F(PdfPrinterTest, RawImagesAreNotReusedAndABrushCanBeTheirMask)
{
    const PlainPdf pdf = Print([&] {
        printer.GetBrushImage(ViewOf(cell), {.bStencil = true, .bKeepAsMask = true});
        printer.DrawImageData(ViewOf(cell), {}, {.bMaskRef = true});
        printer.DrawImageData(ViewOf(cell), {}, {.bMaskRef = true, .bNoSave = true});
    });
    EXPECT_EQ(pdf.Operators(), "q /Im2 Do Q q /Im3 Do Q");
    EXPECT_THAT(pdf.ObjectsWith(Format("/Mask %d 0 R", pdf.ObjectsWith("/ImageMask").at(0))), SizeIs(2));
}

TEST(Fingerprint, NoticesAnyTwoChangedBitsAndAnyLength)
{
    std::set<Fingerprint::Key> keys;
    size_t nKeys = 0;
    Bytes data(72);
    const auto flip = [&](size_t nBit) { data[nBit / 8] ^= 1 << nBit % 8; };
    for (size_t first = 0; first < 8 * data.size(); ++first) {
        for (size_t second = 0; second < first; ++second, ++nKeys) {
            flip(first), flip(second);
            keys.insert(Fingerprint().Add(data).Finish());
            flip(first), flip(second);
        }
    }
    for (; !data.empty(); data.pop_back(), ++nKeys)
        keys.insert(Fingerprint().Add(data).Finish());
    EXPECT_EQ(keys.size(), nKeys);
}

} // namespace
} // namespace dodezo::test
