#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace dodezo {

inline constexpr size_t MostLoginNameBytes = 321;
inline constexpr size_t StoredPasswordSize = 130;
inline constexpr size_t MostPasswordBytes = StoredPasswordSize - 1;

// Values of MdBase::wLoginForm.
inline constexpr uint16_t ShortLoginForm = 0;
inline constexpr uint16_t LongLoginForm = 1;

// Whether the host's copy of a per-user value stands in for the registry's, which a sandboxed browser cannot read.
enum class HostFallback {
    Never,
    InBrowser,
};

// The text of a per-user value, cut to what its line can carry; nothing for a value that is not set.
std::optional<std::string> UserText(ByteView value, size_t nMostBytes);

// For a stored or private job that needs a code and has none.
std::string DefaultAccessCode();

} // namespace dodezo
