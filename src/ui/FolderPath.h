#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The rules for the default folder of automatically saved files.

namespace dodezo {

enum class FolderVerdict {
    Valid,
    Missing,     // none was given
    Unreachable, // its drive or share
    Invalid,
};

// Tidies a path as it was typed: single backslashes without spaces before them, one after the drive, one at the end.
std::u16string NormalizeFolder(std::u16string_view typed);

std::u16string WithClosingBackslash(std::u16string folder);

// The longest head of the path that takes at most that many bytes in the code page.
std::u16string_view CutFolder(std::u16string_view folder, size_t nMostBytes, uint32_t nCodePage);

// A folder that does not exist yet is created.
FolderVerdict ValidateFolder(const std::u16string& folder);

} // namespace dodezo
