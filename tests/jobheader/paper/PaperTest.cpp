#include "base/DriverSettings.h"
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

struct PaperJob : Job {
    explicit PaperJob(uint16_t wPaperCode = Paper::A4)
    {
        main.dwScaling.bOff = 1;
        devMode.dmPaperSize = static_cast<int16_t>(wPaperCode);
        settings.codeRecords[ModelItem::MediaType].resize(1);
    }

    void SetModel(uint32_t nClass, uint16_t wCode)
    {
        model.Set(ModelField::ModelClass, nClass);
        model.Set(ModelCap::WideModelCode);
        model.wModelCode = wCode;
    }

    void ScaleOnto(uint16_t wPaperCode, uint16_t wWidth = 0, uint16_t wLength = 0)
    {
        main.dwScaling.bOff = 0;
        settings.papers = {PaperRecord()};
        settings.papers[0].wPaperCode = wPaperCode;
        settings.papers[0].wWidth = wWidth;
        settings.papers[0].wLength = wLength;
    }
};

struct PaperCase {
    uint16_t wCode;
    uint16_t wBeforeXl20;
    uint16_t wXl20;
    const char* pszSize;
    const char* pszPjl;
    const char* pszDictaline;
};

// On a model from code 51 on that takes large paper.
constexpr PaperCase Papers[] = {
    {1, 0, 106, "6", "LETTER", "LETTER"},
    {2, 108, 108, "8", "LETTER", "CUSTOM"},
    {3, 4, 112, "12", "LEDGER", "LEDGER"},
    {4, 4, 112, "12", "LEDGER", "CUSTOM"},
    {5, 1, 107, "7", "LEGAL", "LEGAL"},
    {6, 108, 150, "50", "STATEMENT", "STATEMENT"},
    {7, 3, 105, "5", "EXECUTIVE", "EXECUTIVE"},
    {8, 5, 110, "10", "A3", "A3"},
    {9, 2, 108, "8", "A4", "A4"},
    {11, 16, 113, "13", "A5", "A5"},
    {12, 10, 111, "11", "B4", "B4"},
    {13, 11, 109, "9", "B5", "B5"},
    {14, 108, 151, "51", "FOLIO", "FOLIO"},
    {19, 116, 116, "16", "COM9", "ENVELOPE_9"},
    {20, 6, 102, "2", "COM10", "ENVELOPE_10"},
    {27, 9, 103, "3", "DL", "ENVELOPE_DL"},
    {28, 8, 104, "4", "C5", "ENVELOPE_C5"},
    {30, 130, 130, "30", "C4", "ENVELOPE_C4"},
    {31, 108, 152, "52", "YOUKEI2", "YOUKEI_2"},
    {37, 7, 101, "1", "MONARCH", "ENVELOPE_MONARCH"},
    {38, 117, 117, "17", "COM6", "CUSTOM"},
    {43, 14, 131, "31", "JPOST", "CUSTOM"},
    {71, 108, 145, "45", "KAKUGATA2", "KAKUGATA_2"},
    {73, 108, 146, "46", "NAGAGATA3", "NAGAGATA_3"},
    {74, 108, 148, "48", "NAGAGATA4", "NAGAGATA_4"},
    {82, 108, 132, "32", "JPOSTD", "OUFUKU_HAGAKI"},
    {91, 108, 153, "53", "YOUKEI4", "YOUKEI_4"},
    {256, 266, 266, "19", "LETTER", "CUSTOM"},
    {257, 17, 114, "14", "A6", "A6"},
    {258, 18, 115, "15", "B6", "B6"},
    {259, 12, 118, "18", "ISOB5", "B5_ISO"},
    {260, 117, 117, "17", "COM6", "ENVELOPE_6"},
    {266, 108, 108, "8", "LETTER", "STOCK_FORM"},
    {267, 108, 131, "31", "JPOST", "HAGAKI"},
    {268, 108, 132, "32", "JPOSTD", "OUFUKU_HAGAKI"},
    {269, 108, 108, "21", "LETTER", "CUSTOM"},
    {270, 108, 108, "10,7", "LETTER", "CUSTOM"},
    {271, 108, 108, "20", "LETTER", "CUSTOM"},
    {272, 108, 108, "22", "LETTER", "CUSTOM"},
    {273, 108, 108, "23", "LETTER", "CUSTOM"},
    {274, 108, 108, "24", "LETTER", "CUSTOM"},
    {275, 108, 108, "11,5", "LETTER", "CUSTOM"},
    {276, 108, 108, "8,5", "LETTER", "CUSTOM"},
    {277, 108, 108, "9,6", "LETTER", "CUSTOM"},
    {278, 108, 108, "8,7", "LETTER", "CUSTOM"},
    {279, 108, 152, "52", "YOUKEI2", "YOUKEI_2"},
    {280, 108, 153, "53", "YOUKEI4", "YOUKEI_4"},
    {281, 133, 133, "33", "OFICIO2", "OFICIO_II"},
    {282, 108, 108, "8", "LETTER", "CUSTOM"},
    {283, 136, 136, "36", "A3WIDE", "A3_WIDE"},
    {284, 137, 137, "37", "LDWIDE", "LEDGER_WIDE"},
    {285, 138, 138, "38", "FB12X18", "_12_X_18"},
    {286, 108, 139, "39", "ROC8K", "_8K"},
    {287, 108, 140, "40", "ROC16K", "_16K"},
    {288, 266, 266, "19", "LETTER", "CUSTOM"},
    {289, 266, 266, "19", "LETTER", "CUSTOM"},
    {290, 266, 266, "19", "LETTER", "CUSTOM"},
    {291, 266, 266, "19", "LETTER", "CUSTOM"},
    {292, 108, 142, "42", "FF8.5X13.5", "_8_5_X_13_5"},
    {299, 108, 144, "44", "LETTER", "CUSTOM"},
    {300, 108, 154, "54", "LETTER", "CUSTOM"},
    {301, 108, 155, "55", "LETTER", "CUSTOM"},
    {540, 108, 147, "47", "YOUNAGA3", "YOUNAGA_3"},
    {541, 266, 266, "19", "LETTER", "CUSTOM"},
    {600, 108, 266, "19", "LETTER", "CUSTOM"},
};

