#include "jobheader/CPDLInit.h"

#include "jobheader/TextGuard.h"

namespace dodezo {

uint32_t CPDLInit::SendDictaline(CApiPDLHost* pHost, std::string_view commands)
{
    return !commands.empty() && IsDictaline(pHost) ? Stream(pHost).Write(commands).Result() : 0;
}

void CPDLInit::SendDictaline_Start(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "!R!");
}

void CPDLInit::SendDictaline_EXIT(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "EXIT;");
}

void CPDLInit::SendDictaline_STM0(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "STM0;");
}

void CPDLInit::SendDictaline_CCPYE(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "CCPY E;");
}

void CPDLInit::SendDictaline_CCPYD(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "CCPY D;");
}

void CPDLInit::SendDictaline_ENDC(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "ENDC;");
}

void CPDLInit::SendDictaline_TERM(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "TERM;");
}

void CPDLInit::SendDictaline_SIR(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.Has(ModelCap::ColorDevice) || job.model.ColorLevel() != 1)
        SendDictaline(pHost, Format("SIR%d;", job.main.dwMainFlags.bImageRefinement ? 2 : 0));
}

void CPDLInit::SendDictaline_RCLT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.main.dwMainFlags.bRotatedCollation && !job.model.TakesPjlJobControl())
        SendDictaline(pHost, "RCLT;");
}

void CPDLInit::SendDictaline_ACNT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.Has(ModelCap::AccountCode) || !job.module.dwJobFlags.bJobAccounting ||
        job.module.szAccountId.IsEmpty())
        return;
    SendDictaline(pHost, "ACNT\"CODE\",");
    SendDictaline(pHost, Format("\"%s\";", Guard(job.module.szAccountId.View())));
}

void CPDLInit::SendDictaline_RGST(CApiPDLHost* pHost, float fMillimetresX, float fMillimetresY)
{
    SendDictaline(pHost,
                  Format("RGST %.2f,%.2f;", MillimetresToInches(fMillimetresX), MillimetresToInches(fMillimetresY)));
}

void CPDLInit::SendDictaline_RES(CApiPDLHost* pHost)
{
    if (!JobRecords(pHost).model.Has(ModelCap::DictalineReset))
        return;
    SendDictaline_Start(pHost);
    SendDictaline(pHost, "RES;");
}

void CPDLInit::SendDictaline_RESBlock(CApiPDLHost* pHost)
{
    if (JobRecords(pHost).model.Has(ModelCap::DictalineReset))
        SendDictaline(pHost, "!R!RES;EXIT;");
}

void CPDLInit::SendDictaline_FontOn(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "!R!F_ON;EXIT;");
}

void CPDLInit::SendDictaline_FontOff(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "!R!F_OF;EXIT;");
}

} // namespace dodezo
