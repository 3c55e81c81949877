#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/UserName.h"

namespace dodezo {
namespace {

constexpr std::string_view UserNameOpening = "@PJL SET USERNAME=\"";

constexpr size_t MostWideUserNameBytes = 511;

std::string UserName(const JobRecords& job)
{
    if (job.module.szUserName1.IsEmpty())
        return LookUpUserName(job, CodePage::Utf8).value_or(NoUserName);
    return std::string(CutTypedText(job.module.szUserName1.View(), MostUserNameBytes));
}

} // namespace

std::optional<std::string> CPDLInit::JobNameForDevice(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const EncodedName& name = JobName(pHost);
    if (!TakesUtf8Names(job))
        return Sent(name);
    if (!job.HasMain())
        return std::nullopt;
    if (name.nCodePage == CodePage::Utf8 || m_nCodePage != 0 || job.main.dwJobNameEntered.bOn)
        return Sent(name);
    return SentInUtf8(name, job);
}

void CPDLInit::SendJobName(CApiPDLHost* pHost)
{
    const bool bUtf8 = TakesUtf8Names(JobRecords(pHost));
    if (bUtf8)
        DebugTrace("PDLInit Set JOB Name1 = %s\n", ModifyJobName(pHost));
    if (const std::optional<std::string> name = JobNameForDevice(pHost)) {
        Stream(pHost).QuotedLine("@PJL SET JOBNAME=\"", *name);
        DebugTrace(bUtf8 ? "PDLInit Set JOB Name3 = %s\n" : "PDLInit Set JOB Name4 = %s\n", *name);
    }
}

void CPDLInit::SendUserName(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.module.bUseWideUserName && !job.module.bTesvLogin)
        SendUserNameUtf8(pHost);
    else
        Stream(pHost).QuotedLine(UserNameOpening, ValidOrEmpty(UserName(job)));
}

void CPDLInit::SendUserNameUtf8(CApiPDLHost* pHost)
{
    const std::string name = ToUtf8(JobRecords(pHost).module.wszUserName.View());
    Stream(pHost).QuotedLine(UserNameOpening, CutText(name, MostWideUserNameBytes, CodePage::Utf8));
}

bool CPDLInit::TakesUtf8Names(const JobRecords& job)
{
    return job.model.Has(ModelCap::Utf8Names) && IsUnicodeModel(&job.host);
}

std::string CPDLInit::InDeviceEncoding(std::string_view ansiText, CApiPDLHost* pHost)
{
    if (TakesUtf8Names(JobRecords(pHost)))
        return MakeTimeStampedJobName(ansiText, pHost, /*bNoStamp=*/true);
    return std::string(ansiText);
}

} // namespace dodezo
