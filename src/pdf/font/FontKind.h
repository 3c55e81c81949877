#pragma once

namespace dodezo {

// The kind of program that can be embedded for a font.
enum class FontKind {
    NoProgram,
    TrueType,
    Cff, // OpenType with a "CFF " table
};

} // namespace dodezo
