/*
 * Sends whole print jobs through the Emit calls and looks at what reaches the target file, the
 * folder and the host's stream. Tests change the module or host settings first and then start a
 * job, either with RunJob, which reports how the job ended, or with Print, which gives the parsed
 * document. Several tests run job after job on the same object, so leftovers of an earlier one
 * would show. The fault classes make file or cryptography calls fail while they are in scope.
 */
#include "pdl/SavedJob.h"

#include "base/Format.h"
#include "base/Text.h"
#include "crypto/MD5.h"
#include "platform/Cryptography.h"
#include "support/FaultyCrypto.h"
#include "writer/Tokens.h"

#include <new>

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using Operation = FaultyFiles::Operation;

class JobTest : public SavedJob {
protected:
    uint32_t RunJob()
    {
        // A refused start skips the page but still ends the document, so the result covers refused
        // and broken jobs alike.
        if (pdl.EmitStartDoc(Context) == Success) {
            StartPage();
            FillRect(Brush(Red));
            EndPage();
        }
        return pdl.EmitEndDoc(Context);
    }

    void SetDelivery(bool bSaveToFile, SaveMode mode, std::u16string_view port)
    {
        module.wPdfOutput.bSaveToFile = bSaveToFile;
        module.dwSaveOptions.mode = mode;
        host.settings.portName.Assign(port);
    }
};

TEST_F(JobTest, ObjectsAreNumberedAsTheyAreMadeAndWrittenPageByPage)
{
    Bitmap bitmap(Cell(1, {Black, White}));
    const PlainPdf pdf = Print([&] {
        Text(u"A");
        Stretch(bitmap);
    });

    // Content, page, resources, image and palette; catalog and tree; the font's five objects; information.
    EXPECT_THAT(pdf.ObjectsWith(), ElementsAre(4, 2, 5, 10, 11, 12, 3, 6, 9, 8, 7, 13, 1));
    // At 600 dots to the inch a dot is 72/600 = 0.12 points. The minus turns the y axis over: dot
    // row 0 lands at 842, the top of the page, and row 100 at 830.
    EXPECT_THAT(pdf.Content(), StartsWith("0.12 0 0 -0.12 0 842 cm\n"));
    EXPECT_THAT(pdf.Object(3), HasSubstr("/MediaBox[0 0 595 842]"));
}

TEST_F(JobTest, OnlyACompressedDocumentOfANewerVersionHasACrossReferenceStream)
{
    // Each of the last two cases takes away one of the two conditions, so neither is enough alone.
    for (const auto& [bCompress, wLevel, bStream] : {std::tuple(1, 17, true), {0, 17, false}, {1, 0, false}}) {
        module.wPdfFlags.bCompress = bCompress;
        host.settings.model.wPdfLevel = wLevel;
        const PlainPdf pdf = Print([&] { Fill(Red); });
        EXPECT_EQ(pdf.ObjectsWith("/Type/XRef"), bStream ? std::vector{1} : std::vector<int>());
        EXPECT_EQ(Occurrences(pdf.bytes, "trailer"), bStream ? 0 : 1);
        // The page's /Contents reference leads to its content stream, which names the filter once
        // if compressed and not at all otherwise.
        EXPECT_EQ(Occurrences(pdf.Object(pdf.Reference(pdf.ObjectsWith("/Contents")[0], "/Contents ")), "Flate"),
                  bCompress);
    }
}

