#include "platform/Resources.h"

#include "platform/win32/Win32.h"

namespace dodezo::platform {

ModuleHandle Resources::FindModule(const std::u16string& path)
{
    return reinterpret_cast<ModuleHandle>(GetModuleHandleW(path.empty() ? nullptr : Native(path)));
}

std::span<const uint8_t> Resources::Find(ModuleHandle hModule, const char* pszType, uint16_t nId)
{
    const auto hNative = reinterpret_cast<HMODULE>(hModule);
    const HRSRC hResource = FindResourceA(hNative, MAKEINTRESOURCEA(nId), pszType);
    const HGLOBAL hData = hResource ? LoadResource(hNative, hResource) : nullptr;
    const void* pData = hData ? LockResource(hData) : nullptr;
    if (!pData)
        return {};
    return {static_cast<const uint8_t*>(pData), SizeofResource(hNative, hResource)};
}

} // namespace dodezo::platform
