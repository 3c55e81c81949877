#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <string>

// A font's "name" table.

namespace dodezo {

inline constexpr size_t LongestFontName = 79;

enum class NameId : uint16_t {
    Family = 1,
    Style = 2,
    PostScript = 6,
};

// The name with one byte for each character; empty when the font has none. The Windows record in US English is
// preferred.
std::string ReadFontName(ByteView table, NameId id);

// A table of just the Windows records in US English, from the family to the PostScript name.
Bytes ReduceNameTable(ByteView table);

} // namespace dodezo
