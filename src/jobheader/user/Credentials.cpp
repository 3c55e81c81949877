#include "jobheader/user/Credentials.h"

#include "base/DriverSettings.h"
#include "host/Queries.h"
#include "jobheader/CPDLInit.h"
#include "jobheader/Surroundings.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/CCodeScrambler.h"

namespace dodezo {
namespace {

constexpr char AccountValue[] = "QvJobAccountClient";
constexpr char LoginNameValue[] = "QvUserLoginIDClient";
constexpr char LoginPasswordValue[] = "QvUserLoginPassClient";

constexpr size_t MostAccountBytes = 15;
constexpr size_t ShortCodeLength = 4;
constexpr size_t LongCodeLength = 32;

// Otherwise the host keeps the user's values.
bool UsesRegistry(CApiSettings& settings)
{
    return settings.IsSharedValueStore() || settings.IsUserValueStoreDisabled();
}

bool IsInSandboxedBrowser(HostFallback fallback)
{
    return fallback == HostFallback::InBrowser && RunsIn(u"iexplore.exe") && CPDLInit::IsWindows8OrLater();
}

std::optional<std::string_view> SettingsLoginName(const JobRecords& job)
{
    if (job.model.wExtendedLoginName != 0)
        return job.module.szExtendedLoginName.View();
    if (job.model.wLoginForm == ShortLoginForm)
        return job.module.szShortLoginName.View();
    if (job.model.wLoginForm == LongLoginForm)
        return job.module.szLongLoginName.View();
    return std::nullopt;
}

std::optional<std::string_view> SettingsLoginPassword(const JobRecords& job)
{
    if (job.model.wLoginForm == ShortLoginForm)
        return job.module.szShortLoginPassword.View();
    if (job.model.wLoginForm == LongLoginForm)
        return job.module.szLongLoginPassword.View();
    return std::nullopt;
}

std::string TypedAccessCode(Bytes value, bool bLongCode)
{
    if (bLongCode)
        return UserText(value, LongCodeLength).value_or("");
    value.resize(ShortCodeLength);
    return CPDLInit::DigitValuesToText(value);
}

} // namespace

std::optional<std::string> UserText(ByteView value, size_t nMostBytes)
{
    if (value.empty())
        return std::nullopt;
    return std::string(CutTypedText(StoredText(value), nMostBytes));
}

std::string DefaultAccessCode()
{
    return ReadDriverSettingText(u"DefaultAccessCode", "5813").substr(0, ShortCodeLength);
}

bool CPDLInit::IsJobAccountClientUsed(CApiPDLHost* pHost) const
{
    return JobRecords(pHost).module.dwJobFlags.bJobAccounting &&
           !GetJobAccountID("QvUseJobAccountClient", pHost).empty();
}

bool CPDLInit::IsUserLoginClientUsed(CApiPDLHost* pHost) const
{
    const JobRecords job(pHost);
    return job.module.bUserLogin && !job.module.dwJobFlags.bJobAccounting &&
           !GetUserRegValue("QvUseUserLoginClient", pHost).empty();
}

bool CPDLInit::HasAccountId(const JobRecords& job) const
{
    return job.module.dwJobFlags.bJobAccounting &&
           (!job.module.szAccountId.IsEmpty() || IsJobAccountClientUsed(&job.host));
}

std::string CPDLInit::TakeAccountId(const JobRecords& job, HostFallback fallback)
{
    Bytes value;
    bool bAskHost = true;
    if (UsesRegistry(job.settings)) {
        value = GetJobAccountID(AccountValue, &job.host);
        bAskHost = value.empty() && IsInSandboxedBrowser(fallback) && !IsJobAccountClientUsed(&job.host);
        DiscardBridgePrinterName();
    }
    if (bAskHost && job.module.bJobAccountFromUser)
        value = ReadUserValue(job.settings, AccountValue);
    return UserText(value, MostAccountBytes).value_or(std::string(job.module.szAccountId.View()));
}

Bytes CPDLInit::ReadLoginValue(const JobRecords& job, const char* pszName, HostFallback fallback) const
{
    if (UsesRegistry(job.settings)) {
        Bytes value = GetUserRegValue(pszName, &job.host);
        if (!value.empty() || !IsInSandboxedBrowser(fallback) || IsUserLoginClientUsed(&job.host))
            return value;
    }
    return ReadUserValue(job.settings, pszName);
}

std::string CPDLInit::ReadLoginName(const JobRecords& job, HostFallback fallback) const
{
    const std::optional<std::string_view> ofSettings = SettingsLoginName(job);
    if (!ofSettings)
        return {};

    // A login that is taken from the settings gives way to a name in the registry, but not to the host's.
    const bool bMayFallBack = job.model.wExtendedLoginName != 0 && !job.module.TakesLoginFromSettings();
    Bytes value;
    if (UsesRegistry(job.settings) || !job.module.TakesLoginFromSettings())
        value = ReadLoginValue(job, LoginNameValue, bMayFallBack ? fallback : HostFallback::Never);
    return UserText(value, MostLoginNameBytes).value_or(std::string(*ofSettings));
}

std::string CPDLInit::ReadLoginPassword(const JobRecords& job, HostFallback fallback, size_t nStoredBytes) const
{
    const std::optional<std::string_view> ofSettings = SettingsLoginPassword(job);
    if (!ofSettings)
        return {};

    const bool bMayFallBack = job.model.wLoginForm == LongLoginForm;
    const Bytes value = ReadLoginValue(job, LoginPasswordValue, bMayFallBack ? fallback : HostFallback::Never);

    if (!value.empty() && !job.module.TakesLoginFromSettings())
        return CCodeScrambler::TextOf(value, nStoredBytes);
    return UserText(value, MostPasswordBytes).value_or(std::string(*ofSettings));
}

std::string CPDLInit::TakeAccessCode(const JobRecords& job, StorageMode mode)
{
    const bool bPrivate = mode == StorageMode::Private;
    const bool bTypedFirst = bPrivate ? job.main.wTypedPrivateCode.bOn : job.main.wTypedStorageCode.bOn;
    const bool bLongCode = job.model.Has(ModelCap::LongAccessCodes);

    if (bTypedFirst) {
        const char* pszTyped = bPrivate ? "QvPrivatePrintAccessCode" : "QvJobStorageAccessCode";
        if (const Bytes typed = GetJobAccountID(pszTyped, &job.host); !typed.empty()) {
            DiscardUserValue(pszTyped, &job.host);
            return TypedAccessCode(typed, bLongCode);
        }
    }
    if (const Bytes stored = GetJobAccountID(bPrivate ? "JobPPId" : "JobJStorageId", &job.host); !stored.empty())
        return CCodeScrambler::TextOf(stored, (bLongCode ? LongCodeLength : ShortCodeLength) + 1);
    return bPrivate || bTypedFirst ? DefaultAccessCode() : std::string();
}

} // namespace dodezo
