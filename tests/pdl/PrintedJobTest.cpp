/*
 * Runs whole print jobs through CDodEzo against a test host and compares the PJL stream that comes
 * out with expected text joined from the constants below. A test changes the settings that the
 * fixture shares with the host, then prints: start of document, pages, end of document. The
 * fixture then takes the stream from the host, keeps the embedded documents aside and leaves a
 * marker in their place, so that the header and trailer can be compared as exact text. The tests
 * under print management look instead, or as well, at the calls that the policy client and the key
 * name conversions have recorded, where the order counts.
 */
#include "host/PrintManagement.h"
#include "pdl/CDodEzo.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"
#include "support/TestPolicyClient.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using platform::Hive;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The PJL exit sequence, which puts the printer back into PJL whatever language it was reading.
// JobStart and JobEnd are built from this string when the program starts, in the order of
// definition, so it has to stay above them.
const std::string Exit = "\x1B%-12345X";
// The digits after the document name are compared literally, so they have to come out the same on
// every run. They do not depend on the name: Plain expects the same ones after "Second".
const std::string JobStart = Exit + "@PJL JOB NAME=\"Report 061524 141503007\"\r\n";
// The stream holds a real byte count here; Finish puts "#" in its place once it has used the
// count.
const std::string FileSize = "@PJL SET LPARM:PDF KFILESIZE=#\r\n";
const std::string Resolution = "@PJL SET RESOLUTION=600\r\n"
                               "@PJL SET BITSPERPIXEL=2 \r\n";
// MEDIATYPE ends in a bare \n, and some lines of the other constants have a blank before \r\n. The
// comparisons are exact, so these bytes are part of what is checked.
const std::string OneCopy = "@PJL SET COPIES=1\r\n"
                            "@PJL SET MEDIATYPE=AUTO\n";
const std::string SimplexA4 = "@PJL SET PAPER=A4\r\n"
                              "@PJL SET DUPLEX=OFF \r\n";
const std::string Document = "@PJL SET KGLOSS=LOW \r\n"
                             "@PJL SET ECONOMODE=OFF \r\n"
                             "@PJL ENTER LANGUAGE=PDF \r\n"
                             "<PDF>";
const std::string JobEnd = Exit +
                           "@PJL EOJ NAME=\"Report 061524 141503007\"\r\n"
                           "@PJL RDYMSG DISPLAY=\"\"\r\n" +
                           Exit;

// One copy of "Report", on A4, for a colour printer with a duplex unit.
struct PrintedJob : testing::Test {
    // These settings are what the constants above assume: a test that changes one of them has to
    // replace the matching part of the expected stream. The document name, for example, appears in
    // both JobStart and JobEnd.
    PrintedJob()
    {
        host.documentName = u"Report";
        model.Set(ModelCap::ColorDevice);
        model.Set(ModelCap::BuiltInDuplex);
        model.Set(ModelField::ColorLevel, 4);
        devMode.dmPaperSize = Paper::A4;
        devMode.dmPrintQuality = 600;
        main.dwScaling.bOff = 1;
        SetCopies(1);
        pdl.AttachHost(&host);
    }

    // The number of copies is held both in the private data and in the device mode, so the two are
    // set together and cannot disagree in a test.
    void SetCopies(int16_t nCopies) { main.nCopies = devMode.dmCopies = nCopies; }

    void UsePrintManagement() { module.bTesvEnabled = module.bTesvLogin = 1; }

    // Draws one page with a single filled square, whose colour decides whether the page counts as
    // colour or mono. The record points at the local brush and rectangle, which live just until
    // the function returns.
    void DrawPage(ColorRef color)
    {
        Brush brush(color);
        const Rect rect = {0, 0, 100, 100};
        auto record = RectRecord();
        record.pBrush = &brush;
        record.pRects = &rect;
        record.nRects = 1;
        // A failed ASSERT leaves DrawPage but not its caller, so Print would still go on to end
        // the document. Print and Finish return a string and have to use EXPECT, because ASSERT
        // works only in functions that return void.
        ASSERT_EQ(pdl.EmitStartPage(1, nullptr), Success);
        ASSERT_EQ(pdl.EmitFillRect(1, &record), Success);
        ASSERT_EQ(pdl.EmitEndPage(1, 0), Success);
    }

