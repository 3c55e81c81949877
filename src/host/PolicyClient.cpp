#include "host/PolicyClient.h"

#include "host/ModuleManager.h"
#include "host/Queries.h"
#include "platform/Registry.h"

namespace dodezo {
namespace {

// The root as the client's path names it.
constexpr char16_t PolicyRoot[] = u"HKEY_CURRENT_USER\\";

} // namespace

PolicyClient::PolicyClient(CApiSettings& settings)
{
    CApiModuleManager* pManager = settings.GetModuleManager();
    if (!pManager)
        return;

    FixedText<char16_t, MaxPath> buffer{};
    pManager->FormatModuleFileNameW(u"ZRPC60_%s.dll", buffer.units, MaxPath);
    const std::u16string fileName(buffer.View());

    m_library = platform::Library::Load(std::u16string(HostText(settings.GetDriverDirectoryW())) + fileName);
    if (auto* pGetClass = m_library.Find<PolicyClientFactory>("GetClass"))
        m_pObject.reset(pGetClass(fileName.c_str()));
}

PolicyKey CreatePolicyKey(CApiSettings& settings, std::u16string_view printerName,
                          const KeyNameConversions& conversions)
{
    using namespace platform;
    PolicyKey key = {PrinterKeyPath(settings, printerName, conversions), false};
    key.bCreated = key.path && Registry::Get().Open(Hive::CurrentUser, *key.path, KeyAccess::Create) != nullptr;
    return key;
}

void TakeSecondPrinterName(CApiSettings& settings, std::u16string_view firstName, const KeyNameConversions& conversions,
                           PolicyKey& key)
{
    const std::u16string secondName(HostText(settings.GetPrinterNameAltW()));
    if (secondName != firstName)
        key.path = PrinterKeyPath(settings, secondName, conversions);
}

std::u16string PolicyPath(CApiSettings& settings, PutRoot putRoot, const PolicyKey& key)
{
    if (!key.path)
        return {};
    FixedText<char16_t, MaxPath> root{};
    (settings.*putRoot)(root.units, PolicyRoot);
    return std::u16string(root.View()).append(*key.path).append(u"\\PolicyManager");
}

} // namespace dodezo
