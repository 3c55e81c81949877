#include "module/Exports.h"

#include "base/Text.h"
#include "host/Boundary.h"
#include "module/Registration.h"
#include "pdl/CDodEzo.h"
#include "pdl/CDodEzoControlSet.h"
#include "platform/System.h"
#include "ui/DODEzoDLG.h"

#include <cstdarg>

using namespace dodezo;

namespace {

platform::ModuleHandle g_hModule = nullptr;

// The host uses the pointer as one to the interface, wherever that lies in the object.
template <class Interface, class Class>
void* Create()
{
    return static_cast<Interface*>(new Class());
}

constexpr struct {
    std::string_view name;
    void* (*create)();
} Classes[] = {
    {PdlClassName, Create<CApiPDL, CDodEzo>},
    {ControlSetClassName, Create<CApiCtrlSetCollection, CDodEzoControlSet>},
    {"PDLDLG", Create<CApiDialog, DODEzoDLG>},
};

void* CreateByName(std::string_view className)
{
    for (const auto& [name, create] : Classes) {
        if (EqualsIgnoringCase(Widen(className), Widen(name)))
            return create();
    }
    return nullptr;
}

void ShowVersionMismatch(uint32_t dwHostVersion)
{
    const auto shown = [](uint32_t dwVersion) { return static_cast<float>(dwVersion) / 100; };
    platform::System::Get().ShowError(
        Format("Driver Version:\t%.2f\nModule Version:\t%.2f", shown(dwHostVersion), shown(ModuleInterfaceVersion)),
        "Driver version mismatch!");
}

template <class Command>
uint32_t RunCommand(CApiModuleManager* pManager, Command command)
{
    if (!pManager)
        return ModuleResult::BadArgument;
    return CatchAll(ModuleResult::Refused, [&] { return command(*pManager); });
}

uint32_t RunQuery(CApiModuleManager* pManager, ModuleQueryRecord* pRecord)
{
    if (!pRecord)
        return ModuleResult::BadArgument;
    return RunCommand(pManager,
                      [&](CApiModuleManager& manager) { return QueryModuleEntry(manager, g_hModule, *pRecord); });
}

} // namespace

int32_t DllMain(platform::ModuleHandle hModule, uint32_t dwReason, void* pReserved)
{
    if (dwReason == ProcessAttach) {
        g_hModule = hModule;
        DebugTrace("WtDodEzo DllMain(): ************** DLL_PROCESS_ATTACH--%s\n", pReserved ? "static" : "dynamic");
    } else if (dwReason == ProcessDetach) {
        DebugTrace("WtDodEzo DllMain(): **************** DLL_PROCESS_DETACH--%s\n",
                   pReserved ? "Process termination" : "FreeLibrary");
    }
    return 1;
}

void* GetClass(const char* pszClassName, uint32_t dwInterfaceVersion)
{
    try {
        if (dwInterfaceVersion == ModuleInterfaceVersion)
            return pszClassName ? CreateByName(pszClassName) : nullptr;
        ShowVersionMismatch(dwInterfaceVersion);
    } catch (...) {
        // Unlike a trace line, this is written whatever the trace switch says.
        platform::System::Get().WriteDebugOutput("DodEZO.dll Caught any exception!");
    }
    return nullptr;
}

uint32_t InstallModule(CApiModuleManager* pManager, uint32_t /*dwArgument*/)
{
    return RunCommand(pManager, [](CApiModuleManager& manager) { return StoreModuleEntry(manager, g_hModule); });
}

uint32_t RunQVModuleCmd(uint32_t dwCommand, CApiModuleManager* pManager, uint32_t dwArgument, ...)
{
    switch (dwCommand) {
    case ModuleCommand::Install:
        return InstallModule(pManager, dwArgument);
    case ModuleCommand::Uninstall:
        return RunCommand(pManager, UninstallModule);
    case ModuleCommand::Query: {
        std::va_list arguments;
        va_start(arguments, dwArgument);
        auto* pRecord = va_arg(arguments, ModuleQueryRecord*);
        va_end(arguments);
        return RunQuery(pManager, pRecord);
    }
    default:
        return ModuleResult::NotSupported;
    }
}
