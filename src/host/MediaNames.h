#pragma once

#include "host/JobRecords.h"

#include <optional>
#include <string_view>

// What the devices call paper sizes and media types, in PJL and in Dictaline comments. These are the names on which
// all of the driver's languages agree; one that names a code differently looks at its own exceptions first.

namespace dodezo {

// Nothing for a paper without a name: what stands in for it differs from language to language.
std::optional<std::string_view> PjlPaperName(uint16_t wPaperCode);

// "AUTO" for any job with special sheets, which draws on more than one medium.
std::string_view PjlMediaName(const JobRecords& job, uint32_t nMediaCode);

// "CUSTOM" for a paper without a name, and for the Japanese envelopes that only some models know.
std::string_view DictalinePaperName(const JobRecords& job, uint16_t wPaperCode);

std::string_view DictalineMediaName(const JobRecords& job, uint32_t nMediaCode);

} // namespace dodezo
