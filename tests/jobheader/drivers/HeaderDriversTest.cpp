/*
 * Checks complete job headers and footers, in PJL and in Dictaline, as the device would receive
 * them. Report gives the jobs a common name, resolution and number of copies; each test then adds
 * model capabilities and user choices and compares the text written to the host. The longest
 * expectations hold the whole header, so they fix the order of the commands as well as their
 * values. Smaller tests look at single parts, such as the job reference, manual duplex and the
 * calls to plugins.
 */
#include "host/Queries.h"
#include "jobheader/finishing/FinishingJob.h"

namespace dodezo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The values turn up in the headers: 600 as RESOLUTION=600 and, where a quantity is sent, the two
// copies as QTY=2.
struct Report : FinishingJob {
    explicit Report(PdlId id, uint16_t wFinisher = 0) : FinishingJob(wFinisher, id)
    {
        host.documentName = u"Report";
        devMode.dmPrintQuality = 600;
        devMode.dmCopies = 2;
    }

    // Switches capabilities on and leaves the others as they are. One that must be off is cleared
    // with model.Set(cap, false).
    void Has(std::initializer_list<ModelCap> caps)
    {
        for (const ModelCap cap : caps)
            model.Set(cap);
    }

    void AskForStatus()
    {
        main.dwStatusReports.bOn = main.dwLockKey.bOn = 1;
        // Twelve digits without dots; the header puts a dot after each group of three.
        main.szStatusAddress.Assign("010020030040");
    }
};

TEST(PjlHeader, OfAPlainMonochromePrinter)
{
    Report job(PdlId::PclXl);
    // Calls the sender directly, since Sent would hide its return value. That value is 8, the
    // length of "PCLXL \r\n", and not the length of the whole header, so callers can't use it as a
    // byte count for the stream.
    EXPECT_EQ(job.header->SendPJLJobHeader(&job.host), std::string_view("PCLXL \r\n").size());
    // The Dictaline block comes first, then the escape sequence that opens PJL. The last line
    // enters the language of the job's PdlId, so nothing of the header may follow it. The two
    // copies are not mentioned here: this plain model gets no QTY line.
    EXPECT_EQ(job.host.stream, "!R!SEM6;EXIT;\x1B%-12345X"
                               "@PJL JOB NAME=\"Report 061524 141503007\"\r\n"
                               "@PJL SET TIMEOUT=300 \r\n"
                               "@PJL SET RESOLUTION=600\r\n"
                               "@PJL SET BITSPERPIXEL=1 \r\n"
                               "@PJL SET ECONOMODE=OFF \r\n"
                               "@PJL ENTER LANGUAGE=PCLXL \r\n");
}

