/*
 * Checks the finishing commands that CPDLInit's Dictaline senders write: output bins, jogging,
 * stapling, punching and booklets. Most jobs are built from a bit mask of wishes, then adjusted
 * field by field where a case needs more. Sent calls one sender and returns the text it wrote,
 * which is compared as a whole, so a command too many or in another place fails as surely as a
 * missing one. The bin tests are tables run through ExpectBins; the others walk one job through
 * several states, where the order of the changes matters.
 */
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

// What a row of a table asks of its job.
enum Wish : unsigned {
    Jog = 1 << 0,
    StapleUnit = 1 << 1,
    StapleWanted = 1 << 2,
    // The unit and the wish are separate bits so that a row can set one alone. StapleUnit without
    // StapleWanted leaves finisher 4 at STAK3;JOG; while StapleWanted by itself is enough for
    // finisher 6 to staple.
    Staple = StapleUnit | StapleWanted,
    Punch = 1 << 3,
    Mailbox = 1 << 4,
    Collate = 1 << 5,
    LowerTray = 1 << 6,
    Sorter = 1 << 7,
    FinisherPath = 1 << 8,
    Landscape = 1 << 9,
    OnA3 = 1 << 10,
    Variant4 = 1 << 11,
    Variant5 = 1 << 12,
    Model13 = 1 << 13,
    PjlDevice = 1 << 14,
};

// On A4, with the staple in the upper left corner and the first mailbox.
struct FinishedJob : Job {
    explicit FinishedJob(unsigned wishes, uint16_t wFinisher = 1)
    {
        // True as soon as one bit matches, so it suits wishes of a single bit. Asked for Staple,
        // it would also say yes to half of the pair.
        const auto wants = [=](Wish wish) { return (wishes & wish) != 0; };
        settings.papers.resize(1);
        settings.papers[0].bCanStaple = 1;
        // Creates the finisher even for code 0, so the row for finisher 0 tests that code and not
        // a missing finisher. The two lines below need the value to exist.
        settings.finisher.emplace().wCode = wFinisher;
        settings.finisher->bSorts = wants(Sorter);
        // Variant4 wins if a row sets both variant bits; with neither the variant is 0.
        settings.finisher->wVariant = wants(Variant4) ? 4 : wants(Variant5) ? 5 : 0;
        main.dwScaling.bOff = 1;
        main.dwMainFlags.bJobOffset = wants(Jog);
        main.dwMainFlags.bLowerTray = wants(LowerTray);
        main.dwMainFlags.bFinisherPath = wants(FinisherPath);
        main.wStaple.position = StaplePosition::UpperLeft;
        main.wStaple.bAvailable = wants(StapleUnit);
        main.wStaple.bWanted = wants(StapleWanted);
        main.wPunch = {0, wants(Punch), 1};
        // Sets just the flag. The index keeps the value Job gives it, and the rows with Mailbox
        // expect that to come out as MSTK1;.
        main.wOutputTray.bIndexGiven = wants(Mailbox);
        // A DEVMODE member counts when its dmFields bit is set, so the bit is on for all jobs and
        // dmCollate alone carries the choice.
        devMode.dmFields.bCollate = 1;
        devMode.dmCollate = wants(Collate);
        devMode.dmPaperSize = wants(OnA3) ? Paper::A3 : Paper::A4;
        host.page.state.nOrientation = wants(Landscape) ? 2 : 1;
        // Differs from the staple counts 30 and 100 set further down, so that STPC12; shows that
        // the number came from here.
        host.page.wSheetCount = 12;
        model.Set(ModelField::ShortModelCode, wants(Model13) ? 13 : 0);
        model.Set(ModelCap::PjlJobControl, wants(PjlDevice));
    }

    // Replaces the whole record list, so a loop may call it again for each row and nothing of the
    // previous medium remains.
    void SetOutputMedia(uint16_t wCode) { settings.codeRecords[ModelItem::OutputMedia] = {CodeRecord{{}, wCode}}; }
};

struct BinCase {
    std::vector<uint16_t> finishers;
    unsigned wishes;
    const char* pszCommands;
};

