#pragma once

#include "host/ModuleManager.h"

#include <string_view>

// The module's entry in the host's module table. Each of these gives a ModuleResult.

namespace dodezo {

// The names under which the entry tells the host to ask GetClass.
inline constexpr std::string_view PdlClassName = "CDodEzo";
inline constexpr std::string_view ControlSetClassName = "CDodEzoControlSet";

uint32_t StoreModuleEntry(CApiModuleManager& manager, platform::ModuleHandle hModule);
uint32_t UninstallModule(CApiModuleManager& manager);
uint32_t QueryModuleEntry(CApiModuleManager& manager, platform::ModuleHandle hModule, ModuleQueryRecord& record);

} // namespace dodezo
