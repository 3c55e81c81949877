#include "jobheader/dictaline/Finishing.h"

#include "base/Format.h"
#include "base/Table.h"

namespace dodezo::dictaline {
namespace {

// The code of the output medium, by which the host tells finishers apart; 0 when it has no record.
uint16_t OutputMediaCode(const JobRecords& job)
{
    const CodeRecord* pRecord = job.ModelRecord(ModelItem::OutputMedia, job.main.wMediaIndex);
    return pRecord ? pRecord->wCode : 0;
}

bool IsFedShortEdgeFirst(const JobRecords& job)
{
    using namespace Paper;
    return IsOneOf(job.PaperCode(), Tabloid, Ledger, Legal, A3, B4, Folio);
}

// Some finishers are told the corner of the page. The others are told which of their two staplers to use.
std::string_view CornerStapleCommand(const JobRecords& job, bool bLeftCorner)
{
    if (IsOneOf(OutputMediaCode(job), 29, 33, 40, 41, 42, 43, 44))
        return bLeftCorner ? "STPL50;" : "STPL51;";
    if (!IsFedLongEdgeFirst(job) && !IsFedShortEdgeFirst(job))
        return "";
    const bool bFirstStaplerIsLeft = job.IsLandscape() == IsFedLongEdgeFirst(job);
    return bLeftCorner == bFirstStaplerIsLeft ? "STPL1;" : "STPL2;";
}

bool TakesTwoStaples(const JobRecords& job)
{
    using namespace Paper;
    return IsOneOf(job.PaperCode(), Letter, Tabloid, Ledger, Legal, A3, A4, B4, B5);
}

// The output medium whose punch has a single pattern, and so takes no number.
constexpr uint16_t FixedPunchMedia = 25;

std::string_view TwoHoleCommand(const JobRecords& job)
{
    switch (job.module.wPunchUnit) {
    case 1:
        return "PNCH;";
    case 2:
        return OutputMediaCode(job) == FixedPunchMedia ? "PNCH;" : "PNCH2;";
    case 3:
        return "PNCH1;";
    default:
        return "";
    }
}

// The punch kinds that name an edge. The first three leave the pattern to the punch unit.
struct EdgePunch {
    std::string_view command;
    std::string_view commandOfUnit2;
};

constexpr Row<uint16_t, EdgePunch> EdgePunches[] = {
    {5, {"PNCH51;", "PNCH52;"}},  {6, {"PNCH61;", "PNCH62;"}},  {7, {"PNCH71;", "PNCH72;"}},
    {8, {"PNCH51;", "PNCH51;"}},  {9, {"PNCH61;", "PNCH61;"}},  {10, {"PNCH71;", "PNCH71;"}},
    {11, {"PNCH52;", "PNCH52;"}}, {12, {"PNCH62;", "PNCH62;"}}, {13, {"PNCH72;", "PNCH72;"}},
};

} // namespace

std::string JogCommand(const JobRecords& job)
{
    return job.main.dwMainFlags.bJobOffset ? "JOG;" : "";
}

std::string StapleCommand(const JobRecords& job)
{
    const PaperRecord* pPaper = job.SelectedPaper();
    if (job.model.TakesPjlFinishing() || !job.main.wStaple.IsOn() || !pPaper || !pPaper->bCanStaple)
        return "";

    using enum StaplePosition;
    switch (job.main.wStaple.position) {
    case Saddle:
        return Format("STPC%d;FOLD;", job.Page().wSheetCount);
    case UpperLeft:
    case UpperRight:
        return std::string(CornerStapleCommand(job, job.main.wStaple.position == UpperLeft));
    case Two:
        return TakesTwoStaples(job) ? "STPL3;" : "";
    case LeftTwo:
        return "STPL52;";
    case RightTwo:
        return "STPL53;";
    case UpperTwo:
        return "STPL54;";
    default:
        return "STPL;";
    }
}

std::string PunchCommand(const JobRecords& job)
{
    if (!job.main.wPunch.IsOn())
        return "";

    switch (const uint16_t nKind = job.main.wPunch.nKind) {
    case 0:
        return "PNCH;";
    case 2:
        return std::string(TwoHoleCommand(job));
    case 3:
        return OutputMediaCode(job) == FixedPunchMedia ? "PNCH;" : "PNCH1;";
    case 4:
        return job.module.wPunchUnit == 4 ? "PNCH;" : "PNCH2;";
    default:
        const EdgePunch punch = LookUp(EdgePunches, nKind).value_or(EdgePunch());
        return std::string(job.module.wPunchUnit == 2 ? punch.commandOfUnit2 : punch.command);
    }
}

bool IsFedLongEdgeFirst(const JobRecords& job)
{
    return IsOneOf(job.PaperCode(), Paper::Letter, Paper::A4, Paper::B5);
}

bool DeviceMakesBooklet(const JobRecords& job)
{
    const JobOptionBits options = job.module.dwJobOptionBits;
    return job.main.wBooklet.IsMadeByDevice() && (options.bStorageUnit || options.bSpoolMemory);
}

} // namespace dodezo::dictaline