// Builds a new job for each finisher of a row, so no state passes from one check to the next.
// commonWishes is added to the wishes of all rows.
void ExpectBins(const std::vector<BinCase>& cases, unsigned commonWishes = 0)
{
    for (const BinCase& test : cases) {
        for (const uint16_t wFinisher : test.finishers) {
            FinishedJob job(test.wishes | commonWishes, wFinisher);
            // The message prints the row's wishes as a decimal mask, without commonWishes.
            EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_OutputBin), test.pszCommands)
                << "finisher " << wFinisher << ", wishes " << test.wishes;
        }
    }
}

// Jogging, both staple bits and punching, 1 + 6 + 8 = 15. Mailbox, sorter, path and variant bits
// are left out, so rows add those by name.
constexpr unsigned Everything = Jog | Staple | Punch;

TEST(DictalineOutputBin, OnAStacker)
{
    // Rows for the same finisher show which wish wins. Stapling displaces stacking and jogging:
    // finisher 4 goes from STAK3;JOG; to STPL1;. It also beats the mailbox on finisher 6. With a
    // sorter, collation decides between SSTK; and CSTK;, and finisher 18 without one falls back to
    // STAK3;.
    ExpectBins({
        {{0}, Everything, ""},
        {{1, 5, 10, 20, 46, 62, 64}, Everything, "STAK1;"},
        {{2, 3, 45}, Everything, "STAK2;"},
        {{7}, Everything, "STAK3;"},
        {{21}, Everything, "STAK61;"},
        {{34}, Everything, "FOLD1;"},
        {{24}, Everything, "STAK2;JOG;"},
        {{4}, Everything, "STPL1;"},
        {{4, 6, 9}, Jog | StapleUnit, "STAK3;JOG;"},
        {{6, 9}, LowerTray, "STAK2;"},
        {{6}, StapleWanted | Mailbox, "STPL2;"},
        {{6}, StapleWanted | Landscape, "STPL1;"},
        {{6, 8, 18}, Mailbox | Collate, "MSTK1;"},
        {{8, 18}, Sorter | Collate, "SSTK;"},
        {{8, 18}, Sorter, "CSTK;"},
        {{18}, Collate, "STAK3;"},
        {{26}, 0, "STAK52;MSTK1;"},
        {{27}, 0, "STAK51;MSTK1;"},
    });
}

TEST(DictalineOutputBin, WithAFinisherPunchesBeforeItStaples)
{
    // The order is bin, jog, punch, staple. A staple suppresses the jog: finisher 16 sends JOG;
    // for Jog | Punch but not for Everything. Finisher 17 sends no staple here, so its jog stays.
    ExpectBins({
        {{16, 25, 63, 29, 33}, Everything, "STAK3;PNCH;STPL2;"},
        {{16, 25, 63, 29, 33}, Jog | Punch, "STAK3;JOG;PNCH;"},
        {{16, 29}, Jog | Staple, "STAK3;STPL2;"},
        {{16, 29}, Jog, "STAK3;JOG;"},
        {{17}, Everything, "STAK2;JOG;PNCH;"},
        {{28, 32}, Everything, "STAK2;PNCH;STPL2;"},
        {{30}, Everything, "STAK62;PNCH;STPL2;"},
        {{31}, Everything, "STAK61;PNCH;STPL2;"},
    });
    // Codes 35 to 39 and 40 to 44 are two runs of five mailboxes. For i = 2, finisher 37 gives
    // STAK52;MSTK3;JOG;PNCH; and finisher 42 gives STAK51;MSTK3;PNCH;STPL2;.
    for (uint16_t i = 0; i < 5; ++i) {
        const auto sent = [&](int first, unsigned wishes) {
            return FinishedJob(wishes, first + i).Sent(&CPDLInit::SendDictaline_OutputBin);
        };
        EXPECT_EQ(sent(35, Everything), Format("STAK52;MSTK%d;JOG;PNCH;", i + 1));
        EXPECT_EQ(sent(40, Everything), Format("STAK51;MSTK%d;PNCH;STPL2;", i + 1));
        EXPECT_EQ(sent(35, Everything | PjlDevice), Format("MSTK%d;", i + 1));
        EXPECT_EQ(sent(40, Everything | PjlDevice), Format("MSTK%d;", i + 1));
    }
}