TEST(Paper, HasItsCodeAndNameInEveryLanguage)
{
    PaperJob job;
    job.SetModel(3, 51);
    job.model.Set(ModelCap::LargePaper);
    for (const PaperCase& paper : Papers) {
        SCOPED_TRACE(paper.wCode);
        job.devMode.dmPaperSize = static_cast<int16_t>(paper.wCode);
        job.model.wPclXlVersion = 19;
        EXPECT_EQ(job.header->GetPCLXLMediaSize(&job.host), paper.wBeforeXl20);
        job.model.wPclXlVersion = 20;
        EXPECT_EQ(job.header->GetPCLXLMediaSize(&job.host), paper.wXl20);
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), Format("SPSZ%s;", paper.pszSize));
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETPAPER), Format("@PJL SET PAPER=%s\n", paper.pszPjl));
        EXPECT_EQ(job.header->GetDictalinePaperName(&job.host, paper.wCode), paper.pszDictaline);
    }
}

TEST(Paper, JapaneseEnvelopesAreCustomSizesOnEarlierModels)
{
    for (const uint16_t wCode : {71, 73, 74, 540}) {
        PaperJob job(wCode);
        job.SetModel(3, 60);
        EXPECT_EQ(job.header->GetDmPaperSizeXL20(&job.host), 266);
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), "SPSZ19;");
        EXPECT_EQ(job.header->GetDictalinePaperName(&job.host, wCode), "CUSTOM");
    }
}

TEST(Paper, SomeSizesFollowASetting)
{
    PaperJob job(291);
    job.settings.bFlag206 = true;
    job.module.wMetricPaperNames = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), "SPSZ33;");
    EXPECT_EQ(job.header->GetDmPaperSizeXL20(&job.host), 266);
    EXPECT_EQ(job.header->GetDictalinePaperName(&job.host, 292), "_216_X_340");
}

TEST(Paper, LargePaperBecomesA4WhereDeviceOrPolicyRuleItOut)
{
    PaperJob job(Paper::B4);
    job.machine.SetTrace(true);
    job.main.Tesv.bNoLargePaper = 1;
    EXPECT_EQ(job.header->GetDmPaperSizeXL20(&job.host), 108);
    EXPECT_THAT(job.machine.system.debugLines, testing::IsEmpty());

    job.model.Set(ModelCap::LargePaper);
    EXPECT_EQ(job.header->GetDmPaperSizeXL20(&job.host), 108);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), "SPSZ8;");
    EXPECT_THAT(job.machine.system.debugLines,
                testing::ElementsAre("Wt User  : CPDLInit::GetDmPaperSizeXL20 - FORCED A4!!!"));
}