TEST(PjlHeader, OfAColorDeviceWithEveryFeature)
{
    Report job(PdlId::Pcl, 16);
    using enum ModelCap;
    // Each capability opens the way for one or more lines below, but many also need a choice in
    // the job. Adding one here without its choice can therefore leave the header unchanged, or add
    // a line that says OFF.
    job.Has({ColorDevice, FontOffFirst, JobAccounting, AccountCode, SpoolPrint, Tandem, Trapping, PagesPerSheet,
             SecurityWatermark, HalfSpeed, BarcodeWidthAdjustment, SecondPresetFamily, PrintGrays, FinishNotice,
             SuspendMode, ScreenMode, MoirePrevention, SuperResolution, QuietMode});
    job.model.Set(ModelField::ColorLevel, 4);
    job.model.wResolutionConversion = 2;
    job.model.wEcoPrintLevels = 5;
    // The part before the backslash becomes the USERDOMAIN comment.
    job.machine.system.dnsAccount = {"example.org\\ada", 0};
    job.settings.watermark.emplace().dwOn = 1;

    // Address, port and lock key are expected twice, before and after JOB NAME, while the USTATUS
    // lines appear in the first group alone.
    job.AskForStatus();
    job.Duplex(BindingEdge::Long);
    job.ChooseFeedEdge(1, Orientation::Portrait);
    // Comes out as ONEOPPOSED on this finisher, where the same corner gives ONE on finisher 34 in
    // the next test.
    job.Staple(StaplePosition::UpperLeft);
    job.Punch(3);
    MainPrivateData& main = job.main;
    main.szOperatorMessage.Assign("Blue paper");
    // Assigns the whole structure, and members not named become 0. Flags set one by one would have
    // to come after this line to survive.
    main.dwMainFlags = {.bRotatedCollation = 1, .nEcoLevel = 3, .bPrintGrays = 1};
    // Uses the sets at index 0 and 15, with one copy each. CARBONCOPY 2 is right only if the
    // search goes as far as index 15.
    main.bCarbonCopy = main.aCarbonCopySets[0].dwCopies = main.aCarbonCopySets[15].dwCopies = 1;
    main.dwFold = {.bTwoFold = 1, .nTwoFoldSheets = 4};
    main.dwStorage = StorageBits{.mode = StorageMode::UserBox, .bOn = 1};
    main.wBoxSource = 1;
    // Sent with leading zeros to four digits, as 0007.
    main.wBoxNumber = 7;
    main.szBoxPassword.Assign("open");
    main.dwAdjustmentOn = main.bHalfSpeed = main.bBarcodeWidthAdjustment = main.bQuietMode = 1;
    main.dwAdjustment.mode = AdjustmentMode::HueAndTone;
    // The hue is written as a whole number and the three values below with six decimals. 1, -0.25
    // and 1.5 are exact in binary, so no rounding can blur the comparison.
    main.nHue = -20;
    main.fSaturation = 1;
    main.fLightness = -0.25;
    main.fContrast = 1.5;
    // One value serves three unrelated settings: trapping and pages per sheet repeat the 2, while
    // the screen mode turns it into the word RESOLUTION.
    main.wTrappingLevel = main.wPagesPerSheet = main.wScreen.nMode = 2;
    main.wColorPreset = 3;
    main.wSuperResolution = 1;

    ModulePrivateData& module = job.module;
    module.dwJobOptionBits.bStorageUnit = 1;
    // Also a whole assignment, so accounting, ready message and application comment are the flags
    // left on.
    module.dwJobFlags = JobFlagBits{.bJobAccounting = 1, .bReadyMessage = 1, .bApplicationComment = 1};
    // Picks the name shown on the panel, so RDYMSG reads Ada, from szUserName1 set below.
    module.wPanelUserSource = OwnerNameSource::UserName1;
    module.szUserName1.Assign("Ada");
    // Sent here as KJOBMANAGERCODE in quotes. The next test, whose model lacks AccountCode, gets
    // MJOBMANAGERCODE without them.
    module.szAccountId.Assign("4711");
    module.bUserLogin = module.bFinishNotice = module.bNoticeAddressFromSettings = module.bSuspendMode = 1;
    module.szShortLoginName.Assign("ada");
    module.szShortLoginPassword.Assign("secret");
    module.wszNoticeAddress.Assign(u"ada@example.org");

    // JOBNAME appears twice: first as the bare document name, later, after the box lines, with the
    // same stamp as JOB NAME. A later PJL SET replaces an earlier one, so moving either line would
    // change the name that stays in force. FINISH is likewise sent once for the staple and once
    // for the punch, each after its own option line.
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJLJobHeader), "!R!F_OF;EXIT;!R!SEM6;EXIT;\x1B%-12345X"
                                                     "@PJL OPMSG DISPLAY=\"Blue paper\"\r\n"
                                                     "@PJL SET KSENDADDR=\"010.020.030.040\"\r\n"
                                                     "@PJL SET KSENDPORT=9100\r\n"
                                                     "@PJL SET KLOCKKEY=4071953 \r\n"
                                                     "@PJL USTATUS DEVICE=KSENDON \r\n"
                                                     "@PJL USTATUS KPAGESTAT=KSENDON \r\n"
                                                     "@PJL USTATUS JOB=KSENDON \r\n"
                                                     "@PJL JOB NAME=\"Report 061524 141503007\"\r\n"
                                                     "@PJL SET JOBNAME=\"Report\"\r\n"
                                                     "@PJL SET KSENDADDR=\"010.020.030.040\"\r\n"
                                                     "@PJL SET KSENDPORT=9100\r\n"
                                                     "@PJL SET KLOCKKEY=4071953 \r\n"
                                                     "@PJL SET DUPLEX=ON \r\n"
                                                     "@PJL SET BINDING=LONGEDGE \r\n"
                                                     "@PJL SET TIMEOUT=300 \r\n"
                                                     "@PJL RDYMSG DISPLAY=\"Ada\"\r\n"
                                                     "@PJL SET RESOLUTION=600\r\n"
                                                     "@PJL SET KRESOLUTIONCONVERSION=ON \r\n"
                                                     "@PJL SET BITSPERPIXEL=8 \r\n"
                                                     "@PJL COMMENT=\"APP:C:\\Programs\\Writer.exe;\"\r\n"
                                                     "@PJL COMMENT=\"USERDOMAIN:example.org;\"\r\n"
                                                     "@PJL COMMENT=\"CARBONCOPY 2;\"\r\n"
                                                     "@PJL SET ECONOMODE=ON \r\n"
                                                     "@PJL SET KECOPRNLEVEL=3 \r\n"
                                                     "@PJL SET KBOOKLETFOLD =TWO \r\n"
                                                     "@PJL SET KBOOKLETCOUNT=4\r\n"
                                                     "@PJL SET KFEEDEDGE=LONGEDGE \r\n"
                                                     "@PJL SET OUTBIN=OPTIONFACEDOWN \r\n"
                                                     "@PJL SET STAPLEOPTION=ONEOPPOSED\r\n"
                                                     "@PJL SET FINISH=STAPLE \r\n"
                                                     "@PJL SET KPUNCHOPTION=MAIN\r\n"
                                                     "@PJL SET FINISH=KPUNCH \r\n"
                                                     "@PJL SET KROTATEDCOLLATION=ON \r\n"
                                                     "@PJL SET KJOBMANAGERCODE=\"4711\"\r\n"
                                                     "@PJL SET KLOGINID=\"ada\"\r\n"
                                                     "@PJL SET KLOGINPWD=\"secret\"\r\n"
                                                     "@PJL SET HOLD=KUSERBOX\r\n"
                                                     "@PJL SET KUSERBOXID=\"0007\"\r\n"
                                                     "@PJL SET KUSERBOXPASSWORD=\"open\"\r\n"
                                                     "@PJL SET USERNAME=\"Ada\"\r\n"
                                                     "@PJL SET JOBNAME=\"Report 061524 141503007\"\r\n"
                                                     "@PJL SET QTY=2\r\n"
                                                     "@PJL SET KJOBSPOOLPRINT=OFF \r\n"
                                                     "@PJL SET MTANDEM=OFF \r\n"
                                                     "@PJL SET KCOLORMODE=COLOR \r\n"
                                                     "@PJL SET KDUALCOLORMODE=OFF \r\n"
                                                     "@PJL SET KGLOSS=LOW \r\n"
                                                     "@PJL SET KHUE=-20 \r\n"
                                                     "@PJL SET KSATURATION=1.000000 \r\n"
                                                     "@PJL SET KLIGHTNESS=-0.250000 \r\n"
                                                     "@PJL SET KCONTRAST=1.500000 \r\n"
                                                     "@PJL SET KTRAPPING=2 \r\n"
                                                     "@PJL SET KPAGESPERSHEET=2 \r\n"
                                                     "@PJL SET KSECURITYWATERMARK=ON \r\n"
                                                     "@PJL SET KHALFSPEEDMODE=ON \r\n"
                                                     "@PJL SET KBARCODEWIDTHADJMODE=ON \r\n"
                                                     "@PJL SET KCOLORPRODUCT=VIVID \r\n"
                                                     "@PJL SET KPRINTGRAYS=ON \r\n"
                                                     "@PJL SET KJOBFINISHNOTICE=\"ada@example.org\"\r\n"
                                                     "@PJL SET KJOBSUSPENDMODE=ON \r\n"
                                                     "@PJL SET KSCREENMODE=RESOLUTION \r\n"
                                                     "@PJL SET KMOIREPREVENTION=OFF \r\n"
                                                     "@PJL SET KSUPERRESOLUTION=ON \r\n"
                                                     "@PJL SET KQUIETMODE=ON\r\n"
                                                     "@PJL ENTER LANGUAGE=PCL \r\n");
}