TEST(DictalineOutputBin, WithTwoPaths)
{
    constexpr unsigned Stapled = FinisherPath | Staple;
    // Turning the page and changing to A3 each swap STPL2; and STPL1; on finisher 19, so the two
    // together cancel out. Without FinisherPath or a variant these finishers answer MSTK;.
    ExpectBins({
        {{19, 23, 47}, Stapled, "STPL2;"},
        {{19}, Stapled | Landscape, "STPL1;"},
        {{19}, Stapled | OnA3, "STPL1;"},
        {{19}, Stapled | OnA3 | Landscape, "STPL2;"},
        {{19, 47}, FinisherPath | StapleUnit | Jog, "STAK3;JOG;"},
        {{23}, FinisherPath | StapleWanted | Jog, "STAK2;JOG;"},
        {{23}, Everything | Variant4, "STAK2;"},
        {{19, 23}, Variant4, "STAK3;"},
        {{19, 23}, Variant5, "STAK2;"},
        {{23}, Model13 | Jog, "STAK2;"},
        {{19, 23, 47}, 0, "MSTK;"},
    });

    FinishedJob job(Stapled | OnA3, 19);
    // Set afterwards because the constructor puts the staple in the upper left corner, which on
    // this A3 job would give STPL1;.
    job.main.wStaple.position = StaplePosition::Two;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_OutputBin), "STPL3;");
}

TEST(DictalineOutputBin, BesidePjlOnlyPicksMailboxesAndSorts)
{
    // PjlDevice is added to all rows, and the stacking, jogging, punching and stapling parts
    // vanish. Finisher 26, which sent STAK52;MSTK1; without it, keeps MSTK1;.
    ExpectBins(
        {
            {{1, 2, 6, 16, 18, 34}, Everything, ""},
            {{6, 8, 18}, Mailbox, "MSTK1;"},
            {{8, 18}, Sorter | Collate, "SSTK;"},
            {{26, 27}, 0, "MSTK1;"},
            {{19, 23, 47}, 0, "MSTK;"},
            {{19}, StapleUnit, ""},
            {{19}, FinisherPath, ""},
            {{23}, Variant4, ""},
            {{23}, Variant5, ""},
            {{47}, Model13, ""},
        },
        PjlDevice);

    // The separate jog sender works the other way round: it writes JOG; beside PJL and stays
    // silent without it, where the bin command may carry the jog itself.
    EXPECT_EQ(FinishedJob(Jog | PjlDevice).Sent(&CPDLInit::SendDictaline_JOG), "JOG;");
    EXPECT_EQ(FinishedJob(Jog).Sent(&CPDLInit::SendDictaline_JOG), "");
}

TEST(DictalineStaple, FollowsPositionPaperAndOrientation)
{
    // Positions are cast to StaplePosition and papers are dmPaperSize values, such as 9 for A4.
    // Position 2 gives STPL2; upright on paper 1 but STPL1; on paper 14, and turning the page
    // swaps both. Paper 11 gets no staple until medium 29 makes it STPL50; in either orientation.
    const struct {
        int position;
        int16_t paper;
        uint16_t wMedia;
        const char* pszUpright;
        const char* pszTurned;
    } cases[] = {
        {1, 9, 0, "STPC12;FOLD;", "STPC12;FOLD;"},
        {2, 1, 0, "STPL2;", "STPL1;"},
        {2, 14, 0, "STPL1;", "STPL2;"},
        {2, 11, 0, "", ""},
        {2, 11, 29, "STPL50;", "STPL50;"},
        {3, 12, 0, "STPL3;", "STPL3;"},
        {3, 14, 0, "", ""},
        {4, 13, 0, "STPL1;", "STPL2;"},
        {4, 3, 0, "STPL2;", "STPL1;"},
        {4, 9, 44, "STPL51;", "STPL51;"},
        {5, 9, 0, "STPL52;", "STPL52;"},
        {6, 9, 0, "STPL53;", "STPL53;"},
        {7, 9, 0, "STPL54;", "STPL54;"},
        {8, 9, 0, "STPL;", "STPL;"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(Format("position %d on paper %d", test.position, test.paper));
        FinishedJob job(Staple);
        job.main.wStaple.position = static_cast<StaplePosition>(test.position);
        job.devMode.dmPaperSize = test.paper;
        job.SetOutputMedia(test.wMedia);
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPL), test.pszUpright);
        // The upright check has to come first, since the job stays turned from here on.
        job.host.page.state.nOrientation = 2;
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPL), test.pszTurned);

        // Everything else still asks for a staple, so the paper record alone silences the command.
        job.settings.papers[0].bCanStaple = 0;
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPL), "");
    }
}