    // Several jobs can be printed in turn on the same CDodEzo; the documents kept from the job
    // before are dropped by Finish.
    std::string Print(const std::vector<ColorRef>& pages = {Black})
    {
        EXPECT_EQ(pdl.EmitStartDoc(1), Success);
        for (const ColorRef color : pages)
            DrawPage(color);
        return Finish();
    }

    // The job stream, with each document cut out by the size that its header gives.
    std::string Finish()
    {
        // Ending the document is apart from Print so that a test can change settings after the
        // last page and before the end.
        EXPECT_EQ(pdl.EmitEndDoc(1), Success);
        std::string stream = host.TakeStream();
        documents.clear();
        const std::string_view key = "KFILESIZE=";
        // For "KFILESIZE=1234\r\n", the position moves past the key, stoul reads 1234 and reports
        // 4 digits, and these become "#". The next "%PDF-" then marks the start of 1234 bytes,
        // which are copied to documents and replaced by "<PDF>". The search goes on from that
        // marker, so the bytes inside a document are not searched for the key. A missing number or
        // a missing document makes stoul or substr throw.
        for (size_t at = stream.find(key); at != stream.npos; at = stream.find(key, at)) {
            at += key.size();
            size_t nDigits = 0;
            const size_t nBytes = std::stoul(stream.substr(at, 20), &nDigits);
            stream.replace(at, nDigits, "#");
            at = stream.find("%PDF-", at);
            // This checks the size in the header as well: a count too small cuts off the end mark,
            // and one too large takes in bytes of the trailer that follows.
            EXPECT_THAT(documents.emplace_back(stream.substr(at, nBytes)), EndsWith("%%EOF\r\n"));
            stream.replace(at, nBytes, "<PDF>");
        }
        return stream;
    }

    // Members are destroyed in reverse order, so the CDodEzo goes before the host it is attached
    // to, and the machine goes last.
    TestMachine machine;
    TestHost host;
    CDodEzo pdl;
    std::vector<std::string> documents;

    // These references name parts of the host's own settings, so what a test writes through them
    // is what the host holds. They have to be declared after the host.
    TestSettings& settings = host.settings;
    MdBase& model = settings.model;
    MainPrivateData& main = settings.main;
    ModulePrivateData& module = settings.module;
    DevMode& devMode = settings.devMode;
};

constexpr ColorRef Red = MakeColor(255, 0, 0);

TEST_F(PrintedJob, Plain)
{
    EXPECT_EQ(Print(), JobStart + FileSize + Resolution + OneCopy + SimplexA4 + Document + JobEnd);

    // A second job on the same object has to take the new name, not keep the one of the first job.
    host.documentName = u"Second";
    EXPECT_THAT(Print(), HasSubstr("@PJL EOJ NAME=\"Second 061524 141503007\""));
}

TEST_F(PrintedJob, DuplexWithCopiesThatTheModuleRepeats)
{
    // Two copies that the module collates itself come out as two complete jobs, each with its own
    // header and trailer and a quantity of 1. The printer is not asked to repeat anything.
    SetCopies(2);
    module.dwJobOptionBits.bModuleCollates = 1;
    main.dwMainFlags.bCollate = 1;
    main.wDuplex.bOn = main.wDuplex.bAllowed = 1;
    main.wBinding.edge = BindingEdge::Short;
    devMode.dmMediaType = 258;
    devMode.dmDefaultSource = 3;

    const std::string repetition = JobStart + FileSize + Resolution +
                                   "@PJL SET QTY=1\r\n"
                                   "@PJL SET MEDIATYPE=RECYCLED\n"
                                   "@PJL SET KINTRAYSELECT=INTRAY3\n"
                                   "@PJL SET PAPER=A4\r\n"
                                   "@PJL SET DUPLEX=ON \r\n"
                                   "@PJL SET BINDING=SHORTEDGE \r\n" +
                                   Document + JobEnd;
    EXPECT_EQ(Print(), repetition + repetition);
    // The expected stream shows just "<PDF>" twice, so the contents of the two repetitions are
    // compared separately.
    EXPECT_EQ(documents.front(), documents.back());
}

