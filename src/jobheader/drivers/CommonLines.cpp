/*
 * Holds PJL line groups for resolution, duplex, economy, finish notice and quiet mode. Except for
 * duplex, where the caller passes the binding, the model's capabilities decide which lines are
 * sent.
 */
#include "jobheader/CPDLInit.h"

namespace dodezo {

void CPDLInit::SendResolutionLines(CApiPDLHost* pHost)
{
    SendPJL_SETRESOLUTION(pHost);
    if (JobRecords(pHost).model.wResolutionConversion)
        SendPJL_SETKRESOLUTIONCONVERSION(pHost);
    SendPJL_SETBITSPERPIXEL(pHost);
}

void CPDLInit::SendDuplexLines(CApiPDLHost* pHost, DuplexBinding binding)
{
    JobStream stream = Stream(pHost);
    // Simplex ends here, without a BINDING line. Below, a value other than LongEdge gives
    // SHORTEDGE.
    if (binding == DuplexBinding::Simplex) {
        stream.Write("@PJL SET DUPLEX=OFF \r\n");
        return;
    }
    stream.Write("@PJL SET DUPLEX=ON \r\n");
    stream.Write("@PJL SET BINDING=").Write(binding == DuplexBinding::LongEdge ? "LONGEDGE \r\n" : "SHORTEDGE \r\n");
}

// Sends one line: levels take precedence over percentages, and ECONOMODE is the fallback for
// models with neither.
void CPDLInit::SendEconomyLines(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.wEcoPrintLevels)
        SendPJL_SETKECOPRNLEVEL(pHost);
    else if (job.model.Has(ModelCap::EcoPercentages))
        SendPJL_SETKECOPLEVEL(pHost);
    else
        SendPJL_SETECONOMODE(pHost);
}

void CPDLInit::SendFinishNoticeLines(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.Has(ModelCap::FinishNotice))
        SendJobFinishNotice(pHost);
    if (job.model.Has(ModelCap::SuspendMode))
        SendJobSuspendMode(pHost);
}

void CPDLInit::SendQuietModeLine(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.Has(ModelCap::QuietMode) && job.module.bPdlSelector != PdlSelector::WithoutQuietMode)
        SendPJL_SETKQUIETMODE(pHost);
}

} // namespace dodezo
