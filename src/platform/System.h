#pragma once

#include "platform/Handles.h"
#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dodezo::platform {

struct SystemVersion {
    uint32_t nMajor = 0;
    uint32_t nMinor = 0;
    bool bNtFamily = false;

    [[nodiscard]] bool IsAtLeast(uint32_t major, uint32_t minor = 0) const
    {
        return nMajor > major || (nMajor == major && nMinor >= minor);
    }
};

enum class AccountNameForm {
    SamCompatible, // DOMAIN\user
    DnsDomain,     // domain.example\user
};

// The answer to a query for the account name: the name in the ANSI code page, or the system's error code.
struct AccountName {
    static constexpr uint32_t NoneMapped = 1332; // a local account has no name of the form asked for

    std::string text;
    uint32_t dwError = 0;
};

// The machine, the process and the user that the module runs for.
class System : public Service<System> {
public:
    // All zero when the system does not tell. Linux answers as a current Windows does.
    virtual SystemVersion Version();
    virtual uint32_t AnsiCodePage();

    virtual std::optional<std::u16string> UserName();
    virtual AccountName QualifiedUserName(AccountNameForm form);

    // Paths are empty when the system does not tell; folders have no separator at their end.
    virtual std::u16string ModulePath(ModuleHandle hModule);
    virtual std::u16string ProgramPath();
    virtual std::u16string SystemFolder();
    virtual std::u16string WindowsFolder();

    virtual WindowHandle DesktopWindow();
    virtual void ShowError(const std::string& text, const std::string& title);

    virtual void WriteDebugOutput(const char* pszText);
    virtual void WriteDebugOutput(const char16_t* pszText);

    // The code of the calling thread's last failed system call, for trace lines.
    virtual uint32_t LastError();
};

} // namespace dodezo::platform