TEST(Paper, ComesFromTheScalingAndTheLayout)
{
    PaperJob job;
    job.ScaleOnto(Paper::A5);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETPAPER), "@PJL SET PAPER=A5\n");

    job.main.wPaperIndex = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETPAPER), "@PJL SET PAPER=LETTER\n");
    EXPECT_EQ(CPDLInit::GetDmPaperSizeXL(&job.host), 266);

    job.host.layout.dwPaperCodes = 9 << 16 | 11;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), "SPSZ19;");
    job.host.layout.bActive = true;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETPAPER), "@PJL SET PAPER=A3\n");
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SPSZ), "SPSZ8;");
    job.host.layout.dwPaperCodes = 9 << 16 | 9;
    EXPECT_EQ(CPDLInit::GetDmPaperSizeXL(&job.host), 266);
}

TEST(CustomSize, IsTheUsersOwn)
{
    PaperJob job;
    job.main.UnscaledCustomSize = {2100, 2970, {}, {1}};
    job.main.ScaledCustomSize = {8500, 11250, {}, {0}};
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "");
    for (const int16_t code : {256, 541, 600}) {
        job.devMode.dmPaperSize = code;
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 210.00,297.00,m;");
    }

    job.ScaleOnto(256);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 8.50,11.25,i;");
    job.ScaleOnto(600);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "");
}

TEST(CustomSize, OfAFormIsItsRecordsWithTheEnvelopeFlap)
{
    PaperJob job;
    job.ScaleOnto(71, 1200, 2350);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 4.72,11.61,i;");
    job.main.ScaledCustomSize.unit.nMetric = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 120.00,295.00,m;");
    job.ScaleOnto(540, 1200, 2350);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 120.00,235.00,m;");

    job.SetModel(3, 51);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "");
    job.ScaleOnto(288, 1200, 2350);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SCSZ), "SCSZ 120.00,235.00,m;");
}

struct MediaCase {
    uint16_t wCode;
    int number;
    const char* pszPjl;
    const char* pszDictaline;
};

constexpr MediaCase MediaTypes[] = {
    {1, 1, "PLAIN", "PLAIN"},
    {2, 2, "TRANSPARENCY", "TRANSPARENCY"},
    {257, 5, "BOND", "BOND"},
    {258, 6, "RECYCLED", "RECYCLE"},
    {259, 7, "VELLUM", "VELLUM"},
    {260, 8, "ROUGH", "ROUGH"},
    {261, 9, "LETTERHEAD", "LETTERHEAD"},
    {262, 10, "COLOR", "COLOR"},
    {263, 11, "PREPUNCHED", "PREPUNCHED"},
    {264, 12, "ENVELOPE", "ENVELOPE"},
    {265, 13, "CARDSTOCK", "CARDSTOCK"},
    {266, 21, "CUSTOM1", "CUSTOM1"},
    {267, 22, "CUSTOM2", "CUSTOM2"},
    {268, 23, "CUSTOM3", "CUSTOM3"},
    {269, 24, "CUSTOM4", "CUSTOM4"},
    {270, 25, "CUSTOM5", "CUSTOM5"},
    {271, 26, "CUSTOM6", "CUSTOM6"},
    {272, 27, "CUSTOM7", "CUSTOM7"},
    {273, 28, "CUSTOM8", "CUSTOM8"},
    {274, 18, "INDEXTABS", "INDEXTABS"},
    {276, 4, "LABELS", "LABELS"},
    {277, 3, "PREPRINTED", "PREPRINTED"},
    {284, 0, "AUTO", "AUTO"},
    {285, 0, "AUTO", "AUTO"},
    {286, 14, "COATED", "COATED"},
    {287, 15, "SECONDSIDE", "_2ND_SIDE"},
    {288, 16, "THICK", "THICK"},
    {289, 17, "FINE", "HIGH_QUALITY"},
    {290, 99, "NONE", "UNSPECIFIED"},
    {275, 0, "AUTO", "AUTO"},
};