// The hold lines stand between the file size and the resolution. The test sets no hold key, so the
// exact comparison relies on the key coming out the same on every run.
TEST_F(PrintedJob, PrivatePrint)
{
    model.Set(ModelCap::PjlJobControl);
    module.dwJobOptionBits.bStorageUnit = 1;
    module.szUserName1.Assign("Ada");
    main.dwStorage.bOn = 1;
    main.dwStorage.mode = StorageMode::Private;

    EXPECT_EQ(Print(), JobStart + FileSize +
                           "@PJL SET HOLD=ON \r\n"
                           "@PJL SET HOLDTYPE=PRIVATE \r\n"
                           "@PJL SET HOLDKEY=\"5813\"\r\n"
                           "@PJL SET USERNAME=\"Ada\"\r\n"
                           "@PJL SET JOBNAME=\"Report 061524 141503007\"\r\n"
                           "@PJL SET QTY=1\r\n" +
                           Resolution + OneCopy + SimplexA4 + Document + JobEnd);
}

TEST_F(PrintedJob, AccountingAndLogin)
{
    // The part before the backslash becomes the USERDOMAIN comment, which stands ahead of the file
    // size.
    machine.system.dnsAccount = {"corp.example\\ada", 0};
    model.Set(ModelCap::JobAccounting);
    model.Set(ModelCap::AccountCode);
    module.dwJobFlags.bJobAccounting = module.dwJobFlags.bReadyMessage = module.bUserLogin = 1;
    module.szAccountId.Assign("4711");
    // A backslash and a quotation mark are escaped inside a quoted PJL value: corp\ada is expected
    // as corp\\ada, and the quotation mark in the password gets a backslash in front.
    module.szShortLoginName.Assign("corp\\ada");
    module.szShortLoginPassword.Assign("a\"b");

    EXPECT_EQ(Print(), JobStart + "@PJL COMMENT=\"USERDOMAIN:corp.example;\"\r\n" + FileSize +
                           "@PJL SET KLOGINID=\"corp\\\\ada\"\r\n"
                           "@PJL SET KLOGINPWD=\"a\\\"b\"\r\n"
                           "@PJL RDYMSG DISPLAY=\"Report 061524 141503007\"\r\n" +
                           Resolution + OneCopy + "@PJL SET KJOBMANAGERCODE=\"4711\"\r\n" + SimplexA4 + Document +
                           JobEnd);
}

TEST_F(PrintedJob, EveryDeviceModeAsItWasAtTheFirstPage)
{
    using enum ModelCap;
    // Tandem and QuietMode are announced as capabilities, but nothing below turns them on, so
    // their lines are expected with OFF. Without the capability the lines are absent, as the other
    // tests show.
    for (const ModelCap cap : {Trapping, PrintGrays, HalfSpeed, Tandem, FinishNotice, SuspendMode, QuietMode})
        model.Set(cap);
    model.wResolutionConversion = 2;
    model.wEcoPrintLevels = 1;
    main.wTrappingLevel = 2;
    main.dwMainFlags.nEcoLevel = 3;
    main.dwMainFlags.bPrintGrays = main.bHalfSpeed = 1;
    module.bFinishNotice = module.bNoticeAddressFromSettings = module.bSuspendMode = 1;
    module.wszNoticeAddress.Assign(u"ada@corp.example");

    pdl.EmitStartDoc(1);
    DrawPage(Black);
    // These changes come after the page and before the end of the document. The header still has
    // to say A4, level 3 and half speed ON, so it cannot be built from the settings as they stand
    // at the end.
    main.dwMainFlags.nEcoLevel = main.bHalfSpeed = 0;
    devMode.dmPaperSize = Paper::A3;

    EXPECT_EQ(Finish(), JobStart + FileSize +
                            "@PJL SET RESOLUTION=600\r\n"
                            "@PJL SET KRESOLUTIONCONVERSION=ON \r\n"
                            "@PJL SET BITSPERPIXEL=8 \r\n" +
                            OneCopy + SimplexA4 +
                            "@PJL SET KGLOSS=LOW \r\n"
                            "@PJL SET KTRAPPING=2 \r\n"
                            "@PJL SET KPRINTGRAYS=ON \r\n"
                            "@PJL SET ECONOMODE=ON \r\n"
                            "@PJL SET KECOPRNLEVEL=3 \r\n"
                            "@PJL SET KHALFSPEEDMODE=ON \r\n"
                            "@PJL SET MTANDEM=OFF \r\n"
                            "@PJL SET KJOBFINISHNOTICE=\"ada@corp.example\"\r\n"
                            "@PJL SET KJOBSUSPENDMODE=ON \r\n"
                            "@PJL SET KQUIETMODE=OFF\r\n"
                            "@PJL ENTER LANGUAGE=PDF \r\n<PDF>" +
                            JobEnd);
}

