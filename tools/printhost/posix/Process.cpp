#include "printhost/Process.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace printhost {

using dodezo::platform::FileSystem;

std::vector<std::string> ProgramArguments(int argc, char** argv)
{
    return {argv + std::min(argc, 1), argv + argc};
}

void SurviveFailedWrites()
{
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

// If it is closed, its number would go to the next file that the module opens.
FileSystem::Handle StandardOutput()
{
    return fcntl(STDOUT_FILENO, F_GETFD) < 0 ? FileSystem::NoHandle : STDOUT_FILENO;
}

FileSystem::Handle StandardError()
{
    return STDERR_FILENO;
}

} // namespace printhost