TEST(PjlHeader, OfADeviceWithTheNewerFinishingRules)
{
    Report job(PdlId::Vrse, 34);
    // With NoDictaline the header starts straight at the escape sequence, without the SEM6 block
    // of the tests above.
    job.Has({ModelCap::NoDictaline, ModelCap::EcoPercentages, ModelCap::JobAccounting, ModelCap::ScreenMode});
    // This family gets no TIMEOUT line, although the other headers carry one.
    job.model.Set(ModelField::FamilyCode, ModelFamily::WithoutTimeout);
    job.settings.bFlag242 = true;
    job.ChooseFeedEdge(1, Orientation::Portrait);
    job.Staple(StaplePosition::UpperLeft);
    job.Punch(3);
    // With EcoPercentages, level 2 is sent as KECOPLEVEL=75, and no ECONOMODE line appears.
    job.main.dwMainFlags.nEcoLevel = 2;
    // Differs on purpose from dmCopies, which Report sets to 2: COPY 1 in the INFO comment shows
    // that the number is taken from main.nCopies. Pages per sheet also shows up just in that
    // comment, as NUP 1, since the model lacks PagesPerSheet.
    job.main.wPagesPerSheet = job.main.nCopies = 1;
    job.module.dwJobFlags = JobFlagBits{.bJobAccounting = 1, .bJobInfoComment = 1};
    job.module.szAccountId.Assign("4711");

    // FINISH=KFOLD is expected although the job asks for no fold; it goes with finisher 34, the
    // code that the Dictaline bin tests answer with FOLD1;. The feed edge chosen above leaves no
    // KFEEDEDGE line, but the punch gains a position, BACK.
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJLJobHeader),
              "\x1B%-12345X"
              "@PJL JOB NAME=\"Report 061524 141503007\"\r\n"
              "@PJL SET RESOLUTION=600\r\n"
              "@PJL SET BITSPERPIXEL=1 \r\n"
              "@PJL COMMENT=\"INFO:NUP 1; DUPLEX OFF; COPY 1; COLORMODE MONO; IPADDRESS <192.168.1.20>;\"\r\n"
              "@PJL SET KECOPLEVEL=75 \r\n"
              "@PJL SET OUTBIN=UPPER \r\n"
              "@PJL SET FINISH=KFOLD \r\n"
              "@PJL SET STAPLEOPTION=ONE\r\n"
              "@PJL SET FINISH=STAPLE \r\n"
              "@PJL SET KPUNCHPOSITION=BACK \r\n"
              "@PJL SET KPUNCHOPTION=MAIN\r\n"
              "@PJL SET FINISH=KPUNCH \r\n"
              "@PJL SET MJOBMANAGERCODE=4711\r\n"
              "@PJL ENTER LANGUAGE=VRSE \r\n");
}