TEST_F(JobTest, ThePageTreeHasTenKidsToANodeAndIsWrittenFromItsRootDown)
{
    // Counts are listed in writing order. 101 pages fill ten nodes of 10 and one of 1; eleven
    // nodes are too many for the root, so a level with 100 and 1 comes between. No pages at all
    // still give one empty node.
    const std::pair<int, std::vector<int>> cases[] = {
        {0, {0}},
        {10, {10}},
        {11, {11, 10, 1}},
        {101, {101, 100, 1, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 1}},
    };
    for (const auto& [nPages, counts] : cases) {
        ASSERT_EQ(pdl.EmitStartDoc(Context), Success);
        // The pages are not ended here; starting the next one, or ending the document, has to
        // close them.
        for (int i = 0; i < nPages; ++i)
            StartPage();
        const PlainPdf pdf = End();

        std::vector<int> written;
        for (const int nNode : pdf.ObjectsWith("/Kids"))
            written.push_back(pdf.Reference(nNode, "/Count "));
        EXPECT_EQ(written, counts);
        EXPECT_EQ(pdf.Reference(pdf.ObjectsWith("/Catalog").at(0), "/Pages "), pdf.ObjectsWith("/Kids").at(0));
        EXPECT_THAT(pdf.ObjectsWith("/Contents"), IsEmpty());
    }
}

TEST_F(JobTest, APageWritesItsSizeOnlyWhenTheFirstHasAnother)
{
    Start();
    StartPage();
    // This page differs from the size in the page tree, object 3, and so needs a box of its own.
    host.page.state.nOrientation = static_cast<uint32_t>(Orientation::Landscape);
    StartPage();
    // The page state still says landscape. Only if the device mode wins is this page portrait
    // again and content with the inherited size.
    host.settings.main.bSaveSettingsContext = 1; // the device mode decides
    host.settings.devMode.dmOrientation = Orientation::Portrait;
    StartPage();

    const PlainPdf pdf = End();
    EXPECT_THAT(pdf.ObjectsWith("/MediaBox[0 0 842 595]"), ElementsAre(5));
    EXPECT_THAT(pdf.ObjectsWith("/MediaBox[0 0 595 842]"), ElementsAre(3));
}

TEST_F(JobTest, AMarginOfTenPointsIsNudged)
{
    // The margin is rounded to whole points: 75 dots are 9, 83 are 9.96 and become 10, 92 are
    // 11.04 and become 11. Only the 10 is moved, to 10.05. The 100 dots from the top are 12
    // points, hence 830.
    for (const auto& [nDots, offset] : {std::pair(75, "9"), {83, "10.05"}, {92, "11"}}) {
        host.settings.margin = {nDots, 100};
        EXPECT_THAT(Print([&] { Fill(Red); }).Content(), StartsWith(Format("0.12 0 0 -0.12 %s 830 cm\n", offset)));
    }
}

TEST_F(JobTest, AnIncompletePageIsContinuedAndAnOpenOneFinished)
{
    Start();
    FillRect(Brush(Red));
    EXPECT_EQ(pdl.EmitEndPage(0, 0), Success); // without a context it changes nothing
    // Ending a page in this state leaves it open, so the next StartPage goes on with it and the
    // green rectangle joins the red one.
    host.page.state.bComplete = 0;
    EndPage();
    StartPage();
    FillRect(Brush(Green));

    // The page is still open here; starting another must finish it, not draw blue into it.
    StartPage();
    FillRect(Brush(Blue));
    EndPage();

    const PlainPdf pdf = End();
    EXPECT_EQ(pdf.Operators(0), "1 0 0 rg 1 2 3 4 re f 0 1 0 rg 1 2 3 4 re f");
    EXPECT_EQ(pdf.Operators(1), "0 0 1 rg 1 2 3 4 re f");
    EXPECT_THAT(pdf.bytes, HasSubstr("/Count 2"));
}

TEST_F(JobTest, ASecondJobKnowsNothingOfTheFirst)
{
    FaultyCrypto crypto;
    // With fixed random bytes two equal jobs must match byte for byte, so a difference can only
    // come from what the first job left behind.
    crypto.bFixedRandom = true;
    const auto page = [&] {
        Text(u"Ab");
        Fill(Red, Mix::Xor);
        Fill(Green);
    };
    const std::string first = Print(page).bytes;

    // One that is left in the middle of a page and of a sequence.
    Start();
    Text(u"xyz");
    Fill(Red, Mix::And);
    host.page.state.bComplete = 0;
    EndPage();
    // Otherwise the pages of the last job would be left incomplete as well and the comparison
    // would not be a fair one.
    host.page.state.bComplete = 1;

    // Comparing whole files also catches leftover glyphs, object numbers and mix modes, which a
    // look at the operators might miss.
    EXPECT_EQ(Print(page).bytes, first);
}

