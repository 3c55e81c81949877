#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <span>

// A font's "CFF " table, in the Compact Font Format.

namespace dodezo {

// 0 for data that is no such table.
uint16_t CountCffGlyphs(ByteView table);

// We show glyphs by their ids, but readers differ on whether a code of a CID-keyed font is a glyph id or is to be
// looked up in the charset. This renumbers the CIDs so that both agree. The table keeps its size and all its offsets,
// and one that is not CID-keyed stays as it is.
void MakeCidsEqualGlyphIds(std::span<uint8_t> table);

} // namespace dodezo
