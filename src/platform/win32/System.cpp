#include "platform/System.h"

#include "platform/win32/Win32.h"

#define SECURITY_WIN32
#include <lmcons.h>
#include <security.h>

namespace dodezo::platform {

SystemVersion System::Version()
{
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version))
        return {};
    return {static_cast<uint32_t>(version.dwMajorVersion), static_cast<uint32_t>(version.dwMinorVersion),
            version.dwPlatformId == VER_PLATFORM_WIN32_NT};
}

uint32_t System::AnsiCodePage()
{
    return GetACP();
}

std::optional<std::u16string> System::UserName()
{
    std::u16string name(UNLEN + 1, u'\0');
    auto size = static_cast<DWORD>(name.size());
    if (!GetUserNameW(NativeBuffer(name), &size))
        return std::nullopt;
    return name.c_str();
}

AccountName System::QualifiedUserName(AccountNameForm form)
{
    const EXTENDED_NAME_FORMAT format = form == AccountNameForm::DnsDomain ? NameDnsDomain : NameSamCompatible;
    ULONG size = MAX_PATH;
    std::string name;
    const auto ask = [&] {
        name.assign(size, '\0');
        return GetUserNameExA(format, name.data(), &size);
    };
    if (ask() || (GetLastError() == ERROR_MORE_DATA && ask()))
        return {name.c_str(), 0};
    return {"", LastError()};
}

std::u16string System::ModulePath(ModuleHandle hModule)
{
    return QueryText([hModule](wchar_t* pBuffer, DWORD size) {
        return GetModuleFileNameW(reinterpret_cast<HMODULE>(hModule), pBuffer, size);
    });
}

std::u16string System::ProgramPath()
{
    return ModulePath(nullptr);
}

std::u16string System::SystemFolder()
{
    return QueryText(GetSystemDirectoryW);
}

std::u16string System::WindowsFolder()
{
    // On a terminal server, GetWindowsDirectory would name a folder that the user can write to.
    return QueryText(GetSystemWindowsDirectoryW);
}

WindowHandle System::DesktopWindow()
{
    return reinterpret_cast<WindowHandle>(GetDesktopWindow());
}

void System::ShowError(const std::string& text, const std::string& title)
{
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_ICONHAND);
}

void System::WriteDebugOutput(const char* pszText)
{
    OutputDebugStringA(pszText);
}

void System::WriteDebugOutput(const char16_t* pszText)
{
    OutputDebugStringW(Native(pszText));
}

uint32_t System::LastError()
{
    return GetLastError();
}

} // namespace dodezo::platform
