// Covers, inserted sheets, and the sheets between transparencies.

#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/paper/DeviceNumbers.h"
#include "jobheader/text/PjlText.h"

namespace dodezo {
namespace {

enum class Cover {
    None = 0,
    BlankFront = 1,
    PrintedFront = 2,
    BlankBack = 3,
    PrintedBack = 4,
    PrintedInside = 5,
};

Cover CoverOf(const MainPrivateData& main)
{
    const CoverBits cover = main.dwCover;
    if (!cover.bOn || (!cover.bFront && !cover.bBack))
        return Cover::None;
    if (!cover.bFront)
        return cover.bPrinted ? Cover::PrintedBack : Cover::BlankBack;
    if (!main.wBooklet.IsMadeByDevice())
        return cover.bPrinted ? Cover::PrintedFront : Cover::BlankFront;
    if (main.dwBookletCover.bPrintedInside)
        return Cover::PrintedInside;
    return main.dwBookletCover.bPrinted ? Cover::PrintedFront : Cover::BlankFront;
}

// The device's numbers for the host's tray codes. One model counts its cassettes from one higher.
constexpr Row<uint32_t, int> TrayNumbers[] = {
    {Source::Cassette, 1},
    {Source::Middle, 2},
    {Source::Lower, 3},
    {257, 4},
    {Source::LargeCapacity, 5},
    {261, 6},
    {267, 6},
};
constexpr Row<uint32_t, int> ShiftedTrayNumbers[] = {{Source::Middle, 3}, {Source::Lower, 4}};

std::optional<int> TrayNumber(const MdBase& model, const CodeRecord& tray)
{
    const bool bShifted = model.ModelClass() == 2 && model.Get(ModelField::ShortModelCode) == 4 &&
                          !model.Has(ModelCap::AlternateTrayNumbers);
    const std::optional<int> shifted = LookUp(ShiftedTrayNumbers, tray.wCode);
    return bShifted && shifted ? shifted : LookUp(TrayNumbers, tray.wCode);
}

} // namespace

void CPDLInit::SendPJL_SETMCOVER(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).Format("@PJL SET MCOVER=%d \r\n", CoverOf(job.main));
    if (job.main.dwCover.bOn)
        SendPJL_SETMCOVERTRAY(pHost);
}

void CPDLInit::SendPJL_SETMCOVERTRAY(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).Write("@PJL SET MCOVERTRAY=").Format("%d\r\n", job.main.wCoverTray);
}

void CPDLInit::SendPJL_SETMINSERTTRAY(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.main.dwInsert.bOn)
        return;
    if (const CodeRecord* pTray = job.ModelRecord(ModelItem::InputTray, job.main.wInsertTrayIndex)) {
        Stream(pHost).Format("@PJL SET MINSERTTRAY=%d \r\n", TrayNumber(job.model, *pTray).value_or(0));
        SendPJL_SETMINSERTTYPE(pHost);
        SendPJL_SETMSHEET(pHost);
    }
}

void CPDLInit::SendPJL_SETMINSERTTYPE(CApiPDLHost* pHost)
{
    const bool bByPages = JobRecords(pHost).main.dwInsert.bByPages;
    Stream(pHost).Format("@PJL SET MINSERTTYPE=%s \r\n", bByPages ? "PAGES" : "INTER");
}

void CPDLInit::SendPJL_SETMSHEET(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const InsertBits& first = job.main.dwInsert;
    const auto& [second, third, last] = job.main.adwInsertSheets;
    const uint32_t sheets[] = {first.nSheet1, first.nSheet2, first.nSheet3, second.nFirst, second.nSecond,
                               second.nThird, third.nFirst,  third.nSecond, third.nThird,  last.nFirst};
    for (size_t i = 0; i < std::size(sheets); ++i)
        Stream(pHost).Format("@PJL SET MSHEET%d=", i + 1).Format("%d\r\n", sheets[i]);
}

void CPDLInit::SendPJL_SETMINPUT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.main.dwInterleaf.bOn) {
        Stream(pHost).Write("@PJL SET MINPUT=0 \r\n");
    } else if (const CodeRecord* pTray = job.ModelRecord(ModelItem::InputTray, job.main.wInterleafTrayIndex)) {
        Stream(pHost).Format("@PJL SET MINPUT=%d \r\n", TrayNumber(job.model, *pTray).value_or(1));
        SendPJL_SETMINSERTCOPY(pHost);
        SendPJL_SETMSEPARATIONTRAY(pHost);
    }
}

void CPDLInit::SendPJL_SETMINSERTCOPY(CApiPDLHost* pHost)
{
    const bool bCopy = JobRecords(pHost).main.dwInterleaf.bCopy;
    Stream(pHost).Format("@PJL SET MINSERTCOPY=%s \r\n", OnOrOff(bCopy));
}

void CPDLInit::SendPJL_SETMSEPARATIONTRAY(CApiPDLHost* pHost)
{
    Stream(pHost).Write("@PJL SET MSEPARATIONTRAY=0 \r\n");
}

} // namespace dodezo
