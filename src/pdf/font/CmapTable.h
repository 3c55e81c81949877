#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <map>
#include <set>

// A font's "cmap" table.

namespace dodezo {

// A table of just the Windows subtables. A font that has none gets one that maps nothing, because a table without
// subtables is not valid.
Bytes ReduceCmapTable(ByteView table);

// The characters of those glyphs that the font's map of all of Unicode knows (format 12, or else format 13). Of
// several characters of one glyph, the lowest outside the private-use areas, or else the lowest.
std::map<uint16_t, char32_t> FindCharacters(ByteView table, const std::set<uint16_t>& glyphs);

} // namespace dodezo
