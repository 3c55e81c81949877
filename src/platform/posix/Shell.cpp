#include "platform/Shell.h"

#include "platform/posix/Paths.h"

#include <dirent.h>
#include <filesystem>

namespace dodezo::platform {

bool Shell::CanListFolder(const std::u16string& path)
{
    DIR* pFolder = opendir(NativePath(path).c_str());
    return pFolder && closedir(pFolder) == 0;
}

bool Shell::CreateFolder(const std::u16string& path)
{
    std::error_code error;
    return std::filesystem::create_directories(NativePath(path), error);
}

std::optional<std::u16string> Shell::BrowseForFolder(WindowHandle, const std::u16string&)
{
    return std::nullopt;
}

std::optional<std::string> Shell::BrowseForFolderAnsi(WindowHandle, const std::string&)
{
    return std::nullopt;
}

void Shell::ShowWarning(WindowHandle, const std::u16string&, const std::u16string&) {}

void Shell::ShowPopupHelp(WindowHandle, const std::u16string&, HelpRequest, std::span<const HelpTopic>) {}

bool Shell::StartProgram(const std::u16string&, const std::u16string&)
{
    return false;
}

} // namespace dodezo::platform