TEST(PjlHeader, RefersToAJobUnlessTheDeviceKeepsIt)
{
    using Arrangement = void (*)(Report&);
    // Pairs a change to the job with whether the reference is expected. Lambdas without captures
    // convert to plain function pointers, so they can stand in an array. The last row shows that
    // separation with spool memory does not suppress the reference, while a job process with a
    // storage unit does.
    const std::pair<Arrangement, bool> cases[] = {
        {[](Report&) {}, true},
        {[](Report& job) { job.machine.network.bHasIpHelper = false; }, false},
        {[](Report& job) { job.settings.dwEnvironmentCode = AnsiEnvironment; }, false},
        {[](Report& job) { job.main.dwJobProcess.bOn = job.module.dwJobOptionBits.bStorageUnit = 1; }, false},
        {[](Report& job) { job.main.dwSeparation.bOn = job.module.dwJobOptionBits.bSpoolMemory = 1; }, true},
    };
    for (const auto& c : cases) {
        // Gives the row's index. This works because c is a reference into the array; with a copy
        // the subtraction would be meaningless.
        SCOPED_TRACE(&c - cases);
        Report job(PdlId::PclXl);
        job.model.Set(ModelCap::JobReference);
        // Runs after the capability is set and before the header is built, so a row can undo any
        // of the defaults.
        c.first(job);
        const std::string header = job.Sent(&CPDLInit::SendPJLJobHeader);
        // Both searches reach across a line end, so they check the place of the reference as well:
        // it starts right after BITSPERPIXEL and ends right before ECONOMODE. Its middle part is
        // left open.
        EXPECT_EQ(Contains(header, "BITSPERPIXEL=1 \r\n@PJL SET KPJRI=\""), c.second);
        EXPECT_EQ(Contains(header, ":UP 0; COPY 0;\"\r\n@PJL SET ECONOMODE"), c.second);
    }
}