// The system's random bytes keep two documents of one name from one second from sharing a key. A plain document does
// without them, and its ID is the digest of its texts; an encrypted one fails, even where its key does not follow from
// the ID.
TEST_F(JobTest, OnlyAnEncryptedDocumentNeedsRandomBytes)
{
    host.documentName = u"Report";
    std::string id;
    // The digest covers the title in UTF-16 and, right behind it, the other texts in single bytes.
    for (const uint8_t byte :
         MD5Digest(WideBytes(u"Report"), AsBytes("ZRPDV820.DLL Version 5.2printhostD:20240615141503+00'00'")))
        AppendFormat(id, "%02x", byte);

    const std::optional<SecurityLevel> levels[] = {std::nullopt, SecurityLevel::Rc4With128Bits, SecurityLevel::Aes256};
    for (const std::optional<SecurityLevel> level : levels) {
        module.wPdfFlags.bSecurity = level.has_value();
        module.wSecurityLevel = level.value_or(SecurityLevel{});
        for (const int nFailingCall : {0, 1}) { // the library's opening, and its random bytes
            SCOPED_TRACE(testing::Message() << "security " << level.has_value() << ", call " << nFailingCall);
            FaultyCrypto crypto;
            crypto.nFailingCall = nFailingCall;
            // A failed job might leave the previous round's document in place, and its ID would be
            // found below.
            std::filesystem::remove(target);
            EXPECT_EQ(RunJob(), level ? Failure : Success);
            // Shows that the failing call was really made; a plain document that never asked for
            // random bytes would prove nothing by succeeding.
            EXPECT_TRUE(crypto.HasFailed());
            EXPECT_EQ(Contains(ReadWholeFile(target), "/ID[<" + id + "><" + id + ">]"), !level);
        }
    }
}

TEST_F(JobTest, TheSettingsDecideWhereTheDocumentGoes)
{
    struct Case {
        bool bSaveToFile;
        SaveMode mode;
        std::u16string port;
        bool bBareDocument;
        bool bStreamed;
        bool bSaved;
        bool bEncrypted;
    };
    // Without saving, the port does not matter. With it, a port name that ends in "FILE:" turns
    // saving and printing into a stream alone, and so does a bare document even in the mode that
    // only saves.
    const Case cases[] = {
        {false, SaveMode::SaveOnly, u"LPT1:", false, true, false, false},
        {false, SaveMode::SaveAndPrint, u"file:", false, true, false, false},
        {true, SaveMode::SaveOnly, u"LPT1:", false, false, true, true},
        {true, SaveMode::SaveAndPrint, u"LPT1:", false, true, true, true},
        {true, SaveMode::SaveAndPrint, u"MYFILE:", false, true, false, true},
        {true, SaveMode::SaveOnly, u"LPT1:", true, true, false, true},
    };
    // Security is on in each case, yet the two jobs that are only printed must come out
    // unencrypted.
    module.wPdfFlags.bSecurity = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        SetDelivery(c.bSaveToFile, c.mode, c.port);
        module.wOutputMode.bBareDocument = c.bBareDocument;
        std::filesystem::remove(target);

        EXPECT_EQ(RunJob(), Success);
        const std::string stream = host.TakeStream();
        const std::string file = ReadWholeFile(target);
        // The flag doubles as the expected count, so a document sent twice fails as well.
        EXPECT_EQ(Occurrences(stream, "%PDF-"), c.bStreamed);
        EXPECT_EQ(Occurrences(file, "%PDF-"), c.bSaved);
        EXPECT_EQ(Occurrences(stream + file, "/Encrypt") > 0, c.bEncrypted);
        if (c.bStreamed && c.bSaved) {
            // When both are wanted, the printer must get the very document that was saved, with
            // its own wrapping around it.
            EXPECT_THAT(stream, HasSubstr(file));
        } else if (c.bStreamed && c.bEncrypted) {
            EXPECT_THAT(stream, StartsWith("%PDF-"));
        }
    }
}

