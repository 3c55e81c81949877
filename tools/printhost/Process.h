#pragma once

#include "platform/File.h"

#include <string>
#include <vector>

namespace printhost {

// The arguments after the program's name, in UTF-8.
std::vector<std::string> ProgramArguments(int argc, char** argv);

// From here on, a closed pipe or a file-size limit makes a write fail in place of ending the process.
void SurviveFailedWrites();

// Both take bytes as they are, without any translation of line ends.
dodezo::platform::FileSystem::Handle StandardOutput();
dodezo::platform::FileSystem::Handle StandardError();

} // namespace printhost
