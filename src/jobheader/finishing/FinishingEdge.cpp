// Whether a page must be turned by half a turn, so that its staples, holes or binding end up at the chosen edge.

#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/FeedEdge.h"
#include "jobheader/finishing/Finisher.h"

namespace dodezo {
namespace {

// A portrait page that is not turned has the same code, 0, so a caller cannot tell the two cases
// apart.
constexpr uint8_t NeutralEdge = 0;
constexpr uint8_t LandscapeBit = 1;
constexpr uint8_t TurnedBit = 2;

// What the rules ask about the current page and the way its sheet goes through the device.
struct Sheet {
    // Callers fill in the first two members, and the initializers below derive the rest from job,
    // so job must stay declared before them. It is a reference, and the records must outlive the
    // Sheet.
    const JobRecords& job;
    bool bLongEdgeFed;

    bool bPortrait = job.PageOrientation() == Orientation::Portrait;
    bool bChosenInPortrait = ReferenceOrientation(job.main.wFeedEdge) == Orientation::Portrait;
    bool bChosenInLandscape = ReferenceOrientation(job.main.wFeedEdge) == Orientation::Landscape;

    [[nodiscard]] FeedEdge ChosenEdge() const { return FeedEdgeFor(job.main.wFeedEdge, job.PageOrientation()); }
    [[nodiscard]] bool IsEdgeByOrientation() const { return job.main.wFeedEdge.nMode == FeedEdgeBits::ByOrientation; }

    // Where each orientation has an edge of its own, paper that is fed short edge first has a second pair of them.
    [[nodiscard]] FeedEdge EdgeForPaper() const
    {
        // The second pair exists just for short edge feed with an edge for each orientation. In
        // the other cases the edge chosen for the page's orientation holds.
        if (bLongEdgeFed || !IsEdgeByOrientation())
            return ChosenEdge();
        const ShortFeedEdgeBits edges = job.main.wShortFeedEdge;
        return static_cast<FeedEdge>(bPortrait ? edges.nPortraitEdge : edges.nLandscapeEdge);
    }

    // With several pages on a sheet that is fed short edge first, the order of those pages decides.
    [[nodiscard]] bool GoesByPageOrder() const
    {
        return !bLongEdgeFed && !HasOnePage() && !job.main.wBooklet.IsMadeByDriver();
    }
    [[nodiscard]] bool ReversedOrderOr(bool bOtherwise) const
    {
        return GoesByPageOrder() ? job.main.dwLayout.bReversedOrder : bOtherwise;
    }
    // The double negation makes the fallback come out as it was passed in. Where page order
    // decides, the result is true for forward order; elsewhere it is bOtherwise.
    [[nodiscard]] bool ForwardOrderOr(bool bOtherwise) const { return !ReversedOrderOr(!bOtherwise); }

    [[nodiscard]] bool HasOnePage() const { return job.main.wPagesPerSheet < 2; }
    [[nodiscard]] bool IsTurnedByUser() const { return job.main.dwMainFlags.bPageTurned && HasOnePage(); }

    [[nodiscard]] bool IsFlippedForDuplex(BindingEdge binding) const
    {
        return job.main.dwMainFlags.bFlipOnDuplex && HasOnePage() && job.IsDuplexOn() &&
               job.main.wBinding.edge == binding;
    }

    [[nodiscard]] bool IsFlippedWithoutFeedEdge() const
    {
        // Once bFlipOnDuplex is set, a turn by the user no longer counts here, even if the job is
        // not two-sided or is bound on the long edge.
        return job.main.dwMainFlags.bFlipOnDuplex ? IsFlippedForDuplex(BindingEdge::Short) : IsTurnedByUser();
    }

