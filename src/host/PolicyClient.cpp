#include "host/PolicyClient.h"

#include "host/ModuleManager.h"
#include "host/Queries.h"
#include "platform/Registry.h"

namespace dodezo {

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

std::u16string PolicyPath(std::u16string_view root, std::u16string_view keyPath)
{
    return std::u16string(root).append(keyPath).append(u"\\PolicyManager");
}

} // namespace dodezo
