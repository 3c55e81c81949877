// The login as the first print-management devices take it: one line with an ID, and no password.

#include "jobheader/CPDLInit.h"

#include "host/PolicyClient.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/Credentials.h"
#include "jobheader/user/UserName.h"

namespace dodezo {
namespace {

constexpr char UseClientIdValue[] = "QvUseTesvClient";
constexpr size_t EarlierStoredPasswordSize = 65;

} // namespace

void CPDLInit::PrepareLoginValues(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.module.bUserLogin)
        return;

    // Escaping comes last: before the conversion, a backslash may be the second byte of a character.
    const auto inUtf8 = [&](std::string_view text) { return MakeTimeStampedJobName(text, pHost, /*bNoStamp=*/true); };
    const std::string password = ReadLoginPassword(job, HostFallback::Never, EarlierStoredPasswordSize);
    m_szLoginId = EscapedValue(inUtf8(ReadLoginName(job, HostFallback::Never)));
    m_szLoginPassword = EscapedValue(job.model.wLoginForm == ShortLoginForm ? inUtf8(password) : password);
}

void CPDLInit::SendPJL_SETTESV(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.module.UsesPrintManagement())
        return;
    const PolicyClient client(job.settings);
    if (!client)
        return;

    std::string value;
    if (job.module.bUserLogin) {
        PrepareLoginValues(pHost);
        value = m_szLoginId;
    } else {
        const std::string id = TakeTesvClientId(job);
        value = QuotedValue(id.empty() ? LogonAccount(*pHost) : id);
    }
    Stream(pHost).Write("@PJL SET TESVLOGINID=").Write(value);
}

std::string CPDLInit::TakeTesvClientId(const JobRecords& job) const
{
    if (!IsTesvClientUsed(&job.host))
        return CopyString(job.module.wszTesvClientName.View());
    return UserText(GetUserRegValue("QvTesvIDClient", &job.host), MostLoginNameBytes).value_or("");
}

bool CPDLInit::IsTesvClientUsed(CApiPDLHost* pHost) const
{
    if (!JobRecords(pHost).module.bTesvLogin || GetJobAccountID(UseClientIdValue, pHost).empty())
        return false;
    DiscardUserValue(UseClientIdValue, pHost);
    return true;
}

} // namespace dodezo
