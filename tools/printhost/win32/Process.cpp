#include "printhost/Process.h"

#include "base/Text.h"
#include "platform/win32/Win32.h"

#include <memory>
#include <shellapi.h>

namespace printhost {

using dodezo::platform::FileSystem;

// The arguments of main have been through the ANSI code page.
std::vector<std::string> ProgramArguments(int /*argc*/, char** /*argv*/)
{
    int nWords = 0;
    const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> words(CommandLineToArgvW(GetCommandLineW(), &nWords),
                                                                  LocalFree);
    std::vector<std::string> arguments;
    for (int i = 1; i < nWords; ++i)
        arguments.push_back(dodezo::ToUtf8(reinterpret_cast<const char16_t*>(words[i])));
    return arguments;
}

void SurviveFailedWrites() {}

FileSystem::Handle StandardOutput()
{
    return reinterpret_cast<FileSystem::Handle>(GetStdHandle(STD_OUTPUT_HANDLE));
}

FileSystem::Handle StandardError()
{
    return reinterpret_cast<FileSystem::Handle>(GetStdHandle(STD_ERROR_HANDLE));
}

} // namespace printhost
