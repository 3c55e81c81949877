#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "host/PolicyClient.h"
#include "host/Queries.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/CCodeScrambler.h"
#include "jobheader/user/Credentials.h"

namespace dodezo {
namespace {

constexpr std::string_view LoginIdKeyword = "@PJL SET KLOGINID=";
constexpr std::string_view LoginPasswordKeyword = "@PJL SET KLOGINPWD=";

bool KeepsLoginInPolicyStore(const MdBase& model)
{
    return model.ModelClass() == 2 && IsOneOf(model.ModelCode(), 18, 21);
}

std::string SiteServer(CApiSettings& settings, uint32_t nCodePage)
{
    const std::u16string wideAddress = StoredWideText(ReadHostValue(settings, u"QvPyxSiteServerHost"));
    if (!wideAddress.empty())
        DebugTraceW(u"PDLInit::SendPJL_SETTESV2 - wszSiteServerIP = %s\n", wideAddress);
    std::string address = CopyString(CutText(wideAddress, MaxPath - 1), nCodePage);
    DebugTrace("PDLInit::SendPJL_SETTESV2 - szSiteServerIP = %s\n", address);
    return address;
}

} // namespace

void CPDLInit::SendPJL_SETKJOBMANAGERCODE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.Has(ModelCap::JobAccounting) || !job.model.Has(ModelCap::AccountCode) || !HasAccountId(job))
        return;
    const std::string account = TakeAccountId(job, HostFallback::InBrowser);
    Stream(pHost).Write("@PJL SET KJOBMANAGERCODE=").Write(QuotedValue(account));
}

void CPDLInit::SendPJL_SETLOGIN(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.module.bUserLogin || job.module.bTesvLogin)
        return;
    const std::string name = ReadLoginName(job, HostFallback::InBrowser);
    const std::string password = ReadLoginPassword(job, HostFallback::InBrowser, StoredPasswordSize);
    Stream(pHost).Write(LoginIdKeyword).Write(EscapedValue(name));
    Stream(pHost).Write(LoginPasswordKeyword).Write(EscapedValue(password));
}

void CPDLInit::SendPJL_SETTESV2(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.module.UsesPrintManagement())
        return;
    const PolicyClient client(job.settings);
    if (!client)
        return;

    const std::string id =
        TypedPolicyText(job, "QvROLBUserID", MostLoginNameBytes).value_or(ToUtf8(job.main.Tesv.wszUsernameTesv.View()));
    const std::string password = PolicyPassword(job, client);
    JobStream stream = Stream(pHost);
    stream.Write(LoginIdKeyword).Write(EscapedValue(id));
    // This line is defined with the password as it stands, not escaped as the ID beside it is; only a lone backslash at
    // its end gets the escape that every quoted value gets.
    stream.Write(LoginPasswordKeyword).Write(QuotedValue(password));
    if (job.module.bPolicyDialogOption)
        stream.Write("@PJL SET SITESERVERIP=").Write(QuotedValue(SiteServer(job.settings, m_nCodePage)));
}

// What the user typed for print management, if that counts for this job.
std::optional<std::string> CPDLInit::TypedPolicyText(const JobRecords& job, const char* pszName,
                                                     size_t nMostBytes) const
{
    if (job.module.dwPolicyDialogForm != 0)
        return std::nullopt;
    return UserText(GetJobAccountID(pszName, &job.host), nMostBytes);
}

std::string CPDLInit::PolicyPassword(const JobRecords& job, const PolicyClient& client) const
{
    const bool bPolicyStore = KeepsLoginInPolicyStore(job.model);
    if (bPolicyStore)
        client->SetValue(PolicyValue::RegistryPath, GetPolicyManagerKey(&job.host).c_str());

    if (std::optional<std::string> typed = TypedPolicyText(job, "QvROLBPassword", MostPasswordBytes))
        return std::move(*typed);
    if (!bPolicyStore)
        return CCodeScrambler::TextOf(job.main.Tesv.abPassword, StoredPasswordSize);

    FixedText<char16_t, StoredPasswordSize> password{};
    uint32_t dwSize = sizeof password;
    client->GetValue(PolicyValue::RegistryPassword, &password, &dwSize);
    return CopyString(password.View());
}

std::u16string CPDLInit::GetPolicyManagerKey(CApiPDLHost* pHost)
{
    CApiSettings& settings = JobRecords(pHost).settings;
    const std::u16string firstName(HostText(settings.GetPrinterNameW()));
    const KeyNameConversions conversions = KeyNameConversions::Whole(settings);
    PolicyKey key = CreatePolicyKey(settings, firstName, conversions);
    if (!key.bCreated)
        TakeSecondPrinterName(settings, firstName, conversions, key);
    return PolicyPath(settings, &CApiSettings::PrependRootW, key);
}

} // namespace dodezo
