#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/Finisher.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr uint16_t SubTray = 17;
constexpr uint16_t Mailbox = 18;

constexpr Row<uint16_t, std::string_view> PlainOutputBins[] = {{4, "OPTIONFACEDOWN \r\n"}, {21, "STACKER \r\n"}};
constexpr Row<uint16_t, std::string_view> HoleCounts[] = {{3, "3HOLES \r\n"}, {4, "4HOLES \r\n"}};

// By the size of the pages; a sheet holds two of them.
constexpr Row<int16_t, std::string_view> BookletSizes[] = {{Paper::A4, "A3"}, {Paper::B5, "B4"}};

std::string_view Stapler(const JobRecords& job)
{
    if (!job.main.wStaple.IsOn())
        return "OFF \r\n";

    const StaplePosition position = job.main.wStaple.position;
    switch (position) {
    case StaplePosition::Saddle:
        return "SADDLESTITCH \r\n";
    case StaplePosition::Two:
        return TakesTwoStaples(job.PaperCode()) ? "CENTER \r\n" : "OFF \r\n";
    case StaplePosition::UpperLeft:
    case StaplePosition::UpperRight:
        if (!TakesCornerStaple(job.PaperCode()))
            return "OFF \r\n";
        return IsLeftCornerInFront(job) == (position == StaplePosition::UpperLeft) ? "FRONT \r\n" : "REAR \r\n";
    default:
        return "FRONT \r\n";
    }
}

// A finisher that knows only "STAPLE" reaches both corners of Letter and A4, and of the other papers the one in front.
bool CanStaple(const JobRecords& job)
{
    const uint16_t wPaper = job.PaperCode();
    if (IsOneOf(wPaper, Paper::Letter, Paper::A4))
        return true;
    const bool bLeft = job.main.wStaple.position == StaplePosition::UpperLeft;
    return TakesCornerStaple(wPaper) && IsLeftCornerInFront(job) == bLeft;
}

std::string_view SortMode(const JobRecords& job)
{
    const bool bCopier = job.model.Has(ModelCap::CopierFinisher);
    const std::string_view grouped = job.model.Has(ModelCap::CopierWithoutGrouping) ? "NONE \r\n" : "GROUP \r\n";
    if (bCopier && job.main.dwInterleaf.bOn)
        return grouped;
    if (job.HasAnyCollateRequest())
        return "SORT \r\n";
    return bCopier && FinisherCode(job) == SubTray ? grouped : "GROUP \r\n";
}

std::string OutputBin(const JobRecords& job)
{
    constexpr int LastMailboxBin = 7;
    if (FinisherCode(job) == Mailbox) {
        const OutputTrayBits tray = job.main.wOutputTray;
        return Format("MAILBOXBIN%d \r\n", tray.bIndexGiven ? std::min(tray.nIndex + 1, LastMailboxBin) : 1);
    }
    return FinisherCode(job) == SubTray || job.main.dwInterleaf.bOn ? "SUBTRAY \r\n" : "MAINTRAY \r\n";
}

} // namespace

void CPDLInit::SendPJL_SETMSORT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).Write("@PJL SET MSORT=").Write(SortMode(job));
}

void CPDLInit::SendPJL_SETMBOOKLET(CApiPDLHost* pHost)
{
    const bool bOn = JobRecords(pHost).main.wBooklet.IsMadeByDevice();
    Stream(pHost).Write("@PJL SET MBOOKLET=").Write(bOn ? "ON \r\n" : "OFF \r\n");
    if (bOn) {
        SendPJL_SETMBOOKLETDIRECTION(pHost);
        SendPJL_SETMBOOKLETSIZE(pHost);
    }
}

void CPDLInit::SendPJL_SETMBOOKLETDIRECTION(CApiPDLHost* pHost)
{
    const bool bOpensRight = JobRecords(pHost).main.wBooklet.nDirection != 0;
    Stream(pHost).Write("@PJL SET MBOOKLETDIRECTION=").Write(bOpensRight ? "RIGHTOPEN \r\n" : "LEFTOPEN \r\n");
}

void CPDLInit::SendPJL_SETMBOOKLETSIZE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const std::string_view size = LookUp(BookletSizes, job.devMode.dmPaperSize).value_or("LEDGER");
    Stream(pHost).Format("@PJL SET MBOOKLETSIZE=%s \r\n", size);
}

void CPDLInit::SendPJL_SETMSTAPLER(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).Write("@PJL SET MSTAPLER=").Write(Stapler(job));
}

void CPDLInit::SendPJL_SETFINISHM(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost)
        .Write("@PJL SET FINISH=")
        .Write(job.main.wStaple.IsOn() && CanStaple(job) ? "STAPLE \r\n" : "NONE \r\n");
}

void CPDLInit::SendPJL_SETMHOLEPUNCH(CApiPDLHost* pHost)
{
    const PunchBits punch = JobRecords(pHost).main.wPunch;
    const std::string_view holes = LookUp(HoleCounts, punch.nKind).value_or("2HOLES \r\n");
    Stream(pHost).Write("@PJL SET MHOLEPUNCH=").Write(punch.bWanted ? holes : "OFF \r\n");
}

void CPDLInit::SendPJL_SETMOUTBIN(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.Finisher())
        Stream(pHost).Write("@PJL SET MOUTBIN=").Write(OutputBin(job));
}

void CPDLInit::SendPJL_SETOUTBINM(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.Finisher())
        Stream(pHost)
            .Write("@PJL SET OUTBIN=")
            .Write(LookUp(PlainOutputBins, FinisherCode(job)).value_or("UPPER \r\n"));
}

} // namespace dodezo
