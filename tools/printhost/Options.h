#pragma once

#include "host/Language.h"

#include <optional>
#include <string>
#include <vector>

namespace printhost {

// The command line. File names are in UTF-8, and empty when they were not given.
struct Options {
    std::string jobFile;
    std::string saveFile;
    std::string printFile;
    std::string moduleFile;
    bool bDialog = false;
    uint16_t wLanguage = dodezo::UnitedStatesEnglish;
};

// Nothing when only the help text was asked for, and has been shown. Bad usage is a FatalError.
std::optional<Options> ParseOptions(std::vector<std::string> arguments);

} // namespace printhost
