#include "base/DriverSettings.h"
#include "jobheader/SenderCases.h"

namespace dodezo::test {
namespace {

using testing::HasSubstr;

TEST(ColorTuning, NamesThePresetInTheDevicesFamily)
{
    const struct {
        uint16_t wPreset;
        bool bSecondFamily;
        bool bExtraAllowed;
        std::string name;
    } cases[] = {
        {1, false, false, "AUTO2"}, {11, true, false, "LART"},  {15, true, true, "CHINARED"},
        {15, true, false, "AUTO1"}, {15, false, true, "AUTO1"}, {4, true, true, ""},
    };
    for (const auto& c : cases) {
        Job job;
        job.main.wColorPreset = c.wPreset;
        job.main.bExtraColorPreset = c.bExtraAllowed;
        job.model.Set(ModelCap::SecondPresetFamily, c.bSecondFamily);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKCOLORPRODUCT),
                  c.name.empty() ? "" : "@PJL SET KCOLORPRODUCT=" + c.name + " \r\n");
    }
}

TEST(ColorTuning, AdjustsColorUnlessSomethingElseDecidesIt)
{
    Job job;
    job.main.dwAdjustmentOn = 1;
    job.main.dwAdjustment = AdjustmentBits{.mode = AdjustmentMode::HueAndTone, .nHueMode = 3};
    job.main.fHueYellow = 1;
    job.main.fHueGreen = 2;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_ColorAdjustment), "@PJL SET KHUEG=2.000000 \r\n@PJL SET KHUEY=1.000000 \r\n");

    const std::string levels = "@PJL SET KRGBLEVELR=0.000000 \r\n"
                               "@PJL SET KRGBLEVELG=0.000000 \r\n"
                               "@PJL SET KRGBLEVELB=-3.000000 \r\n";
    job.main.dwAdjustment.mode = AdjustmentMode::RgbLevels;
    job.main.afRgbLevels[2] = -3;
    job.module.dwJobFlags.bPrintMonochrome = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_ColorAdjustment), "");
    job.main.bColorModeFixed = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_ColorAdjustment), levels);

    job.model.Set(ModelCap::ColorDevice);
    job.model.Set(ModelCap::ColorProfiles);
    job.main.wColorProfile = job.module.wProfileOptions.bProfileAdjustsColor = 1;
    job.module.bPdlSelector = PdlSelector::Vrse;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_ColorAdjustment), "");
    job.main.dwMainFlags.bKeepColorAdjustment = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_ColorAdjustment), levels);
}

TEST(DeviceFeatures, FeedsShortEdgeFirstOnlyIfBothOrientationsDo)
{
    Job job;
    job.main.wFeedEdge = {.nMode = FeedEdgeBits::ByOrientation, .bChosen = 1, .nPortraitEdge = 2, .nLandscapeEdge = 1};
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFEEDEDGE), "@PJL SET KFEEDEDGE=LONGEDGE \r\n");
    job.main.wFeedEdge.nLandscapeEdge = 3;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFEEDEDGE), "@PJL SET KFEEDEDGE=SHORTEDGE \r\n");
}

TEST(StatusReports, FallSilentForGoodAfterAMalformedAddress)
{
    const std::pair<const char*, bool> addresses[] = {
        {"255abc +1-00", true}, {"01002003004", false}, {"010300030040", false}, {"010 -1030040", false}};
    for (const auto& [pszAddress, bValid] : addresses) {
        SCOPED_TRACE(pszAddress);
        Job job;
        job.main.dwStatusReports.bOn = job.main.dwLockKey.bOn = 1;
        job.main.szStatusAddress.Assign(pszAddress);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKSENDADDR),
                  bValid ? "@PJL SET KSENDADDR=\"255.abc. +1.-00\"\r\n" : "");

        job.main.szStatusAddress.Assign("010020030040");
        for (const auto sender :
             {&CPDLInit::SendPJL_SETKSENDADDR, &CPDLInit::SendPJL_SETKSENDPORT, &CPDLInit::SendPJL_SETKLOCKKEY,
              &CPDLInit::SendPJL_USTATUSON, &CPDLInit::SendPJL_USTATUSOFF, &CPDLInit::SendStatusJobName})
            EXPECT_NE(job.Sent(sender).empty(), bValid);
    }
}

