#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "jobheader/TextGuard.h"
#include "jobheader/text/PjlText.h"
#include "platform/System.h"

#include <algorithm>
#include <charconv>

namespace dodezo {
namespace {

constexpr uint32_t DefaultStatusPort = 9100;
constexpr char DefaultLockKey[] = "4071953";

// As lenient as atoi: the number ends at the first character that is no digit, and no digits at all are a 0.
bool IsAddressByte(std::string_view group)
{
    group.remove_prefix(std::min(group.find_first_not_of(" \t\n\v\f\r"), group.size()));
    if (group.starts_with('+'))
        return true; // that leaves room for two digits only
    int value = 0;
    std::from_chars(group.data(), group.data() + group.size(), value);
    return value >= 0 && value <= UINT8_MAX;
}

// "010020030040" gives "010.020.030.040".
std::optional<std::string> DottedAddress(std::string_view digits)
{
    constexpr size_t GroupLength = 3;
    if (digits.size() != 4 * GroupLength)
        return std::nullopt;

    std::string address;
    for (size_t i = 0; i < digits.size(); i += GroupLength) {
        const std::string_view group = digits.substr(i, GroupLength);
        if (!IsAddressByte(group))
            return std::nullopt;
        address.append(i > 0 ? "." : "").append(group);
    }
    return address;
}

// The entered name as it was typed, or the document's in ANSI.
EncodedName NameOfJob(const JobRecords& job)
{
    constexpr size_t MostBytes = 80;
    if (job.main.dwJobNameEntered.bOn)
        return TypedName(job.main.EnteredJobName());
    const std::u16string_view document = job.DocumentName();
    std::string ansi = platform::System::Get().Version().bNtFamily
                           ? std::string(CutText(ToMultiByte(document, CodePage::Ansi), MostBytes, CodePage::Ansi))
                           : EarlySystemText(document);
    return {std::move(ansi), CodePage::Ansi, Escapes::AtTheEnd};
}

// The name with none of the bytes that the guard would drop after the cut, so that the cut counts what goes out.
EncodedName StatusName(const JobRecords& job)
{
    const std::string_view override = job.main.szJobNameOverride.View();
    if (!override.empty())
        return TypedName(Guard(override));
    EncodedName name = NameOfJob(job);
    name.text = Guard(ValidOrEmpty(name.text));
    return name;
}

} // namespace

void CPDLInit::SendPJL_SETKSENDADDR(CApiPDLHost* pHost)
{
    const std::optional<std::string> address = DottedAddress(JobRecords(pHost).main.szStatusAddress.View());
    if (!address)
        m_job.bStatusAddressValid = false;
    else if (m_job.bStatusAddressValid)
        Stream(pHost).QuotedLine("@PJL SET KSENDADDR=\"", *address);
}

void CPDLInit::SendPJL_SETKSENDPORT(CApiPDLHost* pHost)
{
    const uint32_t dwPort = JobRecords(pHost).main.dwStatusPort;
    if (m_job.bStatusAddressValid)
        Stream(pHost).Write("@PJL SET KSENDPORT=").Format("%d", dwPort ? dwPort : DefaultStatusPort).Write("\r\n");
}

void CPDLInit::SendPJL_SETKLOCKKEY(CApiPDLHost* pHost)
{
    if (!m_job.bStatusAddressValid || !JobRecords(pHost).main.dwLockKey.bOn)
        return;
    const std::string key = ReadDriverSettingText(u"LockKey", DefaultLockKey);
    Stream(pHost).Format("@PJL SET KLOCKKEY=%s \r\n", Guard(key, ValuePlace::Bare));
}

void CPDLInit::SendPJL_USTATUSON(CApiPDLHost* pHost)
{
    if (!m_job.bStatusAddressValid)
        return;
    for (const char* pszRequest : {"@PJL USTATUS DEVICE=", "@PJL USTATUS KPAGESTAT=", "@PJL USTATUS JOB="})
        Stream(pHost).Write(pszRequest).Write("KSENDON \r\n");
}

void CPDLInit::SendPJL_USTATUSOFF(CApiPDLHost* pHost)
{
    if (!m_job.bStatusAddressValid || !JobRecords(pHost).main.dwStatusReports.bOn)
        return;
    for (const char* pszRequest : {"@PJL USTATUS JOB=", "@PJL USTATUS KPAGESTAT="})
        Stream(pHost).Write(pszRequest).Write("KSENDOFF \r\n");
}

void CPDLInit::SendStatusJobName(CApiPDLHost* pHost)
{
    constexpr size_t MostBytes = 79;
    if (!m_job.bStatusAddressValid)
        return;
    // The device reads this line as it reads the job name's, whose end is escaped where it needs that.
    EncodedName name = StatusName(JobRecords(pHost));
    CutName(name, MostBytes);
    Stream(pHost).QuotedLine("@PJL SET JOBNAME=\"", Sent(name));
}

} // namespace dodezo