TEST(PjlHeader, AsksForManualDuplexOnEverySecondRun)
{
    Report job(PdlId::PclVariant);
    job.model.Set(ModelCap::ManualDuplex);
    job.main.wDuplex.bManual = 1;
    // The same job has to be sent three times, because the side is remembered between calls: the
    // first and third runs leave the command out and the second one has it. A new job for each
    // pass would stay on the first side.
    for (const bool bSecondSide : {false, true, false})
        EXPECT_EQ(Contains(job.Sent(&CPDLInit::SendPJLJobHeader), "@PJL SET KMANUALDUPLEX=ON \r\n"), bSecondSide);
}

TEST(PjlHeader, NotifiesThePlugins)
{
    Report job(PdlId::PclXl);
    // Comes back as the first argument of both plugin calls.
    job.module.bPdlSelector = 3;
    // The host is given the addresses of these locals, so they must outlive the calls to Sent
    // below.
    TestPlugin both({PluginCapability::Options1, PluginCapability::Options10});
    TestPlugin neither({PluginCapability::Drawing});
    // As the first and sole entry, the plugin is not called although it has both capabilities.
    job.host.plugins = {{&both}};
    job.Sent(&CPDLInit::SendPJLJobHeader);
    EXPECT_THAT(both.calls, IsEmpty());

    // The same plugin is called once it stands third. The null entry must be passed over without
    // ending the search, and the plugin without an options capability is left alone.
    job.host.plugins = {{nullptr}, {&neither}, {&both}};
    job.Sent(&CPDLInit::SendPJLJobHeader);
    // The order counts: ApplyOptions10 is called before ApplyOptions1, although the plugin lists
    // its capabilities the other way round.
    EXPECT_THAT(both.calls, ElementsAre("ApplyOptions10(3, 1, ffffffff)", "ApplyOptions1(3, 1, ffffffff)"));
    EXPECT_THAT(neither.calls, IsEmpty());
}

