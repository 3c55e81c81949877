#pragma once

#include "base/Bytes.h"
#include "host/Graphics.h"

namespace dodezo {

class CPdfPrinter;

// Adds a glyph in the native TrueType form to the printer's path. The first malformed record ends it.
void AppendGlyphOutline(CPdfPrinter& printer, ByteView outline, Point origin);

} // namespace dodezo