// The device that reads the status job name undoes its escapes as it does those of the job lines, so the line ends as
// theirs do: one more backslash where its bytes end in an odd run of them, within the 79 bytes, and every other byte
// as it is.
TEST(StatusReports, NameTheJobWhereTheDeviceFindsTheEndOfTheName)
{
    const auto overridden = [](const std::string& name) {
        return [=](Job& j) {
            UseCodePage(j, CodePage::Japanese);
            j.main.szJobNameOverride.Assign(name);
        };
    };
    const auto early = [](const std::u16string& document) {
        return [=](Job& j) {
            j.machine.system.version.bNtFamily = false;
            j.host.documentName = document;
        };
    };
    const struct {
        JobSetUp setUp;
        std::string value;
    } cases[] = {
        // An early system hands the name over a byte for each unit, in a text that the 0 of 一 ends.
        {early(u"ab一c"), "ab"},
        {early(u"Preis 5 €"), "Preis 5 \xAC"},
        {[](Job& j) {
             UseCodePage(j, CodePage::Japanese);
             j.host.documentName = u"一覧表";
         },
         "\x88\xEA\x97\x97\x95\x5C\x5C"},
        // The document's name is in ANSI, and is cut between its characters even where its bytes would do for UTF-8.
        {[](Job& j) {
             UseCodePage(j, CodePage::Japanese);
             j.host.documentName = std::u16string(74, u'a') + u"ﾘｽﾄ表";
         },
         std::string(74, 'a') + "\xD8\xBD\xC4"},
        {[](Job& j) {
             UseCodePage(j, CodePage::Japanese);
             j.host.documentName =
                 u"２０２４年度　第３四半期　営業本部　東日本地区　担当者別　売上実績一覧表（最終版）";
         },
         ToMultiByte(u"２０２４年度　第３四半期　営業本部　東日本地区　担当者別　売上実績一覧表（最終",
                     CodePage::Japanese)},
        {[](Job& j) { j.host.documentName = u"Minutes \"draft\""; }, ""},
        // An entered name is cut as it was typed, here in UTF-8.
        {[](Job& j) {
             j.main.dwJobNameEntered.bOn = 1;
             j.main.szLongJobName.Assign(std::string(78, 'a') + "é");
         },
         std::string(78, 'a')},
        {overridden(std::string(78, 'a') + "é"), std::string(78, 'a')},
        {overridden("Plans\\"), "Plans\\\\"},
        {overridden("Plans\\\""), "Plans\\\\"},
        {overridden("\"" + std::string(77, 'a') + "\\"), std::string(77, 'a') + "\\\\"},
        {[](Job& j) { j.host.documentName = u"\x7F" + std::u16string(77, u'a') + u"\\"; },
         std::string(77, 'a') + "\\\\"},
        {overridden("\x95\x5C"), "\x95\x5C\x5C"},
        {overridden("x\\\x95\x5C"), "x\\\x95\x5C\x5C"},
        {overridden("a\\b"), "a\\b"},
        {overridden(std::string(78, 'a') + "\\"), std::string(78, 'a')},
        {overridden(std::string(77, 'a') + "\x95\x5C"), std::string(77, 'a')},
        {overridden(std::string(77, 'a') + "\\\x95\x5C"), std::string(77, 'a') + "\\\\"},
    };
    for (const auto& row : cases) {
        Job job;
        row.setUp(job);
        const std::string line = job.Sent(&CPDLInit::SendStatusJobName);
        EXPECT_EQ(line, "@PJL SET JOBNAME=\"" + row.value + "\"\r\n") << "in row " << &row - cases + 1;
        EXPECT_THAT(AsADeviceReadsIt(line), testing::Not(testing::Contains("no end of the value")));
    }
}

TEST(StatusReports, TakeTheLockKeyFromTheDriversSettings)
{
    Job job;
    job.main.dwLockKey.bOn = 1;
    job.machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"LockKey", WideValue(u"7654321"));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKLOCKKEY), "@PJL SET KLOCKKEY=7654321 \r\n");
}

TEST(StatusReports, ReadNoTextBeyondItsField)
{
    Job job;
    std::ranges::fill(job.main.szOperatorMessage.units, '\xB1');
    std::ranges::fill(job.main.szJobNameOverride.units, 'n');
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_OPMSG), "@PJL OPMSG DISPLAY=\"" + std::string(32, '\xB1') + "\"\r\n");
    EXPECT_EQ(job.Sent(&CPDLInit::SendStatusJobName), "@PJL SET JOBNAME=\"" + std::string(79, 'n') + "\"\r\n");

    job.main.szOperatorMessage.units[31] = '\x80';
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_OPMSG), "");
}

