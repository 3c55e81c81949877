#include "platform/System.h"

#include "platform/CodePage.h"
#include "platform/posix/Paths.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dlfcn.h>
#include <link.h>
#include <pwd.h>
#include <unistd.h>

namespace dodezo::platform {

SystemVersion System::Version()
{
    return {10, 0, true};
}

uint32_t System::AnsiCodePage()
{
    return 1252;
}

std::optional<std::u16string> System::UserName()
{
    passwd entry{};
    passwd* pFound = nullptr;
    char buffer[4096];
    if (getpwuid_r(geteuid(), &entry, buffer, sizeof buffer, &pFound) != 0 || !pFound)
        return std::nullopt;
    return WidePath(entry.pw_name);
}

// Every account is a local one, so the machine's name stands for the domain.
AccountName System::QualifiedUserName(AccountNameForm form)
{
    const std::optional<std::u16string> user = UserName();
    char szMachine[HOST_NAME_MAX + 1] = {};
    if (form == AccountNameForm::DnsDomain || !user || gethostname(szMachine, HOST_NAME_MAX) != 0)
        return {"", AccountName::NoneMapped};
    return {szMachine + ('\\' + Encode(*user, AnsiCodePage()).value_or("")), 0};
}

std::u16string System::ModulePath(ModuleHandle hModule)
{
    if (!hModule)
        return System::ProgramPath();
    link_map* pModule = nullptr;
    return dlinfo(hModule, RTLD_DI_LINKMAP, &pModule) == 0 ? WidePath(pModule->l_name) : u"";
}

std::u16string System::ProgramPath()
{
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
    return length > 0 ? WidePath({path, static_cast<size_t>(length)}) : u"";
}

std::u16string System::SystemFolder()
{
    return WindowsFolder() + u"/system32";
}

std::u16string System::WindowsFolder()
{
    return WidePath(RootFolder());
}

WindowHandle System::DesktopWindow()
{
    return nullptr;
}

void System::ShowError(const std::string& text, const std::string& title)
{
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
}

void System::WriteDebugOutput(const char* pszText)
{
    std::fputs(pszText, stderr);
}

void System::WriteDebugOutput(const char16_t* pszText)
{
    constexpr uint32_t Utf8 = 65001;
    std::fputs(Encode(pszText, Utf8).value_or("").c_str(), stderr);
}

uint32_t System::LastError()
{
    return static_cast<uint32_t>(errno);
}

} // namespace dodezo::platform
