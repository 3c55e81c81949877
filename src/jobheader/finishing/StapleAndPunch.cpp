/*
 * Writes the PJL lines for staples and holes, in two dialects. SendPJL_SETSTAPLE and
 * SendPJL_SETKPUNCHOPTION find the corner by a rule for each finisher code and name the hole
 * pattern, with its edge where the job gives one. SendPJL_SETSTAPLEOPTION and SendPJL_SETKPUNCH
 * name the corners the other way round and send the punch position on a line of its own. Both rely
 * on FeedsLeftCornerOpposed when a feed edge is chosen. SendPJL_SETSTAPLEOPTION also stores the
 * job's orientation in m_job, from which the page edge is worked out later.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/FeedEdge.h"
#include "jobheader/finishing/Finisher.h"

namespace dodezo {
namespace {

// The options carry their own line end, because they are written straight after the equals sign
// with nothing following.
constexpr std::string_view Default = "DEFAULT\r\n";

// The job as a whole, whatever its current page is.
Orientation JobOrientation(const JobRecords& job)
{
    return job.settings.GetOrientationForSetting(0);
}

// The sheet has two corners along the edge that the finisher works on. This is whether the chosen feed edge brings the
// page's upper left corner to the opposed one of them.
bool FeedsLeftCornerOpposed(const JobRecords& job)
{
    const bool bPortrait = JobOrientation(job) == Orientation::Portrait;
    // An orientation other than portrait is treated as landscape, so the comparison and the edge
    // below use the same one.
    const Orientation orientation = bPortrait ? Orientation::Portrait : Orientation::Landscape;
    const bool bAsChosen = ReferenceOrientation(job.main.wFeedEdge) == orientation;
    switch (FeedEdgeFor(job.main.wFeedEdge, orientation)) {
    case FeedEdge::FirstLong:
        // For a portrait job whose edge was chosen in portrait, the first long edge gives false
        // and the second gives true. A landscape job with its edge chosen in landscape gets the
        // reverse.
        return bPortrait != bAsChosen;
    case FeedEdge::SecondLong:
        return bPortrait == bAsChosen;
    case FeedEdge::FirstShort:
        return bPortrait;
    default:
        return !bPortrait;
    }
}

// ---- Staples

constexpr std::string_view Corner(bool bOpposed)
{
    return bOpposed ? "ONEOPPOSED\r\n" : "ONE\r\n";
}

// How a finisher finds the corner for a single staple.
enum class CornerRule {
    LeftIsOpposed,
    AlwaysOpposed,
    NeverOpposed,
    ByOrientation,
    ByPaper,
    ByFeedEdge,
    ByName,
};

// A finisher code without a row falls back to LeftIsOpposed in SingleStaple, so a new code needs
// an entry just when it follows another rule.
constexpr Group<uint16_t, CornerRule> CornerRules[] = {
    {{4}, CornerRule::AlwaysOpposed},
    {{63}, CornerRule::NeverOpposed},
    {{6}, CornerRule::ByOrientation},
    {{19, 23}, CornerRule::ByPaper},
    {{16, 25, 28, 30, 31, 32, 54, 55, 56, 57, 58, 59, 60}, CornerRule::ByFeedEdge},
    {{29, 33, 40, 41, 42, 43, 44, 64, 65, 66, 67, 68}, CornerRule::ByName},
};

constexpr Row<StaplePosition, std::string_view> StaplePairs[] = {
    {StaplePosition::Two, "TWO\r\n"},
    {StaplePosition::LeftTwo, "KLEFTTWO\r\n"},
    {StaplePosition::RightTwo, "KRIGHTTWO\r\n"},
    {StaplePosition::UpperTwo, "KUPPERTWO\r\n"},
};

// The finishers that heed the feed edge also take 16K long edge first.
bool PaperPutsLeftOpposed(const JobRecords& job)
{
    // A4 in landscape gives true, and so does A3 in portrait, where both sides of the comparison
    // are false.
    return (IsShortPaper(job.PaperCode()) || job.PaperCode() == Paper::Roc16K) == job.IsLandscape();
}

std::string_view SingleStaple(const JobRecords& job, bool bLeft)
{
    switch (LookUp(CornerRules, FinisherCode(job)).value_or(CornerRule::LeftIsOpposed)) {
    case CornerRule::AlwaysOpposed:
        return Corner(true);
    case CornerRule::NeverOpposed:
        return Corner(false);
    case CornerRule::ByOrientation:
        return Corner(bLeft && job.IsLandscape());
    case CornerRule::ByPaper:
        // By this rule the right corner is ONE whatever the paper. The left one is ONEOPPOSED when
        // it does not arrive in front, as with A4 in landscape.
        return Corner(bLeft && !IsLeftCornerInFront(job));
    case CornerRule::ByFeedEdge:
        // The two corners always get different names: if the left one is opposed, a left staple is
        // ONEOPPOSED and a right staple is ONE, and otherwise the reverse.
        return Corner(bLeft == (job.IsFeedEdgeChosen() ? FeedsLeftCornerOpposed(job) : PaperPutsLeftOpposed(job)));
    case CornerRule::ByName:
        return bLeft ? "KUPPERLEFT\r\n" : "KUPPERRIGHT\r\n";
    case CornerRule::LeftIsOpposed:
        break;
    }
    return Corner(bLeft);
}

bool IsSingle(StaplePosition position)
{
    return position == StaplePosition::UpperLeft || position == StaplePosition::UpperRight;
}

std::string_view StapleOption(const JobRecords& job)
{
    // Paper that cannot be stapled, or has no record, still leads to a STAPLE request, but with
    // the default option instead of a position.
    if (!CanStapleSelectedPaper(job))
        return Default;
    const StaplePosition position = job.main.wStaple.position;
    if (IsSingle(position))
        return SingleStaple(job, position == StaplePosition::UpperLeft);
    return LookUp(StaplePairs, position).value_or(Default);
}

void SendStaple(JobStream stream, std::string_view option)
{
    stream.Write("@PJL SET STAPLEOPTION=").Write(option);
    stream.Write("@PJL SET FINISH=").Write("STAPLE \r\n");
}

// ---- Holes

constexpr Row<PunchPattern, std::string_view> PunchOptions[] = {
    {PunchPattern::Default, Default},
    {PunchPattern::Main, "MAIN\r\n"},
    {PunchPattern::Second, "SUB1\r\n"},
    {PunchPattern::LeftMain, "LEFTMAIN\r\n"},
    {PunchPattern::RightMain, "RIGHTMAIN\r\n"},
    {PunchPattern::UpperMain, "UPPERMAIN\r\n"},
    {PunchPattern::LeftSecond, "LEFTSUB\r\n"},
    {PunchPattern::RightSecond, "RIGHTSUB\r\n"},
    {PunchPattern::UpperSecond, "UPPERSUB\r\n"},
};

// The holes go to the same side as the staples, and without staples to the left.
std::optional<std::string_view> PunchPosition(const JobRecords& job)
{
    const StaplePosition staple = job.main.wStaple.IsOn() ? job.main.wStaple.position : StaplePosition::UpperLeft;
    // Saddle stitches and the named pairs have no matching punch position. SendPJL_SETKPUNCH then
    // sends a pattern line instead.
    if (staple != StaplePosition::Two && !IsSingle(staple))
        return std::nullopt;

    const FeedEdge edge = FeedEdgeFor(job.main.wFeedEdge, JobOrientation(job));
    if (staple == StaplePosition::Two || IsShort(edge))
        return "SIDE \r\n";
    const bool bLeftAtBack = IsLong(edge) ? FeedsLeftCornerOpposed(job) : JobOrientation(job) == Orientation::Portrait;
    // A staple on the right swaps the sides. If the left corner is at the back, holes for a left
    // staple go to BACK and those for a right staple to FRONT.
    return bLeftAtBack == (staple == StaplePosition::UpperLeft) ? "BACK \r\n" : "FRONT \r\n";
}

// Without a pattern the device punches as it is set up to.
void SendPunch(JobStream stream, std::optional<PunchPattern> pattern)
{
    if (pattern)
        stream.Write("@PJL SET KPUNCHOPTION=").Write(LookUp(PunchOptions, *pattern).value_or(Default));
    stream.Write("@PJL SET FINISH=").Write("KPUNCH \r\n");
}

} // namespace

void CPDLInit::SendPJL_SETSTAPLE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bStaplesFlatSheets =
        !IsOneOf(FinisherCode(job), Finisher::None, Finisher::Folder, Finisher::BookletMaker);
    // Saddle stitches are left out here; SendPJL_SETKFOLD deals with them.
    const bool bWanted = job.main.wStaple.IsOn() && job.main.wStaple.position != StaplePosition::Saddle;
    if (bWanted && bStaplesFlatSheets && job.model.TakesPjlFinishing())
        SendStaple(Stream(pHost), StapleOption(job));
}

void CPDLInit::SendPJL_SETKPUNCHOPTION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bTakesLine = job.model.TakesPjlJobControl() || !job.model.Has(ModelCap::CopierFinisher);
    if (job.main.wPunch.IsOn() && FinisherCode(job) != Finisher::None && bTakesLine)
        SendPunch(Stream(pHost), PatternForPunch(job));
}

void CPDLInit::SendPJL_SETSTAPLEOPTION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.main.wStaple.IsOn() || FinisherCode(job) == Finisher::None)
        return;

    // These devices name the corners the other way round than those of SendPJL_SETSTAPLE.
    const StaplePosition position = job.main.wStaple.position;
    const bool bLeft = position == StaplePosition::UpperLeft;
    if (!IsSingle(position)) {
        // This dialect knows a single name for a pair, so LeftTwo, RightTwo and UpperTwo are sent
        // as the default.
        SendStaple(Stream(pHost), position == StaplePosition::Two ? "TWO\r\n" : Default);
    } else if (job.IsFeedEdgeChosen()) {
        // The comparison is the opposite of the one in SingleStaple: a left staple in an opposed
        // corner is sent as ONE.
        SendStaple(Stream(pHost), Corner(bLeft != FeedsLeftCornerOpposed(job)));
    } else {
        // GetFinishingEdgeNew reads this later to turn pages for a right staple. It must be the
        // job's orientation, as the corner is sent once while single pages may differ.
        m_job.stapleSelection = JobOrientation(job);
        const bool bPortrait = m_job.stapleSelection == Orientation::Portrait;
        const bool bStaplesEitherCorner = job.model.ModelClass() == 3 && job.model.wModelCode == 56;
        // A left staple is ONEOPPOSED in portrait and ONE in landscape, except on the model that
        // keeps ONEOPPOSED for both. A right staple is the reverse, without an exception.
        SendStaple(Stream(pHost), Corner(bLeft ? bPortrait || bStaplesEitherCorner : !bPortrait));
    }
}

void CPDLInit::SendPJL_SETKPUNCH(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.main.wPunch.IsOn() || FinisherCode(job) == Finisher::None)
        return;

    // The kinds that name an edge find no pattern here, unlike in PatternForPunch, since this
    // dialect sends the side on a line of its own.
    std::optional<PunchPattern> pattern = PatternForHoleCount(job);
    if (job.IsFeedEdgeChosen()) {
        if (const std::optional<std::string_view> position = PunchPosition(job))
            Stream(pHost).Write("@PJL SET KPUNCHPOSITION=").Write(*position);
        else
            pattern = pattern.value_or(PunchPattern::Default);
    }
    SendPunch(Stream(pHost), pattern);
}

} // namespace dodezo