void ExpectMedia(PaperJob& job, const MediaCase& media)
{
    SCOPED_TRACE(media.wCode);
    job.devMode.dmMediaType = media.wCode;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MTYP), Format("MTYP%d;", media.number));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETMEDIATYPE), Format("@PJL SET MEDIATYPE=%s\n", media.pszPjl));
    EXPECT_EQ(CPDLInit::GetDictalineMediaName(&job.host, media.wCode), media.pszDictaline);
}

TEST(MediaType, HasItsNumberAndNames)
{
    PaperJob job;
    for (const MediaCase& media : MediaTypes)
        ExpectMedia(job, media);

    job.model.Set(ModelCap::UnspecifiedMedia);
    ExpectMedia(job, {275, 99, "NONE", "UNSPECIFIED"});
    ExpectMedia(job, {284, 0, "AUTO", "AUTO"});

    job.main.dwSheetOption2.bOn = 1;
    ExpectMedia(job, {274, 0, "AUTO", "INDEXTABS"});
}

TEST(MediaType, IsLeftOutWhereItIsNotWanted)
{
    PaperJob job;
    job.module.dwMediaOptions.bOmitDefaultMediaType = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MTYP), "");
    job.devMode.dmMediaType = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MTYP), "MTYP1;");

    job.settings.codeRecords.clear();
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MTYP) + job.Sent(&CPDLInit::SendPJL_SETMEDIATYPE), "");
}

TEST(PaperComments, AreForPrintManagementOnly)
{
    PaperJob job;
    const auto comments = [&] {
        const std::string paper = job.Sent(&CPDLInit::SendDictaline_CMNTPaper);
        return paper + job.Sent(&CPDLInit::SendDictaline_CMNTMediaType);
    };
    job.ScaleOnto(27);
    job.devMode.dmMediaType = 258;
    job.module.bTesvEnabled = 1;
    EXPECT_EQ(comments(), "");
    job.module.bTesvLogin = 1;
    EXPECT_EQ(comments(), "!R! CMNT Paper=ENVELOPE_DL; EXIT;!R! CMNT MediaType=RECYCLE; EXIT;");
    job.settings.papers.clear();
    EXPECT_EQ(comments(), "!R! CMNT MediaType=RECYCLE; EXIT;");
}

// What a source is called as the job's tray and as the covers', in PCL XL and in Dictaline.
struct SourceCase {
    uint16_t wSource;
    int xlTray;
    int xlCover;
    int tray;
    int cover;
};

void ExpectSources(PaperJob& job, std::initializer_list<SourceCase> cases)
{
    job.main.dwSheetOption1.bOn = 1;
    for (const SourceCase& source : cases) {
        SCOPED_TRACE(source.wSource);
        job.devMode.dmDefaultSource = static_cast<int16_t>(source.wSource);
        job.main.wCoverSource.nTray = source.wSource;
        EXPECT_EQ(CPDLInit::GetMediaSourceCode(&job.host), source.xlTray);
        EXPECT_EQ(job.header->GetCoverSourceCode(&job.host, false), source.xlCover);
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), Format("PSRC%d;", source.tray));
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRCFromSettings, false), Format("PSRC%d;", source.cover));
    }
}

TEST(PaperSource, HasItsNumberInEitherLanguage)
{
    PaperJob job;
    ExpectSources(job, {{0, 0, 0, 100, 100},   {1, 101, 0, 1, 100},   {2, 103, 103, 3, 3},   {3, 102, 102, 2, 2},
                        {4, 100, 100, 0, 0},   {5, 199, 199, 99, 99}, {6, 0, 0, 100, 100},   {7, 1, 1, 100, 100},
                        {11, 105, 105, 5, 5},  {14, 101, 101, 1, 1},  {15, 1, 1, 100, 100},  {257, 104, 104, 4, 4},
                        {258, 105, 105, 5, 5}, {259, 106, 106, 6, 6}, {260, 0, 0, 99, 99},   {261, 106, 106, 6, 6},
                        {262, 100, 100, 0, 0}, {263, 103, 103, 3, 3}, {264, 103, 103, 3, 3}, {265, 104, 104, 4, 4},
                        {266, 105, 105, 5, 5}, {267, 0, 106, 6, 6},   {268, 102, 102, 2, 2}, {269, 103, 103, 3, 3},
                        {270, 104, 104, 4, 4}, {271, 105, 105, 5, 5}, {272, 107, 107, 7, 7}, {273, 103, 103, 3, 3},
                        {274, 104, 104, 4, 4}, {275, 106, 106, 6, 6}, {276, 107, 107, 7, 7}, {277, 0, 0, 100, 100}});

    job.model.Set(ModelField::FamilyCode, 12);
    job.SetModel(2, 39);
    ExpectSources(job, {{258, 104, 104, 4, 4}, {259, 104, 104, 4, 4}, {261, 105, 105, 5, 5}, {267, 0, 105, 5, 5}});
    job.SetModel(3, 39);
    ExpectSources(job, {{261, 106, 106, 6, 6}});
}

