#pragma once

#include "host/JobRecords.h"

#include <string>

namespace dodezo::dictaline {

// Each of these is empty for a job that does not want the command, or cannot have it.
std::string JogCommand(const JobRecords& job);
std::string StapleCommand(const JobRecords& job);
std::string PunchCommand(const JobRecords& job);

// The device imposes a booklet itself only where it has room for the whole job.
bool DeviceMakesBooklet(const JobRecords& job);

} // namespace dodezo::dictaline