TEST_F(PrintedJob, NamesItsPaperOrFallsBackOnTheLanguage)
{
    // The codes 301 and 299 have names of their own. The code 266 appears twice because its result
    // depends on the language alone: LETTER for one, A4 for the other.
    const struct {
        int16_t code;
        uint32_t nLanguage;
        std::string name;
    } cases[] = {{301, 0x409, "NAGAGATA3"}, {299, 0x409, "SRA3"}, {266, 0x409, "LETTER"}, {266, 0x809, "A4"}};
    for (const auto& row : cases) {
        devMode.dmPaperSize = row.code;
        settings.nUILanguage = row.nLanguage;
        EXPECT_THAT(Print(), HasSubstr("@PJL SET PAPER=" + row.name + "\r\n"));
    }
}

TEST_F(PrintedJob, CarriesTheOpenPasswordOnlyWhenTheDocumentIsEncrypted)
{
    // Asking for security is not enough: a job that is just printed carries no password line. The
    // second half saves the document as well, and there the line is expected.
    module.wPdfFlags.bSecurity = 1;
    module.szUserPassword.Assign("secret");
    EXPECT_THAT(Print(), Not(HasSubstr("KPASSWORD")));

    const ScratchFolder folder;
    module.wPdfOutput.bSaveToFile = 1;
    module.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    module.wszTargetFile.Assign(folder.File(u"a.pdf"));
    const std::string stream = Print();
    const std::string opening = JobStart + FileSize + "@PJL SET LPARM:PDF KPASSWORD=";
    // The next check counts from the end of this opening, so it would mean nothing if the opening
    // were different; hence ASSERT.
    ASSERT_THAT(stream, testing::StartsWith(opening));
    // The first character that is not a hexadecimal digit must come exactly 12 places after the
    // opening, which is two digits for each of the password's six characters.
    EXPECT_EQ(stream.find_first_not_of("0123456789ABCDEF", opening.size()), opening.size() + 12);
    // The stream holds one document, and it is the same, byte for byte, as the saved file.
    EXPECT_THAT(documents, ElementsAre(ReadWholeFile(folder.File(u"a.pdf"))));
}

TEST_F(PrintedJob, FailsWhereverTheStreamBreaksOff)
{
    pdl.EmitStartDoc(1);
    DrawPage(Black);
    pdl.EmitEndDoc(1);
    // The unbroken job gives the length from which the limits are taken. This needs the later jobs
    // to be as long as this one, or the last limit would not fall one byte short.
    const std::string whole = host.TakeStream();

    // A limit of 20 falls inside the first line, since the exit sequence takes 9 bytes and the JOB
    // command is still being written. The others break the stream in the middle and just before
    // its last byte.
    for (const size_t nLimit : {size_t{20}, whole.size() / 2, whole.size() - 1}) {
        host.nStreamLimit = nLimit;
        pdl.EmitStartDoc(1);
        DrawPage(Black);
        // DrawPage expects success even with the smallest limit, so the failure has to be reported
        // here, at the end of the document.
        EXPECT_EQ(pdl.EmitEndDoc(1), Failure) << nLimit;
        // Takes what the broken job left behind, so that the next round starts with an empty
        // stream.
        host.TakeStream();
    }
}