    [[nodiscard]] uint8_t EdgeCode(bool bTurned) const
    {
        // The bits add up, so a turned landscape page gives 3 and an unturned one 1. In the
        // settings context the code is 0 whatever the rule says.
        return job.main.bSaveSettingsContext ? NeutralEdge : (bTurned ? TurnedBit : 0) | (bPortrait ? 0 : LandscapeBit);
    }
};

// Whether a rule turns the page, for each choice of feed edge on which the rules differ.
struct Turns {
    bool bFirstLong;
    bool bSecondLong;
    bool bByOrientation;
};

bool TurnsForChoice(const Sheet& sheet, const Turns& turns)
{
    // This mode must be tested first. A rule has then already put its answer, taken from
    // EdgeForPaper, into bByOrientation, and the switch below would judge by ChosenEdge instead.
    if (sheet.IsEdgeByOrientation())
        return turns.bByOrientation;
    switch (sheet.ChosenEdge()) {
    case FeedEdge::FirstLong:
        return turns.bFirstLong;
    case FeedEdge::SecondLong:
        return turns.bSecondLong;
    case FeedEdge::FirstShort:
        return !sheet.bPortrait;
    case FeedEdge::SecondShort:
        return sheet.bPortrait && sheet.bChosenInPortrait;
    }
    return false;
}

// Binding a two-sided job along its feed edge reverses what the rule says.
bool TurnsForFeedEdge(const Sheet& sheet, const Turns& turns)
{
    const FeedEdge edge = sheet.ChosenEdge();
    const bool bFlipped = (IsLong(edge) && sheet.IsFlippedForDuplex(BindingEdge::Long)) ||
                          (IsShort(edge) && sheet.IsFlippedForDuplex(BindingEdge::Short));
    // The comparison works as an exclusive or: a rule that turns the page and a flip for duplex
    // cancel out, and either one alone turns it.
    return TurnsForChoice(sheet, turns) != bFlipped;
}

Turns ForPunch(const Sheet& sheet)
{
    // With one page on the sheet, a portrait page stays as it is for both long edges. With several
    // pages fed short edge first, forward order turns it at the first long edge.
    if (sheet.bPortrait) {
        return {.bFirstLong = sheet.ForwardOrderOr(false),
                .bSecondLong = sheet.bChosenInPortrait && sheet.ForwardOrderOr(false),
                .bByOrientation = sheet.EdgeForPaper() == FeedEdge::SecondShort};
    }
    return {.bFirstLong = sheet.ReversedOrderOr(true),
            .bSecondLong = sheet.bChosenInLandscape && sheet.ForwardOrderOr(sheet.bLongEdgeFed),
            .bByOrientation = sheet.EdgeForPaper() == FeedEdge::FirstShort};
}

Turns ForLeftStaple(const Sheet& sheet)
{
    if (sheet.bPortrait)
        return ForPunch(sheet);
    const FeedEdge edge = sheet.EdgeForPaper();
    // The orientation in which the edge was chosen matters most for bByOrientation: here every
    // edge but the second short one turns the page, while below just the second long and the first
    // short one do.
    if (sheet.bChosenInLandscape) {
        return {.bFirstLong = sheet.ReversedOrderOr(true),
                .bSecondLong = sheet.ForwardOrderOr(sheet.bLongEdgeFed),
                .bByOrientation = edge != FeedEdge::SecondShort};
    }
    return {.bFirstLong = sheet.ReversedOrderOr(!sheet.bLongEdgeFed),
            .bSecondLong = sheet.bChosenInPortrait,
            .bByOrientation = edge == FeedEdge::SecondLong || edge == FeedEdge::FirstShort};
}

Turns ForRightStaple(const Sheet& sheet)
{
    const FeedEdge edge = sheet.EdgeForPaper();
    // A portrait page fed long edge first is turned here at the first long edge, where ForPunch,
    // which also serves the left staple, leaves it alone.
    if (sheet.bPortrait) {
        return {.bFirstLong = sheet.ForwardOrderOr(sheet.bLongEdgeFed),
                .bSecondLong = sheet.bChosenInPortrait && sheet.ForwardOrderOr(sheet.bLongEdgeFed),
                .bByOrientation = edge != FeedEdge::FirstShort};
    }
    if (sheet.bChosenInLandscape) {
        return {.bFirstLong = sheet.ReversedOrderOr(!sheet.bLongEdgeFed),
                .bSecondLong = sheet.ForwardOrderOr(false),
                .bByOrientation = edge == FeedEdge::FirstShort};
    }
    return {
        .bFirstLong = sheet.ReversedOrderOr(true), .bSecondLong = false, .bByOrientation = edge == FeedEdge::FirstLong};
}

// ---- The newer rule: one for each kind of finishing

bool TurnsForPunch(const Sheet& sheet)
{
    if (sheet.job.IsFeedEdgeChosen())
        return TurnsForFeedEdge(sheet, ForPunch(sheet));
    // Without a chosen feed edge a landscape page is turned and a portrait page is not, and a flip
    // reverses either.
    return !sheet.bPortrait != sheet.IsFlippedWithoutFeedEdge();
}

bool TurnsForLeftStaple(const Sheet& sheet)
{
    if (sheet.job.IsFeedEdgeChosen())
        return TurnsForFeedEdge(sheet, ForLeftStaple(sheet));
    // On this model a landscape page is not turned for a left staple. SendPJL_SETSTAPLEOPTION
    // matches this by sending it the same corner for both orientations, so the two conditions must
    // change together.
    const bool bStaplesEitherCorner = sheet.job.model.ModelClass() == 3 && sheet.job.model.ModelCode() == 56;
    return (!sheet.bPortrait && !bStaplesEitherCorner) != sheet.IsFlippedWithoutFeedEdge();
}

// stapledAs is the orientation for which the staple corner was sent.
bool TurnsForRightStaple(const Sheet& sheet, Orientation stapledAs)
{
    // A chosen feed edge makes stapledAs irrelevant, which fits SendPJL_SETSTAPLEOPTION: it does
    // not store the orientation in that case.
    if (sheet.job.IsFeedEdgeChosen())
        return TurnsForFeedEdge(sheet, ForRightStaple(sheet));
    // The two tests differ just for a value that is neither portrait nor landscape. It counts as
    // upright unless the edge was chosen in landscape.
    const bool bStapledUpright =
        sheet.bChosenInLandscape ? stapledAs == Orientation::Portrait : stapledAs != Orientation::Landscape;
    return (!sheet.bPortrait && bStapledUpright) != sheet.IsFlippedWithoutFeedEdge();
}

bool TurnsForTwoStaples(const Sheet& sheet)
{
    // The flip for duplex plays no part in this rule, with or without a chosen feed edge. Here
    // just the user's own turn can reverse the result.
    if (!sheet.job.IsFeedEdgeChosen())
        return !sheet.bPortrait != sheet.IsTurnedByUser();
    if (sheet.bPortrait)
        return sheet.EdgeForPaper() == FeedEdge::SecondShort;
    if (sheet.IsEdgeByOrientation())
        return sheet.EdgeForPaper() == FeedEdge::FirstShort;
    return sheet.ChosenEdge() != FeedEdge::SecondShort;
}

// ---- The older rule: the same for every kind

Turns ForAnyFinishing(const Sheet& sheet)
{
    const FeedEdge edge = sheet.EdgeForPaper();
    // EdgeForPaper returns the chosen edge for paper fed long edge first, so this never looks at
    // the second pair of edges.
    const bool bSecondLongLeads = sheet.bLongEdgeFed && edge == FeedEdge::SecondLong;
    if (sheet.bPortrait) {
        return {.bFirstLong = sheet.ForwardOrderOr(false),
                .bSecondLong = !sheet.bChosenInPortrait || sheet.ReversedOrderOr(sheet.bLongEdgeFed),
                .bByOrientation = bSecondLongLeads || edge == FeedEdge::SecondShort};
    }
    return {.bFirstLong = sheet.ReversedOrderOr(!sheet.bLongEdgeFed),
            .bSecondLong = sheet.bChosenInLandscape && sheet.ForwardOrderOr(sheet.bLongEdgeFed),
            .bByOrientation = bSecondLongLeads || edge == FeedEdge::FirstShort};
}

// A few models deliver into some of their face-down trays the other way round.
bool DeliversTurned(const JobRecords& job)
{
    const MdBase& model = job.model;
    const bool bSuchModel = (model.ModelClass() == 2 && model.wModelCode == 25) ||
                            (model.ModelClass() == 1 && IsOneOf(model.wModelCode, 28, 29));
    // The model, its capability and the finisher code must all match. TurnsForAnyFinishing then
    // reverses its result, and does so only when a feed edge is chosen.
    return model.Has(ModelCap::WideModelCode) && bSuchModel && IsOneOf(FinisherCode(job), 62, 71, 72);
}

bool TurnsLargePaper(const JobRecords& job)
{
    const PaperRecord* pPaper = job.SelectedPaper();
    return job.module.dwTurnOptions.bTurnLargePaper && pPaper &&
           IsOneOf(pPaper->wPaperCode, Paper::Tabloid, Paper::Ledger, Paper::A3, Paper::B4, Paper::Roc8K);
}

bool TurnsForAnyFinishing(const Sheet& sheet)
{
    const JobRecords& job = sheet.job;
    if (job.IsFeedEdgeChosen())
        return TurnsForFeedEdge(sheet, ForAnyFinishing(sheet)) != DeliversTurned(job);

    const bool bRightStaple = job.main.wStaple.bWanted && job.main.wStaple.position == StaplePosition::UpperRight;
    // A portrait page is turned for the right staple, a landscape page just for large paper on
    // devices with that option. A landscape A4 page is therefore not turned for the device.
    const bool bTurnedForDevice =
        sheet.bPortrait ? sheet.bLongEdgeFed && bRightStaple && !job.main.wFeedEdge.bChosen : TurnsLargePaper(job);
    // The user's turn counts here even with several pages on a sheet, unlike in IsTurnedByUser.
    // Together with a turn for the device it cancels out.
    return job.main.dwMainFlags.bPageTurned != bTurnedForDevice;
}

} // namespace

uint8_t CPDLInit::GetFinishingEdge(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const Sheet sheet{job, IsLongEdgeFeedPaper(pHost)};
    return sheet.EdgeCode(TurnsForAnyFinishing(sheet));
}

uint8_t CPDLInit::GetFinishingEdgeNew(CApiPDLHost* pHost) const
{
    const JobRecords job(pHost);
    const Sheet sheet{job, IsLongEdgeFeedPaper(pHost)};
    // Staples come before holes: when both are on, the staple position alone decides and the rule
    // for punching is not asked.
    if (!job.main.wStaple.IsOn())
        return job.main.wPunch.IsOn() ? sheet.EdgeCode(TurnsForPunch(sheet)) : NeutralEdge;

    switch (job.main.wStaple.position) {
    case StaplePosition::UpperLeft:
        return sheet.EdgeCode(TurnsForLeftStaple(sheet));
    case StaplePosition::Two:
        return sheet.EdgeCode(TurnsForTwoStaples(sheet));
    case StaplePosition::UpperRight:
        // The orientation comes from m_job, where SendPJL_SETSTAPLEOPTION leaves it, so that line
        // must have been sent before the edge of a page is asked for.
        return sheet.EdgeCode(TurnsForRightStaple(sheet, m_job.stapleSelection));
    // Saddle stitches and the named pairs, such as LeftTwo, end here, and so get the neutral code
    // even if the job is also punched.
    default:
        return NeutralEdge;
    }
}

bool CPDLInit::IsFinishingEdgeTurned(CApiPDLHost* pHost) const
{
    // Codes 2 and 3 contain the bit and give true. In the settings context both functions return
    // 0, so the answer is then false.
    return (FinishingDecidesEdge(JobRecords(pHost)) ? GetFinishingEdgeNew(pHost) : GetFinishingEdge(pHost)) & TurnedBit;
}

} // namespace dodezo