TEST(PaperSource, TheHostHasTheFirstWord)
{
    PaperJob job;
    job.devMode.dmDefaultSource = 2;
    job.module.dwJobOptionBits.bMapInputSlot = 1;
    job.settings.inputSlots[2] = 3;
    EXPECT_EQ(CPDLInit::GetMediaSourceCode(&job.host), 102);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), "PSRC2;");

    // PCL XL asks about the translated tray, Dictaline about the device mode's.
    job.settings.mediaCodes = {{{0, 3}, 0x1234}, {{4, 2}, 99}};
    EXPECT_EQ(CPDLInit::GetMediaSourceCode(&job.host), 0x34);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), "PSRC99;");

    job.model.Set(ModelCap::CassetteCommand);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), "CASS4;");
    job.settings.mediaCodes[{4, 2}] = 100;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), "CASS1;");
    job.settings.mediaCodes[{2, 2}] = 0;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRC), "");
}

TEST(PaperSource, OfSpecialSheetsIsThatOfTheLastKindInUse)
{
    PaperJob job;
    const auto code = [&](bool bForInserts = false) { return job.header->GetCoverSourceCode(&job.host, bForInserts); };
    job.main.wCoverSource.nTray = 2;
    job.main.wSecondCoverSource.nTray = 3;
    job.main.wInterleafSource.nTray = 4;
    job.main.wInsertSource.nTray = 5;
    EXPECT_EQ(code(), 0);

    job.main.dwSheetOption1.bOn = 1;
    job.header->SetModelSwitch(true);
    EXPECT_EQ(code(), 102);
    job.main.dwSheetOption3.bOn = 1;
    EXPECT_EQ(code(), 100);
    EXPECT_EQ(code(true), 199);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_PSRCFromSettings, true), "PSRC99;");

    job.main.wInterleafFromDefaultSource.bOn = 1;
    EXPECT_EQ(code(true), 0);
    job.model.Set(ModelCap::AutomaticCoverSource);
    EXPECT_EQ(code(true), 1);
}

TEST(PclXl, StreamHeaderNamesTheVersionAndStaysOneLine)
{
    Job job;
    for (const auto& [wVersion, pszText] : {std::pair(20, "2;0"), {21, "2;1"}, {30, "3;0"}, {22, "1;1"}}) {
        job.model.wPclXlVersion = wVersion;
        EXPECT_EQ(job.Sent(&CPDLInit::SendPCLXLStreamHeader),
                  Format(") HP-PCL XL;%s;Comment Varanda Lume printer driver\r\n", pszText));
    }

    job.machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"PclXlComment", WideValue(u"a\r\nb"));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPCLXLStreamHeader), ") HP-PCL XL;1;1;Comment ab\r\n");
}

TEST(PclXl, MeasuresThePageAndListsBits)
{
    Job job;
    job.settings.paperSize = {4800, 60001};
    EXPECT_EQ(CPDLInit::GetPageWidth720(&job.host, 600), 5760);
    EXPECT_EQ(CPDLInit::GetPageHeight720(&job.host, 600), 72001 - 65536);
    EXPECT_EQ(CPDLInit::GetPageWidth720(&job.host, 0), 0);

    EXPECT_EQ(CPDLInit::FormatBitList(0x8000), ";");
    EXPECT_EQ(CPDLInit::FormatBitList(0x4205), "1,3,10,15;");
}

} // namespace
} // namespace dodezo::test