TEST(PjlHeaderM, SendsWhatTheOptionTableSwitchesOn)
{
    Report job(PdlId::Pcl, 21);
    job.Staple(StaplePosition::UpperRight);
    job.Punch(4);
    // Two records, so that the interleaf tray index 1 below has an entry to refer to.
    job.settings.codeRecords[ModelItem::InputTray] = {{.wCode = 11}, {.wCode = 257}};
    MainPrivateData& main = job.main;
    main.dwMainFlags.bCollate = main.bResolutionEnhancement = 1;
    main.wBooklet = {.bOn = 1, .nDirection = 2};
    main.dwCover = {.bOn = 1, .bBack = 1};
    main.wCoverTray = 3;
    // The first three sheet numbers sit here and the rest in adwInsertSheets, three to an element,
    // and together they become one list. MSHEET8 is number 8 - 4 = 4 after the first three, so
    // element 4 / 3 = 1 and its second value, 8.
    main.dwInsert = {.bOn = 1, .bByPages = 1, .nSheet1 = 1, .nSheet2 = 2, .nSheet3 = 3};
    main.adwInsertSheets[0] = {.nFirst = 4, .nSecond = 5, .nThird = 6};
    main.adwInsertSheets[1] = {.nFirst = 7, .nSecond = 8, .nThird = 9};
    // Fills the tenth place with 511. The 99 would be the eleventh number and must not appear,
    // since the list ends at MSHEET10.
    main.adwInsertSheets[2] = {.nFirst = 511, .nSecond = 99};
    main.dwInterleaf = {.bOn = 1, .bCopy = 1};
    main.wInterleafTrayIndex = 1;
    main.dwJobProcess = JobProcessBits{.kind = JobProcess::PrivateData, .bOn = 1};
    // Sent as it stands, zeros included, and without quotes.
    main.szJobProcessBox.Assign("0042");
    job.module.dwJobFlags.bJobAccounting = job.module.dwJobOptionBits.bSpoolMemory = 1;
    job.module.szAccountId.Assign("4711");
    // Longer than the 16 characters that USERNAME takes here, so it ends at "Cou".
    job.module.szUserName1.Assign("Augusta Ada, Countess");

    // The header is kept in three parts because PAGEPROTECT goes between the first and the second
    // once the options are on.
    const std::string start = "!R!SEM6;EXIT;\x1B%-12345X"
                              "@PJL JOB NAME=\"Report 061524 141503007\"\r\n"
                              "@PJL SET DUPLEX=OFF \r\n"
                              "@PJL SET TIMEOUT=300 \r\n";
    const std::string basics = "@PJL SET RESOLUTION=600\r\n"
                               "@PJL SET BITSPERPIXEL=1 \r\n"
                               "@PJL SET ECONOMODE=OFF \r\n";
    const std::string end = "@PJL ENTER LANGUAGE=PCL \r\n";
    // The job already holds all the choices made above, yet without an option table none of them
    // is sent.
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJLJobHeaderM), start + basics + end);

    // All bytes of the table get the same value, so its options are treated alike, and the choices
    // that were silent before now come out.
    job.settings.optionTable = StoredRecord<OptionTable>(Bytes(sizeof(OptionTable), 0x80));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJLJobHeaderM), start + "@PJL SET PAGEPROTECT=AUTO \r\n" + basics +
                                                          "@PJL SET MSORT=SORT \r\n"
                                                          "@PJL SET MBOOKLET=ON \r\n"
                                                          "@PJL SET MBOOKLETDIRECTION=RIGHTOPEN \r\n"
                                                          "@PJL SET MBOOKLETSIZE=A3 \r\n"
                                                          "@PJL SET MSTAPLER=REAR \r\n"
                                                          "@PJL SET MHOLEPUNCH=4HOLES \r\n"
                                                          "@PJL SET MCOVER=3 \r\n"
                                                          "@PJL SET MCOVERTRAY=3\r\n"
                                                          "@PJL SET MINSERTTRAY=5 \r\n"
                                                          "@PJL SET MINSERTTYPE=PAGES \r\n"
                                                          "@PJL SET MSHEET1=1\r\n@PJL SET MSHEET2=2\r\n"
                                                          "@PJL SET MSHEET3=3\r\n@PJL SET MSHEET4=4\r\n"
                                                          "@PJL SET MSHEET5=5\r\n@PJL SET MSHEET6=6\r\n"
                                                          "@PJL SET MSHEET7=7\r\n@PJL SET MSHEET8=8\r\n"
                                                          "@PJL SET MSHEET9=9\r\n@PJL SET MSHEET10=511\r\n"
                                                          "@PJL SET MINPUT=4 \r\n"
                                                          "@PJL SET MINSERTCOPY=ON \r\n"
                                                          "@PJL SET MSEPARATIONTRAY=0 \r\n"
                                                          "@PJL SET MJOBMANAGERCODE=4711\r\n"
                                                          "@PJL SET MOUTBIN=SUBTRAY \r\n"
                                                          "@PJL SET MTANDEM=OFF \r\n"
                                                          "@PJL SET MJOBPROCESS=PRIVATEDATA \r\n"
                                                          "@PJL SET USERNAME=\"Augusta Ada, Cou\"\r\n"
                                                          "@PJL SET JOBNAME=\"Report\"\r\n"
                                                          "@PJL SET MBOX=0042\r\n"
                                                          "@PJL SET FINISH=STAPLE \r\n"
                                                          "@PJL SET QTY=2\r\n"
                                                          "@PJL SET OUTBIN=STACKER \r\n"
                                                          "@PJL SET RET=ON \r\n"
                                                          "@PJL SET MJOBRESERVE=ON \r\n" +
                                                          end);

    // Replaces the whole table, leaving hole punching as its one active option. The job itself is
    // unchanged, so the other lines, PAGEPROTECT included, disappear because of the table alone.
    job.settings.optionTable = OptionTable{.holePunch = {.bOn = 1}};
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJLJobHeaderM), start + basics + "@PJL SET MHOLEPUNCH=4HOLES \r\n" + end);
}

