/*
 * Sends the Dictaline blocks around a job: header, footer and two short SEM commands. Header and
 * footer return 0 without sending when IsDictaline says no; otherwise they open a block, add the
 * commands that suit model and job, and finish through SendDictalineBlockEnd.
 */
#include "jobheader/CPDLInit.h"

#include "jobheader/finishing/Finisher.h"

namespace dodezo {
namespace {

constexpr uint16_t JoggingStacker = 4;

// PCL XL 1.1 cannot name the media type itself.
bool NeedsMediaTypeCommand(PdlId language, const MdBase& model)
{
    return language == PdlId::PclXl && model.wPclXlVersion == 11;
}

} // namespace

uint32_t CPDLInit::SendDictalineJobHeader(CApiPDLHost* pHost)
{
    if (!IsDictaline(pHost))
        return 0;
    const JobRecords job(pHost);
    const MdBase& model = job.model;

    SendDictaline_Start(pHost);
    SendDictaline_JOBTIfNeeded(pHost);
    SendDictaline_OutputBin(pHost);
    SendDictaline_JOG(pHost);
    SendDictaline_STPC(pHost);
    // A model that can make booklets through both languages gets no BKLT here.
    if (model.Has(ModelCap::DictalineBooklet) && !model.Has(ModelCap::PjlBooklet))
        SendDictaline_BKLT(pHost);
    if (model.Has(ModelCap::ResetPaperSize) || model.Has(ModelCap::DictalineReset))
        SendDictaline_SPSZ00(pHost);
    if (model.Has(ModelCap::CustomSizeCommand) && IsPcl())
        SendDictaline_SCSZ(pHost);
    if (NeedsMediaTypeCommand(m_nPdlId, model))
        SendDictaline_MTYP(pHost);
    SendDictaline_JOBS(pHost);
    SendDictaline_SIR(pHost);
    if (model.Has(ModelCap::ColorDevice) && !model.HasFullColorLevel()) {
        SendDictaline_SCG(pHost);
        SendDictaline_ColorSettings(pHost);
    }
    return SendDictalineBlockEnd(pHost);
}

uint32_t CPDLInit::SendDictalineJobFooter(CApiPDLHost* pHost)
{
    if (!IsDictaline(pHost))
        return 0;
    const JobRecords job(pHost);

    SendDictaline_Start(pHost);
    // Compares with FinisherCode, so the job offset is sent again in the footer for this one
    // finisher.
    if (FinisherCode(job) == JoggingStacker && job.main.dwMainFlags.bJobOffset)
        SendDictaline(pHost, "JOG;");
    if (NeedsMediaTypeCommand(m_nPdlId, job.model))
        SendDictaline_MTYP(pHost);
    return SendDictalineBlockEnd(pHost);
}

// EXIT must come first, because each comment brings its own !R! and EXIT. The result is that of
// the media type comment, so 0 does not mean that the block was not sent.
uint32_t CPDLInit::SendDictalineBlockEnd(CApiPDLHost* pHost)
{
    SendDictaline_EXIT(pHost);
    SendDictaline_CMNTPaper(pHost);
    return SendDictaline_CMNTMediaType(pHost);
}

uint32_t CPDLInit::SendDictaline_SEM6(CApiPDLHost* pHost)
{
    return SendDictaline(pHost, "!R!SEM6;EXIT;");
}

uint32_t CPDLInit::SendDictaline_SEM9(CApiPDLHost* pHost)
{
    return SendDictaline(pHost, "!R!SEM9;EXIT;");
}

} // namespace dodezo
