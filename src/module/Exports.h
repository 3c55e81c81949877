#pragma once

#include "host/ModuleManager.h"

// All that the library shows of itself. win32/Exports.def and posix/Exports.map hold the linker to these four.

extern "C" {

// Windows calls it when the library is loaded and unloaded; on Linux, posix/Loading.cpp does.
dodezo::DllMainExport DllMain;

// A new object of the named class, which the caller owns, or null.
dodezo::GetClassExport GetClass;

dodezo::InstallModuleExport InstallModule;
dodezo::RunQVModuleCmdExport RunQVModuleCmd;
}

namespace dodezo {

// The reasons for which DllMain is called, as far as they matter here.
inline constexpr uint32_t ProcessDetach = 0;
inline constexpr uint32_t ProcessAttach = 1;

} // namespace dodezo
