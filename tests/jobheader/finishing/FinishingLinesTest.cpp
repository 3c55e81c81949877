/*
 * Checks the PJL text that the finishing senders produce for stapling, punching, output bins and
 * folding. Each test arranges a FinishingJob, passes a CPDLInit member function to Sent and
 * compares the returned text with the exact expected lines. StapleLines and PunchLines build these
 * lines from the option word alone, so the tables list just the words. Stapling and punching each
 * have an older and a newer sender, and several tests run both on one job to show where they part.
 */
#include "jobheader/finishing/FinishingJob.h"

namespace dodezo::test {
namespace {

using enum StaplePosition;
constexpr auto Portrait = Orientation::Portrait;
constexpr auto Landscape = Orientation::Landscape;

// An empty option stands for no output at all: without a staple option, the FINISH line is missing
// too.
std::string StapleLines(const std::string& option)
{
    return option.empty() ? "" : "@PJL SET STAPLEOPTION=" + option + "\r\n@PJL SET FINISH=STAPLE \r\n";
}

// Unlike staples, punching keeps its FINISH line when there is no option word; just the
// KPUNCHOPTION line falls away.
std::string PunchLines(const std::string& option)
{
    return (option.empty() ? "" : "@PJL SET KPUNCHOPTION=" + option + "\r\n") + "@PJL SET FINISH=KPUNCH \r\n";
}

TEST(Staple, GoesByFinisherPaperAndOrientation)
{
    const struct {
        uint16_t wFinisher;
        StaplePosition position;
        uint16_t wPaper;
        Orientation orientation;
        // The same corner can get opposite words: UpperRight on A4 in portrait is ONE for finisher
        // 1 and ONEOPPOSED for finisher 4, while finisher 42 names the corner itself. An empty
        // word means that nothing is sent, as for finisher 0.
        const char* pszOption;
    } cases[] = {
        {1, UpperLeft, Paper::A4, Portrait, "ONEOPPOSED"},
        {1, UpperRight, Paper::A4, Portrait, "ONE"},
        {4, UpperRight, Paper::A4, Portrait, "ONEOPPOSED"},
        {6, UpperLeft, Paper::A4, Landscape, "ONEOPPOSED"},
        {6, UpperLeft, Paper::A4, Portrait, "ONE"},
        {16, UpperLeft, Paper::Roc16K, Portrait, "ONE"},
        {19, UpperLeft, Paper::Roc16K, Portrait, "ONEOPPOSED"},
        {19, UpperRight, Paper::A3, Portrait, "ONE"},
        {57, UpperLeft, Paper::A3, Landscape, "ONE"},
        {57, UpperRight, Paper::A3, Landscape, "ONEOPPOSED"},
        {42, UpperRight, Paper::A4, Portrait, "KUPPERRIGHT"},
        {63, UpperLeft, Paper::A3, Portrait, "ONE"},
        {16, RightTwo, Paper::A4, Portrait, "KRIGHTTWO"},
        {16, LowerLeft, Paper::A4, Portrait, "DEFAULT"},
        {16, Saddle, Paper::A4, Portrait, ""},
        {34, Two, Paper::A4, Portrait, ""},
        {69, Two, Paper::A4, Portrait, ""},
        {0, Two, Paper::A4, Portrait, ""},
    };
    for (const auto& c : cases) {
        FinishingJob job(c.wFinisher);
        job.Staple(c.position);
        job.UsePaper(c.wPaper);
        job.Turn(c.orientation);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLE), StapleLines(c.pszOption)) << "case " << &c - cases;
    }
}

TEST(Staple, LeavesUnsuitablePaperToTheDevice)
{
    FinishingJob job(16);
    job.Staple(Two);
    // This comes after the constructor, whose UsePaper marks the paper as fit for stapling. The
    // newer sender looks at the mark and falls back to DEFAULT; the older one still sends TWO.
    job.settings.papers[0].bCanStaple = false;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLE), StapleLines("DEFAULT"));
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLEOPTION), StapleLines("TWO"));
    // The list has one paper, so index 9 is past its end. The sender must cope with that and gives
    // the same DEFAULT as for unsuitable paper.
    job.main.wPaperIndex = 9;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLE), StapleLines("DEFAULT"));
}

