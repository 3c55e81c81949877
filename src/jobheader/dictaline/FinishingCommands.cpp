#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/dictaline/Finishing.h"
#include "jobheader/dictaline/OutputBins.h"

namespace dodezo {
namespace {

uint32_t StapleCount(const JobRecords& job)
{
    if (job.main.wStaple.position == StaplePosition::Saddle)
        return job.Page().wSheetCount;
    return job.model.wSeparateStapleCount ? job.main.wStapleCount.nCount : job.main.wStaple.nCount;
}

} // namespace

void CPDLInit::SendDictaline_OutputBin(CApiPDLHost* pHost)
{
    SendDictaline(pHost, dictaline::OutputBinCommands(JobRecords(pHost)));
}

void CPDLInit::SendDictaline_JOG(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.TakesPjlFinishing())
        SendDictaline(pHost, dictaline::JogCommand(job));
}

void CPDLInit::SendDictaline_STPL(CApiPDLHost* pHost)
{
    SendDictaline(pHost, dictaline::StapleCommand(JobRecords(pHost)));
}

void CPDLInit::SendDictaline_STPC(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.TakesPjlFinishing() || !job.main.wStaple.IsOn())
        return;
    if (const uint32_t nSheets = StapleCount(job))
        SendDictaline(pHost, Format("STPC%d;", nSheets));
}

void CPDLInit::SendDictaline_PNCH(CApiPDLHost* pHost)
{
    SendDictaline(pHost, dictaline::PunchCommand(JobRecords(pHost)));
}

void CPDLInit::SendDictaline_BKLT(CApiPDLHost* pHost)
{
    constexpr std::string_view CommandsByDirection[] = {"BKLT1;", "BKLT2;"};

    const JobRecords job(pHost);
    const bool bTwoSided = job.module.dwJobOptionBits.bDuplexUnit || job.model.Has(ModelCap::BuiltInDuplex);
    if (bTwoSided && dictaline::DeviceMakesBooklet(job))
        SendDictaline(pHost, At(CommandsByDirection, job.main.wBooklet.nDirection).value_or(""));
}

} // namespace dodezo
