#include "printer/CPdfPrinter.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "host/PolicyClient.h"
#include "host/Queries.h"
#include "platform/Registry.h"
#include "platform/System.h"

#include <algorithm>
#include <cstring>
#include <utility>

// Under print management a job carries its user's login, and that user may be denied colour. Both are put into the
// host's main settings here, where the job header and the colour decision find them.

namespace dodezo {
namespace {

// The sizes of the buffers that the client fills.
constexpr size_t UserNameUnits = 322;
constexpr size_t PasswordUnits = 65;

bool MayUseCachedLogin(CApiSettings& settings)
{
    const Bytes value = ReadSharedValue(settings, "DoNotUseCachedInfo");
    if (value.empty()) {
        DebugTrace("DoNotUseCachedInfo does not exist.\n");
        return false;
    }
    DebugTrace("DoNotUseCachedInfo exists.\n");
    DebugTrace("bDoNotUseCachedInfo = %d\n", value[0]);
    return value[0] != 1;
}

void TakeOver(const CachedLogin& login, MainPrivateData& main)
{
    TesvSettings& tesv = main.Tesv;
    tesv.wszUsernameTesv.Assign(CutText(login.wszUserName.View(), tesv.wszUsernameTesv.MaxLength));
    std::copy_n(login.abPassword, sizeof tesv.abPassword, tesv.abPassword);
    tesv.bPolicyFlag = login.flags.bPolicyFlag;
    tesv.bForceMono = login.flags.bForceMono;
    tesv.bNoLargePaper = login.flags.bNoLargePaper;
    tesv.nOtherPolicyFlags = login.flags.nOtherPolicyFlags;
    tesv.wPolicyValue1 = login.wPolicyValue1;
    tesv.bPolicyValue2 = login.bPolicyValue2;
    tesv.wPolicyValue3 = login.wPolicyValue3;

    TesvQuota& quota = main.Quota;
    quota.flags.nState = login.Quota.flags.nState;
    std::memcpy(quota.adAmounts, login.Quota.adAmounts, sizeof quota.adAmounts);
    std::memcpy(quota.abDetails, login.Quota.abDetails, sizeof quota.abDetails);
}

// A printer of a print server goes by an identifier here, as "\\CSR|server\{...}". The spooler keeps its real name.
std::optional<std::u16string> SharedPrinterName(const PrinterNames& names)
{
    using namespace platform;
    constexpr size_t ServerPrefixLength = std::u16string_view(uR"(\\CSR|)").size();

    DebugTrace("CSR or SSR 1\n");
    const size_t identifier = names.printer.find(u'{');
    if (names.server.size() <= ServerPrefixLength || identifier == std::u16string::npos)
        return std::nullopt;

    DebugTrace("CSR or SSR 2\n");
    const std::u16string server = names.server.substr(ServerPrefixLength);
    const std::u16string provider = Contains(names.printer, uR"(\\CSR|)") ? u"Client Side Rendering Print Provider"
                                                                          : u"Server Side Rendering Print Provider";
    const std::u16string path = uR"(Software\Microsoft\Windows NT\CurrentVersion\Print\Providers\)" + provider +
                                uR"(\Servers\)" + server + uR"(\Printers\)" + names.printer.substr(identifier) +
                                uR"(\DsSpooler)";
    const auto pKey = Registry::Get().Open(Hive::LocalMachine, path, KeyAccess::Read);
    if (!pKey)
        return std::nullopt;

    DebugTrace("CSR or SSR 3\n");
    const std::optional<Bytes> name = pKey->Read(u"printerName");
    if (!name || name->size() > MaxPath)
        return std::nullopt;
    DebugTrace("CSR or SSR 4\n");
    return uR"(\\)" + server + u'\\' + StoredWideText(*name);
}

// The name by which the client knows the printer: a server's printer goes by the name that its spooler keeps, where
// that can be found, and any other printer by its own.
void PutFriendlyName(CApiSettings& settings, const PrinterNames& names, FixedText<char16_t, MaxPath>& name)
{
    const auto traceName = [&name] { DebugTrace("wszStrClientFriendly: %s\n", name.View()); };
    traceName();
    if (Contains(names.printer, uR"(\\CSR|)") || Contains(names.printer, uR"(\\SSR|)")) {
        if (const std::optional<std::u16string> sharedName = SharedPrinterName(names)) {
            name.Assign(CutText(*sharedName, name.MaxLength));
            traceName();
        }
        return;
    }
    DebugTrace("not CSR or SSR\n");
    settings.CopyWideString(name.units, std::u16string(CutText(names.printer, name.MaxLength)).c_str());
    traceName();
}

// The key of the friendly name, created; where it cannot be, the second name's stands in.
PolicyKey PrintersPolicyKey(CApiSettings& settings, std::u16string_view friendlyName)
{
    const KeyNameConversions conversions = KeyNameConversions::Bounded(settings);
    PolicyKey key = CreatePolicyKey(settings, friendlyName, conversions);
    DebugTrace(key.bCreated ? "SUCCESS 1\n" : "FAIL 1\n");
    if (!key.bCreated) {
        const std::u16string firstName(HostText(settings.GetPrinterNameW()));
        TakeSecondPrinterName(settings, firstName, conversions, key);
    }
    return key;
}

template <size_t N>
std::u16string TextValue(const PolicyClient& client, PolicyValue id)
{
    FixedText<char16_t, N> text{};
    uint32_t dwSize = sizeof text;
    client->GetValue(id, text.units, &dwSize);
    return std::u16string(text.View());
}

void FetchPasswordBytes(const PolicyClient& client, TesvSettings& tesv)
{
    uint8_t bytes[sizeof tesv.abPassword] = {};
    uint32_t dwSize = sizeof bytes;
    client->GetValue(PolicyValue::PasswordBytes, bytes, &dwSize);
    std::fill_n(tesv.abPassword, sizeof bytes, 0);
    std::copy_n(bytes, std::min<size_t>(dwSize, sizeof bytes), tesv.abPassword);
}

bool ShowPolicyDialog(const PolicyClient& client, const JobRecords& job, const std::u16string& registryPath,
                      const std::u16string& password)
{
    const platform::WindowHandle hOwner = platform::System::Get().DesktopWindow();
    const std::u16string userId(job.module.wszTesvUserId.View());
    const std::u16string userInfo(job.module.wszTesvUserInfo.View());
    const uint8_t bOption = job.module.bPolicyDialogOption;
    if (job.module.dwPolicyDialogForm)
        return client->ShowDialogEx(hOwner, userId.c_str(), userInfo.c_str(), registryPath.c_str(), bOption, 0, 0);
    return client->ShowDialog(hOwner, userId.c_str(), userInfo.c_str(), job.main.Tesv.wszUsernameTesv.units,
                              password.c_str(), registryPath.c_str(), bOption, 0, 0);
}

void ApplyColorPolicy(const PolicyClient& client, const JobRecords& job)
{
    constexpr uint32_t ColorPolicy = 2;
    constexpr uint32_t MonochromeOnly = 1;

    uint32_t dwPolicy = 0;
    client->GetResult(ColorPolicy, &dwPolicy, 0);
    const bool bForceMono = dwPolicy == MonochromeOnly || !job.model.Has(ModelCap::ColorDevice);
    job.main.Tesv.bForceMono = bForceMono;
    DebugTrace("pdMain->Tesv.bForceMono: %d\n", bForceMono);
    job.settings.ApplyDevMode(job.settings.GetDevMode());
}

} // namespace

void CPdfPrinter::ApplyPrintManagement()
{
    const JobRecords job(m_pHost);
    if (job.module.UsesPrintManagement() && !(MayUseCachedLogin(job.settings) && GetCachedInfo(job)))
        RunPolicyManager(job);
}

bool CPdfPrinter::GetCachedInfo(const JobRecords& job)
{
    const ScopeTrace trace("CPdfPrinter::GetCachedInfo()");
    const Bytes stored = job.HasMain() ? ReadSharedValue(job.settings, "VazUvuviraCachedInfo") : Bytes();
    if (stored.empty())
        return false;
    TakeOver(StoredRecord<CachedLogin>(stored), job.main);
    job.settings.ReleaseCachedInfo();
    return true;
}

void CPdfPrinter::RunPolicyManager(const JobRecords& job)
{
    if (!job.HasMain())
        return;
    const PolicyClient client(job.settings);
    if (client.IsLibraryLoaded())
        DebugTrace("hQvPolicyMgr\n");
    if (!client)
        return;
    DebugTrace("pQvPolicyMgrDlg\n");

    const std::u16string registryPath = GetPolicyRegistryPath(job.settings);
    client->SetValue(PolicyValue::RegistryPath, registryPath.c_str());
    DebugTrace("wszRegPathTESV: %s\n", registryPath);
    const uint8_t bInteractive = 1;
    client->SetValue(PolicyValue::Interactive, &bInteractive);

    auto& userName = job.main.Tesv.wszUsernameTesv;
    userName.Assign(TextValue<UserNameUnits>(client, PolicyValue::UserName));
    DebugTrace("pdMain->Tesv.wszUsernameTesv: %s\n", userName.View());
    const std::u16string password = TextValue<PasswordUnits>(client, PolicyValue::RegistryPassword);
    FetchPasswordBytes(client, job.main.Tesv);

    if (ShowPolicyDialog(client, job, registryPath, password)) {
        ApplyColorPolicy(client, job);
        client->Close();
    }
}

// The host lends its port-name buffer for the printer's name. What it held stays where there is no better name.
std::u16string CPdfPrinter::GetPolicyRegistryPath(CApiSettings& settings)
{
    auto* pName = reinterpret_cast<FixedText<char16_t, MaxPath>*>(settings.GetPortNameW());
    const std::optional<PrinterNames> names = GetPrinterNames(settings);
    if (!pName || !names)
        return {};
    PutFriendlyName(settings, *names, *pName);
    return PolicyPath(settings, &CApiSettings::CopyWideString, PrintersPolicyKey(settings, pName->View()));
}

} // namespace dodezo
