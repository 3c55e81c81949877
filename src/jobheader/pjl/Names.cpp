#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "host/Queries.h"
#include "jobheader/names/PjlText.h"
#include "platform/System.h"

namespace dodezo {
namespace {

constexpr std::string_view UserNameOpening = "@PJL SET USERNAME=\"";
constexpr char NoUserName[] = "No UserName";

constexpr size_t MostUserNameBytes = 259;
constexpr size_t MostWideUserNameBytes = 511;
constexpr uint32_t LogonNameSize = 31;

std::string ReadMachineText(CApiPDLHost* pHost, const char* pszKey, const char* pszName, uint32_t nMostBytes)
{
    return StoredText(ReadMachineValue(*pHost, pszKey, pszName, nMostBytes).value_or(Bytes()));
}

std::string UserName(const JobRecords& job)
{
    if (!job.module.szUserName1.IsEmpty()) {
        const std::string_view entered = job.module.szUserName1.View();
        return std::string(CutTypedText(entered, MostUserNameBytes));
    }
    if (job.model.Has(ModelCap::LogonNameFromRegistry))
        return CPDLInit::ReadLogonName(&job.host);
    if (job.model.Has(ModelCap::UserNameFromSystem))
        return CPDLInit::SystemUserName(job.model, CodePage::Utf8);
    return NoUserName;
}

} // namespace

std::optional<std::string> CPDLInit::JobNameForDevice(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const EncodedName& name = JobName(pHost);
    if (!TakesUtf8Names(job))
        return name.text;
    if (!job.HasMain())
        return std::nullopt;
    if (name.nCodePage == CodePage::Utf8 || m_nCodePage != 0 || job.main.dwJobNameEntered.bOn)
        return name.text;
    return MakeTimeStampedJobName(name.text, pHost, /*bNoStamp=*/true);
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

std::string CPDLInit::ReadLogonName(CApiPDLHost* pHost)
{
    if (platform::System::Get().Version().bNtFamily)
        return ReadLogonValue(pHost, "DefaultUserName", LogonNameSize);
    return ReadMachineText(pHost, "Network\\Logon", "username", LogonNameSize);
}

std::string CPDLInit::ReadLogonValue(CApiPDLHost* pHost, const char* pszName, uint32_t nMostBytes)
{
    return ReadMachineText(pHost, R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)", pszName, nMostBytes);
}

std::string CPDLInit::SystemUserName(const MdBase& model, uint32_t nCodePage)
{
    if (const std::optional<std::u16string> name = platform::System::Get().UserName())
        return std::string(CutText(ToMultiByte(*name, nCodePage), MostUserNameBytes, nCodePage));
    return model.FamilyCode() == ModelFamily::NumberedJobs ? "Unknown" : NoUserName;
}

} // namespace dodezo