TEST(StapleAndPunch, FollowTheFeedEdge)
{
    const struct {
        Orientation orientation;
        // For edges 0 and 1, choosing the edge in the other orientation swaps the result: portrait
        // with edge 0 gives ONE and FRONT if chosen in portrait, but ONEOPPOSED and BACK if chosen
        // in landscape.
        uint16_t nEdge;
        Orientation chosenIn;
        const char* pszCorner;
        const char* pszSide;
    } cases[] = {
        {Portrait, 0, Portrait, "ONE", "FRONT"},         {Portrait, 0, Landscape, "ONEOPPOSED", "BACK"},
        {Portrait, 1, Portrait, "ONEOPPOSED", "BACK"},   {Portrait, 1, Landscape, "ONE", "FRONT"},
        {Portrait, 2, Portrait, "ONEOPPOSED", "SIDE"},   {Portrait, 3, Portrait, "ONE", "SIDE"},
        {Landscape, 0, Landscape, "ONEOPPOSED", "BACK"}, {Landscape, 0, Portrait, "ONE", "FRONT"},
        {Landscape, 1, Landscape, "ONE", "FRONT"},       {Landscape, 1, Portrait, "ONEOPPOSED", "BACK"},
        {Landscape, 2, Portrait, "ONE", "SIDE"},         {Landscape, 3, Portrait, "ONEOPPOSED", "SIDE"},
    };
    for (const auto& c : cases) {
        // Each row runs twice, once with the edge as the mode itself and once with the mode that
        // takes the edge from the field for the page's orientation. Both ways must send the same
        // text.
        for (const bool bByOrientation : {false, true}) {
            SCOPED_TRACE(testing::Message() << "case " << &c - cases << (bByOrientation ? ", by orientation" : ""));
            FinishingJob job(16);
            job.Turn(c.orientation);
            job.ChooseFeedEdge(bByOrientation ? FeedEdgeBits::ByOrientation : c.nEdge, c.chosenIn);
            // The field for the page's own orientation gets the row's edge, and the other gets 3
            // minus it. For landscape and edge 1 that is nPortraitEdge 2 and nLandscapeEdge 1. As
            // 0 pairs with 3 and 1 with 2, reading the wrong field would turn FRONT or BACK into
            // SIDE, or the reverse, and the test would fail.
            job.main.wFeedEdge.nPortraitEdge = c.orientation == Portrait ? c.nEdge : 3 - c.nEdge;
            job.main.wFeedEdge.nLandscapeEdge = 3 - job.main.wFeedEdge.nPortraitEdge;
            job.Punch(3);

            job.Staple(UpperLeft);
            EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLE), StapleLines(c.pszCorner));
            EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKPUNCH),
                      Format("@PJL SET KPUNCHPOSITION=%s \r\n", c.pszSide) + PunchLines("MAIN"));
            // The corner changes along with the sender: the older one gives for UpperRight the
            // word that the newer one gives for UpperLeft, so a single column serves both.
            job.Staple(UpperRight);
            EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETSTAPLEOPTION), StapleLines(c.pszCorner));
        }
    }
}

TEST(Punch, PicksThePatternAndNeverSendsAKeywordWithoutOne)
{
    const struct {
        uint16_t nKind;
        uint16_t wUnit;
        uint16_t wMedium;
        // An empty word here means that just the FINISH line is sent. Kinds 6, 7, 8 and 13 have
        // combined words such as RIGHTSUB in the older sender and none in the newer one. Medium 25
        // turns kind 2 on unit 2 from SUB1 into DEFAULT.
        const char* pszOlder;
        const char* pszNewer;
    } cases[] = {
        {0, 1, 1, "DEFAULT", ""},  {1, 1, 1, "", ""},
        {2, 2, 1, "SUB1", "SUB1"}, {2, 2, 25, "DEFAULT", "DEFAULT"},
        {2, 3, 1, "MAIN", "MAIN"}, {2, 4, 1, "", ""},
        {4, 3, 1, "SUB1", "SUB1"}, {3, 1, 25, "DEFAULT", "DEFAULT"},
        {6, 2, 1, "RIGHTSUB", ""}, {7, 3, 1, "UPPERMAIN", ""},
        {8, 2, 1, "LEFTMAIN", ""}, {13, 1, 1, "UPPERSUB", ""},
        {14, 1, 1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        FinishingJob job(16);
        job.Punch(c.nKind);
        job.module.wPunchUnit = c.wUnit;
        job.settings.codeRecords[ModelItem::OutputMedia] = {{{}, c.wMedium}};
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKPUNCHOPTION), PunchLines(c.pszOlder));
        // No feed edge is chosen in this test, so no KPUNCHPOSITION line is expected before the
        // option.
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKPUNCH), PunchLines(c.pszNewer));
    }
}

TEST(Punch, HasNoSideBesideStaplesAlongAnEdge)
{
    FinishingJob job(16);
    job.ChooseFeedEdge(0, Portrait);
    job.Staple(LeftTwo);
    job.Punch(5);
    // With a feed edge and a corner staple, the newer sender starts with KPUNCHPOSITION; beside
    // LeftTwo that line must be missing and the option is DEFAULT.
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKPUNCH), PunchLines("DEFAULT"));
}

