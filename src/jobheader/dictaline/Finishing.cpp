#include "jobheader/dictaline/Finishing.h"

#include "base/Format.h"
#include "base/Table.h"
#include "jobheader/finishing/Finisher.h"

namespace dodezo::dictaline {
namespace {

// Some finishers are told the corner of the page. The others are told which of their two staplers to use.
std::string_view CornerStapleCommand(const JobRecords& job, bool bLeftCorner)
{
    if (IsOneOf(OutputMediaCode(job), 29, 33, 40, 41, 42, 43, 44))
        return bLeftCorner ? "STPL50;" : "STPL51;";
    if (!TakesCornerStaple(job.PaperCode()))
        return "";
    return bLeftCorner == IsLeftCornerInFront(job) ? "STPL2;" : "STPL1;";
}

constexpr Row<PunchPattern, const char*> PunchCommands[] = {
    {PunchPattern::Default, "PNCH;"},       {PunchPattern::Main, "PNCH1;"},
    {PunchPattern::Second, "PNCH2;"},       {PunchPattern::LeftMain, "PNCH51;"},
    {PunchPattern::RightMain, "PNCH61;"},   {PunchPattern::UpperMain, "PNCH71;"},
    {PunchPattern::LeftSecond, "PNCH52;"},  {PunchPattern::RightSecond, "PNCH62;"},
    {PunchPattern::UpperSecond, "PNCH72;"},
};

} // namespace

std::string JogCommand(const JobRecords& job)
{
    return job.main.dwMainFlags.bJobOffset ? "JOG;" : "";
}

std::string StapleCommand(const JobRecords& job)
{
    if (job.model.TakesPjlFinishing() || !job.main.wStaple.IsOn() || !CanStapleSelectedPaper(job))
        return "";

    using enum StaplePosition;
    switch (job.main.wStaple.position) {
    case Saddle:
        return Format("STPC%d;FOLD;", job.Page().wSheetCount);
    case UpperLeft:
    case UpperRight:
        return std::string(CornerStapleCommand(job, job.main.wStaple.position == UpperLeft));
    case Two:
        return TakesTwoStaples(job.PaperCode()) ? "STPL3;" : "";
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

    // A unit that is not known to punch four holes is asked for its second pattern.
    std::optional<PunchPattern> pattern = PatternForPunch(job);
    if (!pattern && job.main.wPunch.nKind == 4)
        pattern = PunchPattern::Second;
    return pattern ? LookUp(PunchCommands, *pattern).value_or("") : "";
}

bool DeviceMakesBooklet(const JobRecords& job)
{
    const JobOptionBits options = job.module.dwJobOptionBits;
    return job.main.wBooklet.IsMadeByDevice() && (options.bStorageUnit || options.bSpoolMemory);
}

} // namespace dodezo::dictaline
