#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>
#include <string_view>

namespace dodezo {

// What a deployment sets for the whole machine: the trace switch, and the keys and codes that the driver shares with
// its devices. They are values of this key under HKEY_LOCAL_MACHINE; the README lists them.
inline constexpr char16_t DriverKey[] = u"SOFTWARE\\Varanda\\QvDriver";

// A binary value (REG_BINARY), as it is stored.
std::optional<Bytes> ReadDriverSetting(const std::u16string& name);

// A text value (REG_SZ) of single-byte characters; the default stands in for one that is missing or empty.
std::string ReadDriverSettingText(const std::u16string& name, std::string_view defaultText);

// A number (REG_DWORD); nothing for data that is longer than one.
std::optional<uint32_t> StoredNumber(const std::optional<Bytes>& data);

} // namespace dodezo
