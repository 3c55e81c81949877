#include "jobheader/user/UserName.h"

#include "base/Text.h"
#include "host/Queries.h"
#include "platform/System.h"

namespace dodezo {
namespace {

constexpr char LogonKey[] = R"(SOFTWARE\Microsoft\Windows NT\CurrentVersion\Winlogon)";

// Empty when it cannot be read.
std::string ReadMachineText(CApiPDLHost& host, const char* pszKey, const char* pszName, uint32_t nMostBytes)
{
    return StoredText(ReadMachineValue(host, pszKey, pszName, nMostBytes).value_or(Bytes()));
}

std::string LogonName(CApiPDLHost& host)
{
    constexpr uint32_t MostBytes = 31;
    if (platform::System::Get().Version().bNtFamily)
        return ReadMachineText(host, LogonKey, "DefaultUserName", MostBytes);
    return ReadMachineText(host, "Network\\Logon", "username", MostBytes);
}

// The account that the program runs under, or the model's word for an unknown one.
std::string SystemUserName(const MdBase& model, uint32_t nCodePage)
{
    if (const std::optional<std::u16string> name = platform::System::Get().UserName())
        return std::string(CutText(ToMultiByte(*name, nCodePage), MostUserNameBytes, nCodePage));
    return model.FamilyCode() == ModelFamily::NumberedJobs ? "Unknown" : NoUserName;
}

} // namespace

std::optional<std::string> LookUpUserName(const JobRecords& job, uint32_t nCodePage)
{
    if (job.model.Has(ModelCap::LogonNameFromRegistry))
        return LogonName(job.host);
    if (job.model.Has(ModelCap::UserNameFromSystem))
        return SystemUserName(job.model, nCodePage);
    return std::nullopt;
}

std::string LogonAccount(CApiPDLHost& host)
{
    return ReadMachineText(host, LogonKey, "DefaultUserName", MaxPath) + '@' +
           ReadMachineText(host, LogonKey, "DefaultDomainName", MaxPath);
}

} // namespace dodezo