TEST_F(PrintedJob, CountsItsColorPages)
{
    model.Set(ModelCap::CountsColorPages);
    module.bReportPageCounts = 1;
    SetCopies(3);
    // A page line gives 1 or 0 for colour and then the copies. Three copies of one red page make
    // Color=3, and three copies each of the grey and the black page make Mono=6: a colour with
    // equal parts, such as 9, 9, 9, counts as mono.
    EXPECT_THAT(Print({Red, MakeColor(9, 9, 9), Black}),
                EndsWith("<PDF>!R! CMNT Page=1,3; CMNT Page=0,3; CMNT Page=0,3; EXIT;\n"
                         "!R! CMNT Color=3,Mono=6; EXIT;\n" +
                         JobEnd));
    EXPECT_EQ(host.reportedColorPages, 3U);
    EXPECT_EQ(host.reportedMonoPages, 6U);

    model.Set(ModelCap::DeviceCollates);
    module.dwJobOptionBits.bModuleCollates = main.dwMainFlags.bCollate = main.bCarbonCopy = 1;
    module.dwJobOptionBits.bStorageUnit = 1;
    // With carbon copies, the total is the sum of the copies of the sets: 2 and 5 make Color=7 for
    // one red page. The three ordinary copies set above do not enter into it, and the page line
    // gives 1.
    main.wCarbonCopyCopies = 2;
    main.aCarbonCopySets[15].dwCopies = 5;
    EXPECT_THAT(Print({Red}), HasSubstr("!R! CMNT Page=1,1; EXIT;\n!R! CMNT Color=7,Mono=0; EXIT;\n"));
}

TEST_F(PrintedJob, CountsColorPagesPast65536)
{
    model.Set(ModelCap::CountsColorPages);
    pdl.EmitStartDoc(1);
    // Pages that are started and left blank count as mono. With the red page there are 65537
    // pages, more than a 16-bit counter can hold, and the totals have to come out as 1 and 65536.
    for (int i = 0; i < 65536; ++i)
        pdl.EmitStartPage(1, nullptr);
    DrawPage(Red);
    EXPECT_TRUE(Contains(Finish(), " CMNT Page=1,1; EXIT;\n!R! CMNT Color=1,Mono=65536; "));
}