TEST(OutputBin, GoesByFinisher)
{
    using Arrangement = void (*)(FinishingJob&);
    const Arrangement plain = [](FinishingJob&) {};
    // The index counts from zero: 2 gives KTRAY3FACEUP on finisher 61. On finisher 6 the same
    // choice stops the line altogether.
    const Arrangement thirdTray = [](FinishingJob& job) { job.main.wOutputTray = {.nIndex = 2, .bIndexGiven = 1}; };
    const struct {
        uint16_t wFinisher;
        // The lambdas capture nothing, which lets them convert to plain function pointers;
        // whatever they change they reach through the job.
        Arrangement setUp;
        std::string bin;
    } cases[] = {
        {0, plain, ""},
        {1, plain, "UPPER"},
        {1, [](FinishingJob& job) { job.model.Set(ModelCap::CopierFinisher); }, ""},
        {45, plain, "LOWER"},
        {6, plain, "OPTIONFACEDOWN"},
        {6, thirdTray, ""},
        {9, [](FinishingJob& job) { job.main.dwMainFlags.bLowerTray = 1; }, "LOWER"},
        {16, [](FinishingJob& job) { job.model.wFaceDownTray = 9; }, "OPTIONFACEDOWN"},
        {16, [](FinishingJob& job) { job.model.wFaceDownTray = 9, job.main.wOutputTray.bFaceDown = 1; },
         "KTRAY7FACEDOWN"},
        {18, [](FinishingJob& job) { job.settings.finisher->bSorts = 1; }, ""},
        {19, plain, ""},
        {19, [](FinishingJob& job) { job.settings.finisher->wVariant = 5; }, "LOWER"},
        {47, [](FinishingJob& job) { job.main.dwMainFlags.bFinisherPath = 1; }, "OPTIONFACEDOWN"},
        {23, [](FinishingJob& job) { job.model.Set(ModelField::ShortModelCode, 13); }, "LOWER"},
        {61, plain, ""},
        {61, thirdTray, "KTRAY3FACEUP"},
        {67, plain, "KTRAY4FACEDOWN"},
        {69, plain, ""},
        {69, [](FinishingJob& job) { job.BeModel(3, 62); }, "KBOOKLET"},
    };
    for (const auto& c : cases) {
        FinishingJob job(c.wFinisher);
        // This runs after the constructor has made the finisher, which the rows that set bSorts or
        // wVariant rely on.
        c.setUp(job);
        EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETOUTBIN), c.bin.empty() ? "" : "@PJL SET OUTBIN=" + c.bin + " \r\n")
            << "case " << &c - cases;
    }
}

TEST(Folding, SendsTheBookletOrTheLetterFold)
{
    FinishingJob job(16);
    job.main.dwFold.bThreeFold = job.main.dwFold.bLeftUp = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKBOOKLET), "@PJL SET KBOOKLETFOLD =THREE-SCROLL \r\n"
                                                        "@PJL SET KBOOKLETCOUNT=0\r\n"
                                                        "@PJL SET KBOOKLETTWOSIDES=INSIDE \r\n"
                                                        "@PJL SET KBOOKLETRIGHTANDLEFT=LEFTUP \r\n");

    const std::string booklet = "@PJL SET KBOOKLETFOLD =TWO \r\n@PJL SET KBOOKLETCOUNT=5\r\n";
    // The threefold flag is still set from above, yet the text changes to TWO with a count of 5:
    // the booklet goes before the letter fold.
    job.main.wBooklet = {.bOn = 1, .nFoldKind = BookletBits::FoldInTwo};
    job.main.dwBookletOutside.bOn = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKBOOKLET), booklet);
    // The outside setting was already on in the previous step, but its line appears just for this
    // model.
    job.BeModel(3, 62);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKBOOKLET), booklet + "@PJL SET KBOOKLETTWOSIDES=OUTSIDE \r\n");
}

TEST(Folding, FoldsWhatIsStitchedUnlessItIsFoldedAlready)
{
    // The steps build on each other: a saddle stitch alone sends no fold, device kind 5 adds
    // KFOLD, and the ReverseFold ability turns it into KREVERSEFOLD.
    FinishingJob job(69);
    job.Staple(Saddle);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFOLD), "");
    job.model.wDeviceKind = 5;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFOLD), "@PJL SET FINISH=KFOLD \r\n");
    job.model.Set(ModelCap::ReverseFold);
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFOLD), "@PJL SET FINISH=KREVERSEFOLD \r\n");
    // A fold of its own in the job suppresses the fold that the stitching would bring, although
    // everything set before still holds.
    job.main.dwFold.bTwoFold = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendPJL_SETKFOLD), "");
}

} // namespace
} // namespace dodezo::test
