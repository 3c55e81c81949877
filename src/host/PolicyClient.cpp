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

PolicyKey MakePolicyKey(CApiSettings& settings, std::u16string_view printerName)
{
    using namespace platform;
    std::u16string key = PrinterKeyPath(settings, printerName);
    const bool bCreated = Registry::Get().Open(Hive::CurrentUser, key, KeyAccess::Create) != nullptr;

    const std::u16string_view secondName = HostText(settings.GetPrinterNameAltW());
    if (!bCreated && secondName != HostText(settings.GetPrinterNameW()))
        key = PrinterKeyPath(settings, secondName);
    FixedText<char16_t, MaxPath> root{};
    settings.PrependRootW(root.units, u"HKEY_CURRENT_USER\\");
    return {std::u16string(root.View()) + key + u"\\PolicyManager", bCreated};
}

} // namespace dodezo
