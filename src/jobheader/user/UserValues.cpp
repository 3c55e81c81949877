#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "host/Queries.h"
#include "jobheader/Surroundings.h"
#include "platform/Registry.h"
#include "platform/System.h"

namespace dodezo {
namespace {

using platform::Hive;
using platform::KeyAccess;
using platform::Registry;
using Key = std::unique_ptr<platform::RegistryKey>;

// The print bridge, splwow64, prints for 32-bit applications. It knows the printer by another name than the user
// interface does, which therefore leaves its own name for it in the registry.
constexpr char16_t BridgeNameValue[] = u"PrinterName";

constexpr std::u16string_view IsolationHost = u"printisolationhost.exe";

Key OpenUserKey(const std::u16string& path, KeyAccess access)
{
    return Registry::Get().Open(Hive::CurrentUser, path, access);
}

Key OpenUserKeyWithFallback(const std::u16string& path, KeyAccess access, std::string_view caller)
{
    if (Key pKey = OpenUserKey(path, access))
        return pKey;
    DebugTraceW(u"%s - wszModuleName: %s\n", caller, platform::System::Get().ProgramPath());
    if (!CPDLInit::IsSplwow64Process() && !RunsIn(IsolationHost))
        return nullptr;
    return Registry::Get().Open(Hive::ImpersonatedUser, path, access);
}

std::optional<std::u16string> BridgeName(const platform::RegistryKey& root,
                                         const std::optional<std::u16string>& remembered)
{
    if (remembered)
        return remembered;
    const std::optional<Bytes> value = root.Read(BridgeNameValue);
    if (!value || value->size() > MaxPath * sizeof(char16_t))
        return std::nullopt;
    return StoredWideText(*value);
}

// Looks under the printer's name, and then under its second name.
template <class OpenKey>
Bytes ReadPrinterValue(const char* pszName, CApiSettings& settings,
                       const std::optional<std::u16string>& rememberedBridgeName, OpenKey openKey)
{
    const Key pRoot = OpenUserKey(UserKey, KeyAccess::Read);
    if (!pRoot)
        return {};
    const auto readUnder = [&](std::u16string_view printer) {
        const Key pKey = openKey(PrinterKeyPath(settings, printer));
        return pKey ? pKey->Read(Widen(pszName)) : std::nullopt;
    };

    const std::u16string firstName(HostText(settings.GetPrinterNameW()));
    const std::u16string secondName(HostText(settings.GetPrinterNameAltW()));
    const auto bridgeName = CPDLInit::IsSplwow64Process() ? BridgeName(*pRoot, rememberedBridgeName) : std::nullopt;

    std::optional<Bytes> value = readUnder(bridgeName.value_or(firstName));
    if (!value && secondName != firstName)
        value = readUnder(secondName);
    return value.value_or(Bytes());
}

} // namespace

Bytes CPDLInit::GetJobAccountID(const char* pszName, CApiPDLHost* pHost) const
{
    return ReadPrinterValue(pszName, JobRecords(pHost).settings, m_job.bridgePrinterName, [](const auto& path) {
        return OpenUserKeyWithFallback(path, KeyAccess::Read, "CPDLInit::GetJobAccountID");
    });
}

Bytes CPDLInit::GetUserRegValue(const char* pszName, CApiPDLHost* pHost) const
{
    return ReadPrinterValue(pszName, JobRecords(pHost).settings, m_job.bridgePrinterName,
                            [](const auto& path) { return OpenUserKey(path, KeyAccess::Read); });
}

bool CPDLInit::DeleteUserReg(const char* pszName, CApiPDLHost* pHost) const
{
    constexpr std::string_view Caller = "CPDLInit::DeleteUserReg()";
    if (!pszName)
        return false;
    DebugTrace("Enter CPrinterData::DeleteUserReg\n");

    const Key pRoot = OpenUserKeyWithFallback(UserKey, KeyAccess::Read, Caller);
    const auto printer = pRoot ? BridgeName(*pRoot, m_job.bridgePrinterName) : std::nullopt;
    if (!printer)
        return false;

    const std::u16string path = PrinterKeyPath(JobRecords(pHost).settings, *printer);
    const Key pKey = OpenUserKeyWithFallback(path, KeyAccess::Full, Caller);
    const bool bDeleted = pKey && pKey->Delete(Widen(pszName));
    DebugTrace("Out CPrinterData::DeleteUserReg\n");
    return bDeleted;
}

bool CPDLInit::DeleteUserRegValue(const std::u16string& keyPath, const std::u16string& name)
{
    const Key pKey = OpenUserKey(keyPath, KeyAccess::Create);
    return pKey && pKey->Delete(name);
}

void CPDLInit::DiscardUserValue(const char* pszName, CApiPDLHost* pHost) const
{
    if (!DeleteUserReg(pszName, pHost))
        JobRecords(pHost).settings.DeleteUserValue(pszName);
}

void CPDLInit::DiscardBridgePrinterName()
{
    if (const Key pRoot = OpenUserKey(UserKey, KeyAccess::Read))
        m_job.bridgePrinterName = BridgeName(*pRoot, m_job.bridgePrinterName);
    DeleteUserRegValue(UserKey, BridgeNameValue);
}

} // namespace dodezo