TEST_F(PrintedJob, UnderPrintManagement)
{
    TestPolicyClient client(settings);
    client.values[PolicyValue::UserName] = WideValue(u"ada");
    client.values[PolicyValue::RegistryPassword] = WideValue(u"hidden");
    client.dwResult = 1;
    UsePrintManagement();
    // The semicolons and the line break are left out of the expected comment, which reads idEXIT.
    // Kept, they would end the comment early and start a new line in the stream.
    module.wszTesvUserId.Assign(u"id;EXIT;\n");
    module.wszTesvUserInfo.Assign(u"room 5");
    settings.papers.emplace_back().wPaperCode = Paper::Kakugata2;
    // Manual duplex is reported as DUPLEX in the comments after the document, while the PJL header
    // keeps DUPLEX=OFF. The booklet also wins over the staple position: Staple=BOOKLET is
    // expected, not two staples.
    main.wStaple.bWanted = main.wPunch.bWanted = main.wBooklet.bOn = main.wDuplex.bManual = 1;
    main.wStaple.position = StaplePosition::Two;
    main.wPunch.nKind = 4;
    // Tracing has to be on for the check below, that the password stays out of the debug lines, to
    // have lines to look at.
    machine.SetTrace(true);

    EXPECT_EQ(Print(), JobStart + FileSize +
                           "@PJL SET KLOGINID=\"ada\"\r\n"
                           "@PJL SET KLOGINPWD=\"\"\r\n" +
                           Resolution + OneCopy + SimplexA4 + Document +
                           "!R! CMNT Rolb=idEXIT:room 5; EXIT;\n"
                           "!R! CMNT Colormode=BLACK_AND_WHITE; EXIT;\n"
                           "!R! CMNT Duplex=DUPLEX; EXIT;\n"
                           "!R! CMNT Binding=TOP; EXIT;\n"
                           "!R! CMNT Staple=BOOKLET; EXIT;\n"
                           "!R! CMNT Punch=FOUR; EXIT;\n"
                           "!R! CMNT Booklet=LEFT_EDGE; EXIT;\n" +
                           JobEnd);
    // The paper and the media type are written inside the PDF, as lines that begin with "%".
    // Finish has cut them out of the stream with the document, so they are looked for there.
    EXPECT_THAT(documents[0], HasSubstr("\r\n%!R! CMNT Paper=CUSTOM; EXIT;\r\n%!R! CMNT MediaType=AUTO; EXIT;\r\n"));
    EXPECT_THAT(machine.system.debugLines, Not(testing::Contains(HasSubstr("hidden"))));
    EXPECT_EQ(settings.nDevModesApplied, 1);
    EXPECT_EQ(machine.loader.nLoaded, 0);

    // The paper size and the list of papers stay as they were; the change of model alone turns
    // CUSTOM into KAKUGATA2.
    model.Set(ModelCap::WideModelCode);
    model.Set(ModelField::ModelClass, 3);
    model.wModelCode = 51;
    Print();
    EXPECT_THAT(documents[0], HasSubstr("Paper=KAKUGATA2;"));
}

// The driver's folder is taken as the host gives it: in the host's code page, "Ω" and "表" would be "?", a folder
// that is not there.
TEST_F(PrintedJob, LoadsTheClientFromAFolderThatTheCodePageCannotName)
{
    const ScratchFolder folder;
    // Joining an empty name to the path adds a separator at its end, so the client gets the folder
    // in a form to which a file name can be added directly.
    TestPolicyClient client(settings, (folder.Path() / u"Ω 表" / "").u16string());
    client.values[PolicyValue::UserName] = WideValue(u"ada");
    UsePrintManagement();
    settings.nCodePage = CodePage::Western;

    const std::string login = "@PJL SET KLOGINID=\"ada\"\r\n"
                              "@PJL SET KLOGINPWD=\"\"\r\n";
    EXPECT_THAT(Print(), HasSubstr(FileSize + login));
    EXPECT_EQ(std::ranges::count(client.calls, "GetClass(ZRPC60_EN.dll)"), 2) << "the printer's and the header's";
    EXPECT_EQ(machine.loader.nLoaded, 0);
}

TEST_F(PrintedJob, AsksThePolicyClientInOrderAndReleasesItWhenCancelled)
{
    TestPolicyClient client(settings);
    // The user cancels the dialog. The client still has to be released, and no device mode is
    // applied, whereas the job in UnderPrintManagement applies one.
    client.bDialogAnswer = false;
    UsePrintManagement();
    settings.keyNames.bOn = true;
    pdl.EmitStartDoc(1);

    const std::string key = R"(HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\printhost\PolicyManager)";
    // ElementsAre also fails on an extra call, so this fixes the whole exchange: the key is set
    // before a value is read, and the dialog comes after the reads.
    EXPECT_THAT(client.calls, ElementsAre("GetClass(ZRPC60_EN.dll)", "SetValue(8, " + key + ")", "SetValue(18, 1)",
                                          "GetValue(11, 644)", "GetValue(19, 130)", "GetValue(16, 130)",
                                          testing::StartsWith("ShowDialog("), "Release(1)"));
    // The printer's name is copied, and the root of the path too: they are no conversions.
    EXPECT_THAT(settings.keyNames.calls,
                ElementsAre("CopyWideString(printhost)", "ToMultiByteStringN(printhost)", "MakeKeyName(printhost)",
                            R"(ToWideStringN(SOFTWARE\Varanda Lume\printhost))",
                            R"(CopyWideString(HKEY_CURRENT_USER\))"));
    EXPECT_EQ(settings.nDevModesApplied, 0);
    EXPECT_EQ(machine.loader.nLoaded, 0);
}

