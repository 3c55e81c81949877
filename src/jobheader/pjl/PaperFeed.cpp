#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/FeedEdge.h"
#include "jobheader/paper/DeviceNumbers.h"

namespace dodezo {
namespace {

// From the host's code of a paper source to the device's tray number.
constexpr Group<uint32_t, int> InputTrays[] = {
    {{Source::Manual, 262}, 1},
    {{Source::Upper, Source::Cassette}, 2},
    {{Source::Middle, 268}, 3},
    {{Source::Envelope, 261}, 4},
    {{Source::Lower, 263, 264, 269, 273}, 5},
    {{257, 265, 270, 274}, 6},
    {{258, 266, 271}, 7},
    {{259, 275}, 8},
    {{272, 276}, 9},
};

bool AsksForLongEdgeFeed(FeedEdgeBits feed)
{
    return IsLong(FeedEdgeFor(feed, Orientation::Portrait)) || IsLong(FeedEdgeFor(feed, Orientation::Landscape));
}

// Paper that goes in the other way round than the device expects has its edges swapped.
bool BindsLongEdgeAsFed(const JobRecords& job)
{
    const bool bTurned =
        job.IsFeedEdgeChosen() && !CPDLInit::IsLongEdgeFeedPaper(&job.host) && AsksForLongEdgeFeed(job.main.wFeedEdge);
    return (job.main.wBinding.edge == BindingEdge::Long) != bTurned;
}

} // namespace

void CPDLInit::SendInTraySelect(CApiPDLHost* pHost)
{
    if (const std::optional<int> nTray = LookUp(InputTrays, JobRecords(pHost).InputTray()))
        Stream(pHost).Format("@PJL SET KINTRAYSELECT=INTRAY%d\n", *nTray);
}

bool CPDLInit::IsLongEdgeFeedPaper(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const PaperRecord* pPaper = job.SelectedPaper();
    if (!job.HasModel() || !job.HasMain() || !pPaper)
        return false;
    if (job.model.Has(ModelCap::LongEdgeLetterAndA4))
        return IsOneOf(pPaper->wPaperCode, Paper::Letter, Paper::A4);

    const uint32_t dwPapers = job.model.awLongEdgePapers[0] | uint32_t{job.model.awLongEdgePapers[1]} << 16;
    if (dwPapers == 0)
        return IsOneOf(pPaper->wPaperCode, Paper::Letter, Paper::A4, Paper::B5, Paper::Roc16K);
    return job.main.wPaperIndex < 32 && (dwPapers >> job.main.wPaperIndex & 1);
}

DuplexBinding CPDLInit::GetDuplexBinding(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.HasModel() || !job.HasModule())
        return DuplexBinding::Simplex;

    job.ClearDuplexWithoutUnit();
    if (job.model.MakesBooklets() && job.main.wBooklet.bOn)
        return DuplexBinding::ShortEdge;

    const BindingEdge edge = job.main.wBinding.edge;
    if (!job.IsDuplexOn() || !IsOneOf(edge, BindingEdge::Long, BindingEdge::Short))
        return DuplexBinding::Simplex;
    return BindsLongEdgeAsFed(job) ? DuplexBinding::LongEdge : DuplexBinding::ShortEdge;
}

int16_t CPDLInit::GetDeviceBindingEdge(CApiPDLHost* pHost)
{
    if (!pHost || !JobRecords(pHost).HasModule())
        return 0;
    const DuplexBinding binding = GetDuplexBinding(pHost);
    if (binding == DuplexBinding::Simplex)
        return -1;
    return binding == DuplexBinding::LongEdge ? 1 : 0;
}

BindingEdge CPDLInit::GetDeviceBindingCode(CApiPDLHost* pHost)
{
    if (!pHost || !JobRecords(pHost).HasModule())
        return {};
    const JobRecords job(pHost);
    job.ClearDuplexWithoutUnit();
    const BindingEdge edge = job.main.wBinding.edge;
    if (!job.HasDuplexUnit() || !job.IsDuplexOn())
        return edge;
    const bool bKnown = IsOneOf(edge, BindingEdge::Long, BindingEdge::Short);
    return !bKnown || BindsLongEdgeAsFed(job) ? BindingEdge::Long : BindingEdge::Short;
}

void CPDLInit::SendPJL_SETDUPLEX(CApiPDLHost* pHost)
{
    SendDuplexLines(pHost, GetDuplexBinding(pHost));
}

} // namespace dodezo
