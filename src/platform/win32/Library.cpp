#include "platform/Library.h"

#include "platform/System.h"
#include "platform/win32/Win32.h"

#include <algorithm>

namespace dodezo::platform {

ModuleHandle Loader::Load(const std::u16string& path)
{
    std::u16string native = path;
    std::replace(native.begin(), native.end(), u'/', u'\\');
    const bool bAbsolute = native.starts_with(uR"(\\)") || (native.size() > 2 && native.compare(1, 2, u":\\") == 0);
    if (!bAbsolute)
        return nullptr;
    return reinterpret_cast<ModuleHandle>(LoadLibraryExW(Native(native), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

ModuleHandle Loader::LoadSystem(const std::u16string& name)
{
    return Load(System::Get().SystemFolder() + u'\\' + name);
}

void* Loader::Find(ModuleHandle hModule, const char* pszName)
{
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(hModule), pszName));
}

void Loader::Unload(ModuleHandle hModule)
{
    FreeLibrary(reinterpret_cast<HMODULE>(hModule));
}

} // namespace dodezo::platform
