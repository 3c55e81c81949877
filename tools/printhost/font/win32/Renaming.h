#pragma once

#include "printhost/font/FontFile.h"

#include <string_view>

namespace printhost {

// The font as a file of one face, under another name. GDI selects fonts by name, and would take an installed font, or
// another of the job's, for one that has the same.
Bytes RenamedFont(const FontFile& file, std::u16string_view name);

} // namespace printhost