TEST_F(JobTest, APrintedJobWithoutPagesSendsNothing)
{
    SetDelivery(false, SaveMode::SaveOnly, u"LPT1:");
    ASSERT_EQ(RunJob(), Success);
    // The first job proves that these settings do print; its stream is taken away so that what is
    // left can only come from the job without pages.
    host.TakeStream();

    EXPECT_EQ(pdl.EmitStartDoc(Context), Success);
    EXPECT_EQ(pdl.EmitEndDoc(Context), Success);
    EXPECT_EQ(host.stream, "");
}

TEST_F(JobTest, AnAutomaticNameHasTheTitleAndAStampThatTheHeaderCanRead)
{
    module.dwSaveOptions.bAutoSave = 1;
    module.wszDefaultFolder.Assign(folder.Path().u16string() + u'\\');
    EXPECT_EQ(RunJob(), Success);
    // The first job uses the plain title, so it leaves the stamp for the header empty.
    EXPECT_EQ(module.szDateStamp.View(), "");

    host.documentName = u"Plan.txt";
    module.dwSaveOptions.fileName = FileNameChoice::DateAndTime;
    module.bFixedUILanguage = 1;
    // This is the Windows identifier for German, which puts the day first: 15 June 2024, 14:15:03
    // and 7 milliseconds give 150624 and 141503007. The title's own extension is dropped.
    module.dwUILanguage = 0x0407;
    EXPECT_EQ(RunJob(), Success);
    EXPECT_THAT(folder.Names(), ElementsAre(u"Plan_150624_141503007.pdf", u"QvPdf.pdf"));
    EXPECT_EQ(module.szDateStamp.View(), "_150624_141503007");

    // 400 characters are more than common file systems accept in a name, so it must be shortened
    // for the third file to appear.
    host.documentName = std::u16string(400, u'\u3042');
    EXPECT_EQ(RunJob(), Success);
    EXPECT_EQ(folder.Names().size(), 3);
}

TEST_F(JobTest, AJobThatCannotStartSendsAndSavesNothing)
{
    module.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    // Once the start is refused, the later calls must fail too. The whole folder is looked at, so
    // that a forgotten temporary file is noticed.
    const auto expectRefused = [&] {
        EXPECT_EQ(pdl.EmitStartDoc(Context), Failure);
        EXPECT_EQ(pdl.EmitStartPage(Context, nullptr), Failure);
        EXPECT_EQ(pdl.EmitEndDoc(Context), Failure);
        EXPECT_EQ(host.stream, "");
        EXPECT_THAT(folder.Names(), IsEmpty());
    };
    {
        FaultyFiles files;
        files.FailAfter(Operation::OpenTemporary);
        expectRefused();
    }
    {
        struct NoCryptography : platform::Cryptography {
            std::unique_ptr<platform::CryptoProvider> Open() override { return nullptr; }
        } none;
        // Declared after the object it installs, so it is taken out again before that object goes
        // away.
        const platform::Cryptography::Replacement installed(none);
        module.wPdfFlags.bSecurity = 1;
        module.wSecurityLevel = SecurityLevel::Aes256;
        expectRefused();
    }
    host.bHasSettings = false;
    expectRefused();
    host.bHasSettings = true;

    // The scale from dots to points divides by the resolution, so zero cannot be used.
    host.settings.resolution.wDpiY = 0;
    expectRefused();
    host.settings.resolution.wDpiY = 600;

    module.wszTargetFile.Assign(u"");
    expectRefused();
}