TEST(DictalineStaple, BesidePjlIsOnlyCounted)
{
    FinishedJob job(Staple | PjlDevice);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPL) + job.Sent(&CPDLInit::SendDictaline_STPC), "");

    // Two different counts reveal which one is read: 30 at first, 100 once wSeparateStapleCount is
    // set. A saddle staple ignores both and takes the sheet count, 12. CopierFinisher then
    // silences even that.
    job.main.wStaple.nCount = 30;
    job.main.wStapleCount.nCount = 100;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPC), "STPC30;");
    job.model.wSeparateStapleCount = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPC), "STPC100;");
    job.main.wStaple.position = StaplePosition::Saddle;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPC), "STPC12;");

    job.model.Set(ModelCap::CopierFinisher);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_STPC), "");
}

TEST(DictalinePunch, FollowsKindAndUnit)
{
    const struct {
        uint16_t nKind;
        uint16_t wMedia;
        // Each unit's output ends with a bar, so an empty part means no command.
        // "PNCH;|PNCH2;|PNCH1;||" gives a command for units 1 to 3 and none for unit 4.
        const char* pszByUnit; // units 1 to 4
    } cases[] = {
        {0, 0, "PNCH;|PNCH;|PNCH;|PNCH;|"},
        {1, 0, "||||"},
        {2, 0, "PNCH;|PNCH2;|PNCH1;||"},
        {2, 25, "PNCH;|PNCH;|PNCH1;||"},
        {3, 0, "PNCH1;|PNCH1;|PNCH1;|PNCH1;|"},
        {3, 25, "PNCH;|PNCH;|PNCH;|PNCH;|"},
        {4, 0, "PNCH2;|PNCH2;|PNCH2;|PNCH;|"},
        {5, 0, "PNCH51;|PNCH52;|PNCH51;|PNCH51;|"},
        {6, 0, "PNCH61;|PNCH62;|PNCH61;|PNCH61;|"},
        {7, 0, "PNCH71;|PNCH72;|PNCH71;|PNCH71;|"},
        {8, 0, "PNCH51;|PNCH51;|PNCH51;|PNCH51;|"},
        {10, 0, "PNCH71;|PNCH71;|PNCH71;|PNCH71;|"},
        {12, 0, "PNCH62;|PNCH62;|PNCH62;|PNCH62;|"},
        {14, 0, "||||"},
    };
    FinishedJob job(Punch);
    for (const auto& test : cases) {
        job.main.wPunch.nKind = test.nKind;
        job.SetOutputMedia(test.wMedia);
        std::string sent;
        // The job's own field is the loop counter, so the sender sees each unit in turn. It is
        // left at 5 and starts again at 1 for the next row.
        for (job.module.wPunchUnit = 1; job.module.wPunchUnit <= 4; ++job.module.wPunchUnit)
            sent += job.Sent(&CPDLInit::SendDictaline_PNCH) + '|';
        EXPECT_EQ(sent, test.pszByUnit) << "kind " << test.nKind;
    }
}

TEST(DictalineBooklet, NeedsDuplexAndRoomInTheDevice)
{
    Job job;
    job.main.wBooklet.bOn = 1;
    // Spool memory is there from the start, so the empty result below comes from the missing
    // duplex unit.
    job.module.dwJobOptionBits.bSpoolMemory = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_BKLT), "");

    job.module.dwJobOptionBits.bDuplexUnit = 1;
    // Each pass raises nDirection by one: the first two directions have a command, the next two
    // have none.
    for (const char* pszCommand : {"BKLT1;", "BKLT2;", "", ""}) {
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_BKLT), pszCommand);
        ++job.main.wBooklet.nDirection;
    }
    job.main.wBooklet.nMaker = BookletBits::MadeByDriver;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_BKLT), "");
}

} // namespace
} // namespace dodezo::test