// Where the printer's key cannot be created, the trace says so first, and the client is given the key of the second
// name, named by the same conversions, when the printer's two names differ.
TEST_F(PrintedJob, GivesTheClientTheSecondNamesKeyWhereThePrintersCannotBeCreated)
{
    TestPolicyClient client(settings);
    client.bDialogAnswer = false;
    UsePrintManagement();
    machine.registry.readOnlyKeys = {uR"(SOFTWARE\Varanda Lume\printhost)"};
    settings.keyNames.bOn = true;
    machine.SetTrace(true);
    // Trace outcomes go into the same list as the conversions, which lets one comparison check
    // their order. A SUCCESS line would also land there and make the comparison fail, since just
    // FAIL is expected.
    machine.system.onDebugLine = [&](const std::string& line) {
        for (const char* pszOutcome : {"SUCCESS 1\n", "FAIL 1\n"}) {
            if (line.ends_with(pszOutcome))
                settings.keyNames.calls.emplace_back(pszOutcome);
        }
    };
    const std::vector<std::string> firstKey = {"CopyWideString(printhost)",
                                               "ToMultiByteStringN(printhost)",
                                               "MakeKeyName(printhost)",
                                               R"(ToWideStringN(SOFTWARE\Varanda Lume\printhost))",
                                               "FAIL 1\n",
                                               "GetPrinterNameW()",
                                               "GetPrinterNameAltW()"};
    const std::string root = R"(CopyWideString(HKEY_CURRENT_USER\))";

    // Without a second name the client still gets the path under the printer's own name, although
    // that key could not be created. With one, the path under "second" takes its place. Both lists
    // are cleared so that a round sees its own calls.
    for (const auto& secondName : {std::optional<std::u16string>(), std::optional<std::u16string>(u"second")}) {
        settings.secondPrinterName = secondName;
        settings.keyNames.calls.clear();
        client.calls.clear();
        pdl.EmitStartDoc(1);

        const std::string key = secondName ? "second" : "printhost";
        // Call 0 is GetClass, so the path of the key is the second call.
        EXPECT_EQ(client.calls.at(1),
                  Format(R"(SetValue(8, HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\%s\PolicyManager))", key));
        std::vector<std::string> expected = firstKey;
        if (secondName) {
            expected.insert(expected.end(), {"ToMultiByteStringN(second)", "MakeKeyName(second)",
                                             R"(ToWideStringN(SOFTWARE\Varanda Lume\second))"});
        }
        expected.push_back(root);
        EXPECT_EQ(settings.keyNames.calls, expected);
    }
}

// Where the second name names no key either, the client is given no path, and not the key of the first name, which
// could not be created; and no root is put in front of a key that has no name.
TEST_F(PrintedJob, GivesTheClientNoPathWhereTheSecondNameNamesNoKeyEither)
{
    TestPolicyClient client(settings);
    client.bDialogAnswer = false;
    UsePrintManagement();
    machine.registry.readOnlyKeys = {uR"(SOFTWARE\Varanda Lume\printhost)"};
    settings.nCodePage = CodePage::Japanese; // where the second name takes 300 bytes
    settings.bRefusesLongTexts = true;
    settings.keyNames.bOn = true;
    // An empty second name is not the same as none: none falls back on the first key, as the test
    // above shows, while an empty one leaves the client without a path. The other name is refused
    // for its length.
    for (const std::u16string& secondName : {std::u16string(), std::u16string(150, u'\u3042')}) {
        settings.secondPrinterName = secondName;
        settings.keyNames.calls.clear();
        client.calls.clear();
        pdl.EmitStartDoc(1);
        EXPECT_EQ(client.calls.at(1), "SetValue(8, )") << secondName.size();
        EXPECT_THAT(settings.keyNames.calls, testing::Contains("GetPrinterNameAltW()"));
        EXPECT_THAT(settings.keyNames.calls, Not(testing::Contains(R"(CopyWideString(HKEY_CURRENT_USER\))")));
    }
}