// A panel shows ASCII and the half-width katakana, the bytes A0 to DF, among which the Western code page has its
// no-break space. A message with any other byte is not sent at all.
TEST(Remarks, ShowTheOperatorOnlyWhatAPanelCanShow)
{
    const std::pair<std::string, bool> messages[] = {
        {"Rapport\xA0:", true}, {"\xB1\xDF", true}, {"Rapport\x9F:", false}, {"\xE0", false}, {"", false}};
    for (const auto& [message, bSent] : messages) {
        Job job;
        job.main.szOperatorMessage.Assign(message);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_OPMSG), bSent ? "@PJL OPMSG DISPLAY=\"" + message + "\"\r\n" : "")
            << message;
    }
}

TEST(Remarks, NameTheProgramInUtf8WhereTheDeviceTakesThat)
{
    Job job;
    job.model.Set(ModelCap::Utf8Names);
    job.machine.system.programPath = u"C:\\\u00C9diteur.exe";
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_COMMENTAPP), "@PJL COMMENT=\"APP:C:\\\303\211diteur.exe;\"\r\n");
}

TEST(EnvironmentInfo, EndsEveryLineOnce)
{
    Job job;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_EnvironmentInfo), "");

    EnvironmentReport& report = job.settings.environmentReport.emplace();
    report.wszOsVersion.Assign(u"NT 10.0\n");
    report.wszPrinterModel.Assign(u"Model 9");
    report.wszPort.Assign(u"LPT1:");
    report.bWorkstation = report.bDownloadBitmaps = report.bCollate = 1;
    report.wScalingPercent = 100;
    report.wCopies = 3;
    report.fGutterLongEdge = 0.29F;
    report.fGutterShortEdge = 1e30F;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_EnvironmentInfo), R"(@PJL SET OSVERSION=NT 10.0
@PJL SET SERVICEPACKS=
@PJL SET REGIONALSETTING=
@PJL SET DRIVERVERSION=
@PJL SET PRINTERMODEL=Model 9
@PJL SET SERVER=NO
@PJL SET WORKSTATION=YES
@PJL SET TOTALPHYSICALMEMORY=
@PJL SET AVAILPHYSICALMEMORY=
@PJL SET IEVERSION=
@PJL SET USERMODEDRIVER=NO
@PJL SET KERNELMODEDRIVER=NO
@PJL SET PRINTINGPORT=LPT1:
@PJL SET PDLSELECTION=
@PJL SET GDIMODE=OFF
@PJL SET PAGESIZE=
@PJL SET PRINTSIZE=
@PJL SET PAGEORIENTATION=
@PJL SET PAGEROTATED=OFF
@PJL SET PAGESPERSHEET=0
@PJL SET SCALING=100%
@PJL SET DUPLEX=OFF
@PJL SET BOOKLETMODE=OFF
@PJL SET GUTTERWIDTH_LE=29%
@PJL SET GUTTERWIDTH_SE=2147483647%
@PJL SET REDUCEIMAGETOFIT=OFF
@PJL SET DOWNLOADTTFBITMAP=ON
@PJL SET DOWNLOADTTFOUTLINE=OFF
@PJL SET DISABLEDEVICEFONT=OFF
@PJL SET PRINTTEXTASBLACK=OFF
@PJL SET MIRRORPRINTING=OFF
@PJL SET OUTPUTCOPIES=3
@PJL SET COLLATE=ON
@PJL SET REVERSEORDER=OFF
@PJL SET WATERMARK=OFF
@PJL SET PROLOGEPILOG=OFF
)");
}

TEST(CollateDetails, ListTheMailboxesInLinesOfThirtyTwo)
{
    const std::string opening = "    userdict /UICollateDetails g @ /Mode 8 put /Destination [\n";
    Job job(PdlId::Vrse);
    const VirtualMailboxRecord record = {.szNumbers = {"40,1,32"}};
    job.settings.userValues["WtVMBCount"] = NumberValue(1);
    job.settings.userValues["WtVMBData"] = Bytes(BytesOf(record).begin(), BytesOf(record).end());
    EXPECT_EQ(job.Sent(&CPDLInit::SendVRSE_CollateDetails), opening + "      1 ] put\r\n");

    job.settings.dwEnvironmentCode = AnsiEnvironment;
    job.main.dwMainFlags.bSelectFirstMailbox = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendVRSE_CollateDetails),
              opening + "      (User 1)(User 32)\r\n      (User 40)\r\n    ] put\r\n");
    job.model.Set(ModelCap::BareMailboxNumbers);
    EXPECT_THAT(job.Sent(&CPDLInit::SendVRSE_CollateDetails), HasSubstr("\n      1 32 \r\n      40 \r\n"));
}

} // namespace
} // namespace dodezo::test