TEST(DictalineBlocks, OfADeviceThatTakesItsFinishingThere)
{
    Report job(PdlId::PclXl, 4);
    // Without this capability the bin command names the stacker, STAK3;JOG;. The next test leaves
    // the capability alone and gets MSTK2;JOG;.
    job.model.Set(ModelCap::PjlJobControl, false);
    job.Has({ModelCap::DictalineBooklet, ModelCap::BuiltInDuplex, ModelCap::ResetPaperSize});
    job.model.wPclXlVersion = 11;
    job.settings.codeRecords[ModelItem::MediaType] = {{}};
    job.devMode.dmMediaType = Media::Plain;
    job.main.dwMainFlags.bJobOffset = job.main.wBooklet.bOn = 1;
    job.module.dwJobOptionBits.bSpoolMemory = job.module.bTesvEnabled = job.module.bTesvLogin = 1;

    // Each comment is a block of its own with its own start and EXIT;. Both header and footer
    // append them after their main block.
    const std::string comments = "!R! CMNT Paper=A4; EXIT;!R! CMNT MediaType=PLAIN; EXIT;";
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictalineJobHeader),
              "!R!JOBT;STAK3;JOG;BKLT1;SPSZ0,0;MTYP1;JOBS0,2,2,0;SIR0;EXIT;" + comments);
    // The footer repeats the jog and the media type but not the booklet, the paper size or the job
    // separation.
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictalineJobFooter), "!R!JOG;MTYP1;EXIT;" + comments);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SEM9), "!R!SEM9;EXIT;");

    job.settings.dictalineSetting = false;
    // Called directly to see the return value, 0. The empty stream checked below also depends on
    // the earlier calls to Sent leaving nothing behind.
    EXPECT_EQ(job.header->SendDictalineJobHeader(&job.host), 0U);
    EXPECT_EQ(job.header->SendDictalineJobFooter(&job.host), 0U);
    EXPECT_EQ(job.host.stream, "");
}

TEST(DictalineBlocks, OfAnEarlyColorDeviceThatTakesItsFinishingInPjl)
{
    // Finisher 36 is the second of the run that starts at 35, hence MSTK2;.
    Report job(PdlId::Pcl, 36);
    job.Has({ModelCap::ColorDevice, ModelCap::CustomSizeCommand});
    job.model.Set(ModelField::ColorLevel, 1);
    job.Staple(StaplePosition::Two);
    // Beside PJL the staple is merely counted: STPC12; is sent, and no STPL command, although two
    // staples are asked for.
    job.main.wStaple.nCount = 12;
    job.main.dwMainFlags.bJobOffset = job.main.dwScaling.bOff = 1;
    // The sizes are in tenths of a millimetre: 2100 becomes 210.00 and 2970 becomes 297.00, and
    // the metric unit adds the m.
    job.main.UnscaledCustomSize = {.dwWidth = 2100, .dwLength = 2970, .unit = {.nMetric = 1}};
    job.devMode.dmPaperSize = Paper::Custom;

    // Taken from the sender itself, so the check below fixes where the color settings stand in the
    // header and not what they say.
    const std::string colorSettings = job.Sent(&CPDLInit::SendDictaline_ColorSettings);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictalineJobHeader),
              "!R!MSTK2;JOG;STPC12;SCSZ 210.00,297.00,m;SCG;" + colorSettings + "EXIT;");
    // With nothing to repeat, the footer still opens and closes its block. The jog is not sent
    // again here, unlike in the test above.
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictalineJobFooter), "!R!EXIT;");
}

} // namespace
} // namespace dodezo::test
