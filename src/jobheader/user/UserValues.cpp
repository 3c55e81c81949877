#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "host/Queries.h"
#include "jobheader/Surroundings.h"
#include "platform/Registry.h"
#include "platform/System.h"

#include <functional>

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

// The path of a printer's key as the user interface names it, through the host's bounded conversions: the same key
// for a name whichever of the printer's names it is, and whichever operation asks.
std::optional<std::u16string> BoundedPrinterKeyPath(CApiSettings& settings, std::u16string_view printerName)
{
    return PrinterKeyPath(settings, printerName, KeyNameConversions::Bounded(settings));
}

// How a reader opens the key of a printer; nothing where no key of the printer could be named.
using OpenKey = std::function<Key(const std::u16string& path)>;

Key OpenPrinterKey(const std::optional<std::u16string>& path, const OpenKey& open)
{
    return path ? open(*path) : nullptr;
}

// The printer's names as a reader takes them. The host's first name is asked for once, and in the print bridge only
// to tell the second one from it; the second is asked for each time its key is wanted.
class ReaderPrinterNames {
public:
    ReaderPrinterNames(CApiSettings& settings, const std::optional<std::u16string>& rememberedBridgeName)
        : m_settings(settings), m_rememberedBridgeName(rememberedBridgeName)
    {
    }

    // The print bridge takes the name that the user interface left for it in the driver's key.
    std::optional<std::u16string> FirstKeyPath(const platform::RegistryKey& driverKey)
    {
        const auto bridgeName =
            CPDLInit::IsSplwow64Process() ? BridgeName(driverKey, m_rememberedBridgeName) : std::nullopt;
        return BoundedPrinterKeyPath(m_settings, bridgeName ? *bridgeName : HostsFirstName());
    }

    // Nothing where the second name is the first, whose key has been tried.
    std::optional<std::u16string> SecondKeyPath()
    {
        const std::u16string secondName(HostText(m_settings.GetPrinterNameAltW()));
        return secondName != HostsFirstName() ? BoundedPrinterKeyPath(m_settings, secondName) : std::nullopt;
    }

private:
    const std::u16string& HostsFirstName()
    {
        if (!m_hostsFirstName)
            m_hostsFirstName.emplace(HostText(m_settings.GetPrinterNameW()));
        return *m_hostsFirstName;
    }

    CApiSettings& m_settings;
    const std::optional<std::u16string>& m_rememberedBridgeName;
    std::optional<std::u16string> m_hostsFirstName;
};

// Looks under the printer's name, and then under its second name: where the first names no key or its key cannot be
// opened, and where its key lacks the value. The value's name comes converted; where the second name's key is tried
// after a read that failed, the host converts it again.
Bytes ReadPrinterValue(const char* pszName, const std::u16string& wideName, CApiSettings& settings,
                       const std::optional<std::u16string>& rememberedBridgeName, const OpenKey& open)
{
    ReaderPrinterNames names(settings, rememberedBridgeName);
    Key pDriverKey = OpenUserKey(UserKey, KeyAccess::Read);
    if (!pDriverKey)
        return {};
    const std::optional<std::u16string> firstPath = names.FirstKeyPath(*pDriverKey);
    pDriverKey.reset();

    Key pKey = OpenPrinterKey(firstPath, open);
    if (!pKey && !(pKey = OpenPrinterKey(names.SecondKeyPath(), open)))
        return {};
    if (std::optional<Bytes> value = pKey->Read(wideName))
        return std::move(*value);

    pKey.reset();
    pKey = OpenPrinterKey(names.SecondKeyPath(), open);
    return pKey ? pKey->Read(ToWideString(settings, pszName)).value_or(Bytes()) : Bytes();
}

} // namespace

Bytes CPDLInit::GetJobAccountID(const char* pszName, CApiPDLHost* pHost) const
{
    const auto open = [](const std::u16string& path) {
        return OpenUserKeyWithFallback(path, KeyAccess::Read, "CPDLInit::GetJobAccountID");
    };
    return ReadPrinterValue(pszName, CopyString(pszName), JobRecords(pHost).settings, m_job.bridgePrinterName, open);
}

Bytes CPDLInit::GetUserRegValue(const char* pszName, CApiPDLHost* pHost) const
{
    const auto open = [](const std::u16string& path) { return OpenUserKey(path, KeyAccess::Read); };
    return ReadPrinterValue(pszName, CopyString(pszName), JobRecords(pHost).settings, m_job.bridgePrinterName, open);
}

bool CPDLInit::DeleteUserReg(const char* pszName, CApiPDLHost* pHost) const
{
    constexpr std::string_view Caller = "CPDLInit::DeleteUserReg()";
    if (!pszName)
        return false;
    DebugTrace("Enter CPrinterData::DeleteUserReg\n");

    Key pRoot = OpenUserKeyWithFallback(UserKey, KeyAccess::Read, Caller);
    const auto printer = pRoot ? BridgeName(*pRoot, m_job.bridgePrinterName) : std::nullopt;
    if (!printer)
        return false;

    const std::optional<std::u16string> path = BoundedPrinterKeyPath(JobRecords(pHost).settings, *printer);
    pRoot.reset();
    const Key pKey = path ? OpenUserKeyWithFallback(*path, KeyAccess::Full, Caller) : nullptr;
    const bool bDeleted = pKey && pKey->Delete(CopyString(pszName));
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
