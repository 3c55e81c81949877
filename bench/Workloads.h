#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

// The jobs that are measured, in printhost's format. Each is the same on every run, and puts its bitmaps into the
// folder.

namespace bench {

using Workload = nlohmann::json(const std::filesystem::path& folder, int nCount);

// Of so many pages.
Workload Prose;      // 55 lines
Workload Statements; // 3 lines
Workload Japanese;   // 55 lines, out of 6,000 different glyphs
Workload Drawings;   // 10,000 paths, a fifth of them clipped
Workload Photos;     // 8.7 megapixels of 24 bits
Workload Scans;      // A4 at 600 dpi, of 1 bit

// One page with so many of a thing, all different.
Workload Glyphs;
Workload Fonts;
Workload Images;
Workload Patterns;

} // namespace bench
