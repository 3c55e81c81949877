#pragma once

#include "printhost/job/Calls.h"
#include "printhost/job/JobSettings.h"
#include "printhost/job/Resources.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace printhost {

struct Page {
    Sheet sheet;
    uint32_t nRepeats;
    std::vector<Call> calls;
};

// A job file, checked from end to end and turned into the host's records. Any fault in it is a BadFile.
struct Job {
    Job(const std::filesystem::path& file, const Delivery& delivery);

    std::optional<std::u16string> title;
    JobSettings settings;
    Resources resources;
    std::vector<Page> pages; // their calls point into the resources
};

} // namespace printhost