// A name that the host refuses to convert names no key, and the client is told of none.
TEST_F(PrintedJob, GivesTheClientThePolicyKeyOfALongNameWhereItFits)
{
    TestPolicyClient client(settings);
    client.bDialogAnswer = false;
    UsePrintManagement();
    settings.nCodePage = CodePage::Japanese;
    for (const auto& [printer, bRefuses, keyName] : LongPrinterNames()) {
        settings.printerName = printer;
        settings.bRefusesLongTexts = bRefuses;
        client.calls.clear();
        pdl.EmitStartDoc(1);
        // A row without a key name expects an empty path, with neither the root nor the
        // PolicyManager part.
        const std::u16string path =
            keyName ? uR"(HKEY_CURRENT_USER\SOFTWARE\Varanda Lume\)" + *keyName + uR"(\PolicyManager)" : u"";
        EXPECT_EQ(client.calls.at(1), "SetValue(8, " + ToUtf8(path) + ")");
    }
}

TEST_F(PrintedJob, FindsThePolicyOfAServersPrinterUnderItsRealName)
{
    TestPolicyClient client(settings);
    UsePrintManagement();
    // This form makes the client's ShowDialogEx be called in place of ShowDialog.
    module.dwPolicyDialogForm = 1;
    settings.serverName = uR"(\\CSR|hub)";
    machine.registry.Set(Hive::LocalMachine,
                         uR"(Software\Microsoft\Windows NT\CurrentVersion\Print\Providers\)"
                         uR"(Client Side Rendering Print Provider\Servers\hub\Printers\{1}\DsSpooler)",
                         u"printerName", WideValue(u"Floor 2"));

    // For {1}, the registry value set above gives the name Floor 2, and the key is named after
    // \\hub\Floor 2 with commas for the backslashes, which a registry key name cannot contain:
    // ",,hub,Floor 2". No such value is set for the printer 1, and its key is expected under
    // LPT1:.
    for (const auto& [printer, key] : {std::pair(uR"(\\CSR|hub\1)", "LPT1:"), {uR"(\\CSR|hub\{1})", ",,hub,Floor 2"}}) {
        settings.printerName = printer;
        client.calls.clear();
        pdl.EmitStartDoc(1);
        EXPECT_THAT(client.calls.at(1), EndsWith(Format("Lume\\%s\\PolicyManager)", key)));
        // The dialog is the seventh call, after GetClass, two SetValue and three GetValue calls.
        EXPECT_THAT(client.calls.at(6), testing::StartsWith("ShowDialogEx("));
    }
}

TEST_F(PrintedJob, TakesACachedLoginWithoutAsking)
{
    TestPolicyClient client(settings);
    UsePrintManagement();
    CachedLogin login{};
    login.wszUserName.Assign(u"grace");
    login.flags.bForceMono = 1;
    const ByteView bytes = BytesOf(login);
    // The cached login is shared as the raw bytes of the structure, which is zeroed first so that
    // unset fields hold zeros. The flag beside it is 0 here, which lets the cache be used.
    settings.sharedValues = {{"DoNotUseCachedInfo", {0}}, {"VazUvuviraCachedInfo", {bytes.begin(), bytes.end()}}};

    pdl.EmitStartDoc(1);
    // With a cached login the client is not called at all, not even to get its class. The name and
    // the mono restriction come from the cache, which is released once.
    EXPECT_THAT(client.calls, ElementsAre());
    EXPECT_EQ(main.Tesv.wszUsernameTesv.View(), u"grace");
    EXPECT_TRUE(main.Tesv.bForceMono);
    EXPECT_EQ(settings.nCachedInfoReleases, 1);

    // With the flag at 1 the login is still there but is passed over, and the client is called
    // again.
    settings.sharedValues["DoNotUseCachedInfo"] = {1};
    pdl.EmitStartDoc(1);
    EXPECT_THAT(client.calls, testing::Contains("Close()"));
}

} // namespace
} // namespace dodezo::test
