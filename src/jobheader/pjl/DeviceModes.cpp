#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/text/PjlText.h"

namespace dodezo {
namespace {

constexpr char NoticeAddressValue[] = "QvJobEmailClient";
constexpr size_t MostAddressBytes = 135;
constexpr size_t MostLongAddressBytes = 263;

bool TakesLongNoticeAddress(const MdBase& model)
{
    return model.ModelClass() == 3 && IsOneOf(model.ModelCode(), 36, 42, 43, 54, 55, 56, 57);
}

} // namespace

void CPDLInit::SendPJL_SETKHALFSPEEDMODE(CApiPDLHost* pHost)
{
    if (JobRecords(pHost).main.bHalfSpeed)
        Stream(pHost).Write("@PJL SET KHALFSPEEDMODE=").Write("ON \r\n");
}

void CPDLInit::SendPJL_SETKQUIETMODE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.HasMain())
        Stream(pHost).Format("@PJL SET KQUIETMODE=%s\r\n", OnOrOff(job.main.bQuietMode));
}

void CPDLInit::SendPJL_SETMTANDEM(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bOn = job.main.dwTandem.bOn && job.module.dwJobOptionBits.bTandem;
    Stream(pHost).Format("@PJL SET MTANDEM=%s \r\n", OnOrOff(bOn));
}

void CPDLInit::SendJobFinishNotice(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    m_nModelClass = job.model.ModelClass();
    m_nModelCode = job.model.ModelCode();

    const ModulePrivateData& module = job.module;
    if (!module.bFinishNotice || (!module.bNoticeAddressFromUser && !module.bNoticeAddressFromSettings))
        return;

    const bool bLong = TakesLongNoticeAddress(job.model);
    std::string address = CopyString(bLong ? module.wszLongNoticeAddress.View() : module.wszNoticeAddress.View());
    if (!module.bNoticeAddressFromUser)
        DiscardUserValue(NoticeAddressValue, pHost);
    else if (const Bytes typed = GetJobAccountID(NoticeAddressValue, pHost); !typed.empty())
        address = StoredText(typed);

    const size_t nMostBytes = bLong ? MostLongAddressBytes : MostAddressBytes;
    Stream(pHost).Write("@PJL SET KJOBFINISHNOTICE=").Write(QuotedValue(CutText(address, nMostBytes, CodePage::Ansi)));
}

void CPDLInit::SendJobSuspendMode(CApiPDLHost* pHost)
{
    if (!pHost)
        return;
    const JobRecords job(pHost);
    if (job.module.bFinishNotice && job.module.bSuspendMode)
        Stream(pHost).Write("@PJL SET KJOBSUSPENDMODE=ON \r\n");
}

} // namespace dodezo