TEST_F(JobTest, WhicheverFileOperationFailsTheTargetIsWholeOrAsItWas)
{
    WriteWholeFile(target, "old");
    int nFailed = 0;
    // Round n lets the file call with index n fail. The rounds end with the first job that makes
    // too few calls to be struck, which means that each call has had its turn.
    for (bool bStruck = true; bStruck; ++nFailed) {
        SCOPED_TRACE(nFailed);
        FaultyFiles files;
        int nCalls = 0;
        files.fails = [&](Operation) { return nCalls++ == nFailed; };

        const uint32_t result = RunJob();
        bStruck = nCalls > nFailed;
        // A job may survive a failed call, but then the file must be the complete new document;
        // after a reported failure it must be the old one.
        EXPECT_THAT(ReadWholeFile(target),
                    result == Success ? testing::Matcher<std::string>(HasSubstr("%%EOF")) : "old");
        EXPECT_THAT(folder.Names(), ElementsAre(u"out.pdf"));
        EXPECT_EQ(files.nOpenFiles, 0);
        EXPECT_TRUE(bStruck || result == Success);
        // A successful round has replaced the old content, which the next one needs for its
        // comparison.
        WriteWholeFile(target, "old");
    }
    // The last round strikes nothing, so at least six calls have failed. If the job no longer went
    // through the replaced file functions, the loop would stop after one round.
    EXPECT_GT(nFailed, 6);
}

TEST_F(JobTest, ADocumentThatCouldNotBeWrittenIsNotPrinted)
{
    SetDelivery(false, SaveMode::SaveOnly, u"LPT1:");
    FaultyFiles files;
    files.FailAfter(Operation::Write);
    EXPECT_EQ(RunJob(), Failure);
    // Even a job that is only printed writes its document to a file first, and no part of it may
    // be sent if that fails.
    EXPECT_EQ(host.stream, "");
}

TEST_F(JobTest, WhenPrintingFailsTheJobFailsButIsStillSaved)
{
    module.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    ASSERT_EQ(RunJob(), Success);
    const size_t nWhole = host.TakeStream().size();

    // The stream breaks off at once, halfway, and just before its last byte, where a missing check
    // is easiest to overlook.
    for (const size_t nLimit : {size_t{0}, nWhole / 2, nWhole - 1}) {
        std::filesystem::remove(target);
        host.nStreamLimit = nLimit;
        EXPECT_EQ(RunJob(), Failure);
        EXPECT_THAT(ReadWholeFile(target), HasSubstr("%%EOF"));
        host.TakeStream();
    }

    // A limit of exactly the full size succeeds, so the failures above are due to the missing
    // bytes.
    host.nStreamLimit = nWhole;
    EXPECT_EQ(RunJob(), Success);
}

TEST_F(JobTest, ACallThatThrowsFailsTheWholeDocument)
{
    // Drawing has to ask the path for its records, so the exception starts deep inside the call
    // and must come out as a result, not as an exception.
    struct ThrowingPath : CApiObjPath {
        void Rewind() override {}
        const PathPointRecord* GetRecords() override { throw std::bad_alloc(); }
    } path;
    Pen pen;
    auto record = StrokeRecord();
    record.pPath = &path;
    record.pPen = &pen;

    FaultyFiles files;
    Start();
    EXPECT_EQ(pdl.EmitStrokePath(Context, &record), Failure);
    // One failed drawing call spoils the document: later calls fail as well, and no incomplete
    // file is left behind.
    EXPECT_EQ(pdl.EmitEndPage(Context, 0), Failure);
    EXPECT_EQ(pdl.EmitEndDoc(Context), Failure);
    EXPECT_THAT(folder.Names(), IsEmpty());
    EXPECT_EQ(files.nOpenFiles, 0);

    EXPECT_EQ(RunJob(), Success);
}

