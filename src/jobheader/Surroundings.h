#pragma once

#include "host/JobRecords.h"

#include <string_view>

// Where the module finds itself running.
namespace dodezo {

// Whether the path of the running program holds that lower-case name.
bool RunsIn(std::u16string_view program);

// A host with ANSI texts on the first release of its system.
bool IsEarlyAnsiHost(const JobRecords& job);

} // namespace dodezo
