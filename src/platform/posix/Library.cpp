/*
 * Loads libraries through the dynamic linker, by absolute path only; system libraries asked for by
 * name are never found.
 */
#include "platform/Library.h"

#include "platform/posix/Paths.h"

#include <dlfcn.h>

namespace dodezo::platform {

ModuleHandle Loader::Load(const std::u16string& path)
{
    const std::string native = NativePath(path);
    // dlopen would search the library folders for a name without a slash.
    if (!native.starts_with('/'))
        return nullptr;
    return static_cast<ModuleHandle>(dlopen(native.c_str(), RTLD_NOW | RTLD_LOCAL));
}

ModuleHandle Loader::LoadSystem(const std::u16string& /*name*/)
{
    return nullptr;
}

void* Loader::Find(ModuleHandle hModule, const char* pszName)
{
    return dlsym(hModule, pszName);
}

void Loader::Unload(ModuleHandle hModule)
{
    dlclose(hModule);
}

} // namespace dodezo::platform
