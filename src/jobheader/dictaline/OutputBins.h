#pragma once

#include "host/JobRecords.h"

#include <string>

namespace dodezo::dictaline {

// The commands that send the job to its finisher's bin, followed by the finishing that the bin offers. Empty without a
// finisher.
std::string OutputBinCommands(const JobRecords& job);

} // namespace dodezo::dictaline
