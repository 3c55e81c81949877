/*
 * Checks which edge the finishing and the binding fall on for a given page, paper, feed edge and
 * duplex setting, by arranging a FinishingJob and comparing small code numbers. EdgeCodes turns
 * one job into a string of five codes, so that a table row or a later step can state the older and
 * the newer rule side by side. Outside the table test, a job keeps its state from step to step, so
 * these expectations depend on the order of the changes before them.
 */
#include "jobheader/finishing/FinishingJob.h"

namespace dodezo::test {
namespace {

using enum StaplePosition;
constexpr auto Portrait = Orientation::Portrait;
constexpr auto Landscape = Orientation::Landscape;

// The edge codes by the older rule, and by the newer one for: punching, the left, the right and two staples.
std::string EdgeCodes(FinishingJob& job)
{
    // Clears the staples that an earlier call left in the job, since the first newer code is for
    // punching alone. On return the job is still punched, and stapled with Two.
    job.main.wStaple = {};
    job.Punch(2);
    std::string codes =
        Format("%d %d", CPDLInit::GetFinishingEdge(&job.host), job.header->GetFinishingEdgeNew(&job.host));
    for (const StaplePosition position : {UpperLeft, UpperRight, Two}) {
        job.Staple(position);
        AppendFormat(codes, "%d", job.header->GetFinishingEdgeNew(&job.host));
    }
    return codes;
}

TEST(FinishingEdge, FollowsTheFeedEdge)
{
    const struct {
        Orientation page;
        uint16_t nMode;
        Orientation chosenIn;
        uint16_t wPaper; // A4 is fed long edge first, and A3 is not
        uint16_t wPagesPerSheet;
        // Read as older, then punch, left, right, two: "0 0020" is 0 by the older rule, and by the
        // newer one 0 except for the right staple, which gives 2.
        const char* pszCodes;
    } cases[] = {
        {Portrait, 0, Portrait, Paper::A4, 1, "0 0020"},   {Portrait, 0, Portrait, Paper::A3, 1, "0 0000"},
        {Portrait, 0, Portrait, Paper::A3, 2, "2 2220"},   {Portrait, 1, Portrait, Paper::A4, 1, "2 0020"},
        {Portrait, 1, Portrait, Paper::A3, 2, "0 2220"},   {Portrait, 1, Landscape, Paper::A3, 1, "2 0000"},
        {Portrait, 2, Portrait, Paper::A4, 1, "0 0000"},   {Portrait, 3, Portrait, Paper::A4, 1, "2 2222"},
        {Portrait, 3, Landscape, Paper::A4, 1, "0 0002"},  {Portrait, 4, Portrait, Paper::A4, 1, "2 0020"},
        {Portrait, 4, Portrait, Paper::A3, 1, "2 2222"},   {Landscape, 0, Landscape, Paper::A4, 1, "1 3313"},
        {Landscape, 0, Portrait, Paper::A4, 1, "1 3133"},  {Landscape, 0, Portrait, Paper::A3, 2, "1 1113"},
        {Landscape, 1, Landscape, Paper::A4, 1, "3 3313"}, {Landscape, 1, Portrait, Paper::A4, 1, "1 1313"},
        {Landscape, 2, Portrait, Paper::A4, 1, "3 3333"},  {Landscape, 3, Portrait, Paper::A4, 1, "1 1111"},
        {Landscape, 4, Portrait, Paper::A4, 1, "1 1131"},  {Landscape, 4, Landscape, Paper::A3, 1, "3 3333"},
        {Landscape, 5, Portrait, Paper::A4, 1, "1 1113"},
    };
    for (const auto& c : cases) {
        FinishingJob job;
        job.Turn(c.page);
        job.UsePaper(c.wPaper);
        // This replaces the whole of wFeedEdge, so the portrait edge has to be set after it. On
        // A3, mode 4 gives the codes that A4 has for the edges stored in wShortFeedEdge: 2 2222 in
        // portrait as for mode 3, and 3 3333 in landscape as for mode 2.
        job.ChooseFeedEdge(c.nMode, c.chosenIn);
        job.main.wFeedEdge.nPortraitEdge = 1;
        job.main.wShortFeedEdge = {.nPortraitEdge = 3, .nLandscapeEdge = 2};
        job.main.wPagesPerSheet = c.wPagesPerSheet;
        // The loop variable is a reference into the table, so the pointer difference is the row's
        // index; a copy would break that.
        EXPECT_EQ(EdgeCodes(job), c.pszCodes) << "case " << &c - cases;
    }
}

TEST(FinishingEdge, FlipsForDuplexAndForSomeTrays)
{
    FinishingJob job(62);
    job.main.dwMainFlags.bFlipOnDuplex = 1;
    job.Duplex(BindingEdge::Short);
    EXPECT_EQ(EdgeCodes(job), "0 2220");
    job.ChooseFeedEdge(0, Portrait);
    EXPECT_EQ(EdgeCodes(job), "0 0020");
    job.Duplex(BindingEdge::Long);
    // Going from short to long binding turns 0 0020 into 2 2200: 0 and 2 change places, except for
    // two staples, which stay at 0.
    EXPECT_EQ(EdgeCodes(job), "2 2200");
    job.BeModel(1, 28);
    EXPECT_EQ(EdgeCodes(job), "0 2200");

    job.Turn(Landscape);
    job.main.bSaveSettingsContext = 1;
    // Landscape gives 1 or 3 in the other tests here; with bSaveSettingsContext set, each code is
    // 0.
    EXPECT_EQ(EdgeCodes(job), "0 0000");
}

TEST(FinishingEdge, TurnsLargeLandscapePaperWithoutChangingTheSettings)
{
    FinishingJob job;
    job.Turn(Landscape);
    job.UsePaper(Paper::A3);
    job.main.dwMainFlags.bPageTurned = 1;
    EXPECT_EQ(CPDLInit::GetFinishingEdge(&job.host), 3);
    job.module.dwTurnOptions.bTurnLargePaper = 1;
    EXPECT_EQ(CPDLInit::GetFinishingEdge(&job.host), 1);
    // The answer went from 3 to 1, yet asking for it must leave the flag in the job as it was.
    EXPECT_TRUE(job.main.dwMainFlags.bPageTurned);
}

TEST(FinishingEdge, RemembersTheCornerThatWasSent)
{
    FinishingJob job;
    job.Turn(Landscape);
    job.Staple(UpperRight);
    EXPECT_FALSE(job.header->IsFinishingEdgeTurned(&job.host));
    job.settings.bFlag242 = true;
    EXPECT_TRUE(job.header->IsFinishingEdgeTurned(&job.host));
    // Sending the option changes what the next query answers, so this call has to stand between
    // the two expectations.
    EXPECT_THAT(job.Sent(&CPDLInit::SendPJL_SETSTAPLEOPTION), testing::HasSubstr("=ONEOPPOSED\r\n"));
    EXPECT_FALSE(job.header->IsFinishingEdgeTurned(&job.host));
}

TEST(BindingEdge, IsTheDevicesViewOfTheJobsBinding)
{
    FinishingJob job;
    const auto edgeAndCode = [&] {
        return Format("%d %d", CPDLInit::GetDeviceBindingEdge(&job.host), CPDLInit::GetDeviceBindingCode(&job.host));
    };
    job.Duplex(BindingEdge::Long);
    job.ChooseFeedEdge(0, Portrait);
    EXPECT_EQ(edgeAndCode(), "1 2");
    job.UsePaper(Paper::A3);
    EXPECT_EQ(edgeAndCode(), "0 3");
    job.Duplex(BindingEdge{7});
    EXPECT_EQ(edgeAndCode(), "-1 2");

    job.model.Set(ModelCap::BuiltInDuplex, false);
    EXPECT_EQ(edgeAndCode(), "-1 7");
    // Duplex() had set bOn and the test never cleared it: asking for the binding switches duplex
    // off on a device without the built-in unit.
    EXPECT_FALSE(job.main.wDuplex.bOn);
    job.model.Set(ModelCap::DictalineBooklet);
    job.main.wBooklet.bOn = 1;
    EXPECT_EQ(edgeAndCode(), "0 7");

    job.settings.bHasModule = false;
    EXPECT_EQ(edgeAndCode(), "0 0");
    // A null host is answered with 0, not with the -1 that edge 7 gets above.
    EXPECT_EQ(CPDLInit::GetDeviceBindingEdge(nullptr), 0);
}

} // namespace
} // namespace dodezo::test