TEST_F(JobTest, CallsOutOfOrderFailAndDoNoHarm)
{
    CDodEzo unattached;
    EXPECT_EQ(unattached.EmitStartDoc(Context), Failure);
    EXPECT_EQ(unattached.ForwardToPlugin(0, nullptr, nullptr, 0, 0, nullptr), 1);

    // The calls made through the fixture's drawing helpers are refused from here on.
    expected = Failure;
    Fill(Red);
    EXPECT_EQ(pdl.EmitStartPage(Context, nullptr), Failure);
    EXPECT_EQ(pdl.EmitEndPage(Context, 0), Failure);
    EXPECT_EQ(pdl.EmitEndDoc(Context), Failure);

    ASSERT_EQ(pdl.EmitStartDoc(Context), Success);
    Text(u"early");
    // There is no page to leave incomplete, so this must not turn the page started next into a
    // continuation.
    host.page.state.bComplete = 0;
    EndPage();
    host.page.state.bComplete = 1;
    StartPage();
    // Without a host the call has no settings or page state to work with and must fail, but the
    // open page has to survive it.
    pdl.AttachHost(nullptr);
    Fill(Red);
    pdl.AttachHost(&host);
    EndPage();
    EndPage();
    Line({{0, 0}, {1, 1}});

    // None of the misplaced calls may leave a trace: one page is counted and it has no content.
    const PlainPdf pdf = End();
    EXPECT_THAT(pdf.bytes, HasSubstr("/Count 1"));
    EXPECT_THAT(pdf.bytes, Not(HasSubstr("/Contents")));
    EXPECT_EQ(pdl.EmitEndDoc(Context), Failure);
}

TEST_F(JobTest, NullRecordsAndEmptyOnesDrawNothing)
{
    const auto sendBoth = [&]<class Record>(uint32_t (CDodEzo::*call)(uint32_t, const Record*)) {
        // An empty record has null for its pointers and zero for its numbers. Success is expected
        // because a single failure would spoil the whole document.
        const auto empty = Record();
        EXPECT_EQ((pdl.*call)(Context, nullptr), Success);
        EXPECT_EQ((pdl.*call)(Context, &empty), Success);
    };
    const std::string operators = Operators([&] {
        sendBoth(&CDodEzo::EmitTextOut);
        sendBoth(&CDodEzo::EmitBitBlt);
        sendBoth(&CDodEzo::EmitLineTo);
        sendBoth(&CDodEzo::EmitFillRect);
        sendBoth(&CDodEzo::EmitFillPath);
        sendBoth(&CDodEzo::EmitStrokePath);
        sendBoth(&CDodEzo::EmitStrokeAndFillPath);
        // This call takes a third argument and does not fit sendBoth. The record has a place and
        // an operation but nothing to copy from.
        const auto stretch = StretchRecord{nullptr, nullptr, {}, nullptr, nullptr, {}, Place, {}, 0, Rop3::SrcCopy};
        EXPECT_EQ(pdl.EmitStretchBlt(Context, nullptr, 0), Success);
        EXPECT_EQ(pdl.EmitStretchBlt(Context, &stretch, 0), Success);
        Text(u"A", [](TextRecord& record) { record.pFont = nullptr; });
        Text(u"A", [](TextRecord& record) { record.pPositions = nullptr; });
        // A negative count must be turned away before it is used as a size.
        Text(u"A", [](TextRecord& record) { record.nCharacters = -1; });
    });
    EXPECT_EQ(operators, "");
}

TEST_F(JobTest, TheFirstPluginThatDrawsIsInvokedUnlessItIsAlone)
{
    TestPlugin other({PluginCapability::JobQuery});
    TestPlugin first({PluginCapability::Drawing});
    TestPlugin second({PluginCapability::Drawing});

    host.plugins = {{&first, 0}};
    // The result is 1 whether or not a plugin is invoked, so only the recorded calls can tell the
    // difference.
    EXPECT_EQ(pdl.ForwardToPlugin(3, nullptr, nullptr, 0, 4, nullptr), 1);
    EXPECT_THAT(first.calls, IsEmpty());

    // The empty entry and the plugin without the drawing capability are passed over, and the
    // search stops at the first that has it.
    host.plugins = {{nullptr, 0}, {&other, 0}, {&first, 0}, {&second, 0}};
    EXPECT_EQ(pdl.ForwardToPlugin(3, nullptr, nullptr, 0, 4, nullptr), 1);
    EXPECT_THAT(first.calls, ElementsAre(HasSubstr("7")));
    EXPECT_THAT(other.calls, IsEmpty());
    EXPECT_THAT(second.calls, IsEmpty());
}

} // namespace
} // namespace dodezo::test
