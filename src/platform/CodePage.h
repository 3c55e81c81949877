#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dodezo::platform {

// Conversions between UTF-16 and a Windows code page. What cannot be converted is substituted as Windows does it: a
// question mark for a character that the code page lacks, U+FFFD for a lone surrogate or broken UTF-8. Only a code
// page that the system does not know gives nothing.
std::optional<std::string> Encode(std::u16string_view text, uint32_t nCodePage);
std::optional<std::u16string> Decode(std::string_view text, uint32_t nCodePage);

// Whether the byte starts a two-byte character of an East Asian code page.
constexpr bool IsLeadByte(char ch, uint32_t nCodePage)
{
    const auto byte = static_cast<uint8_t>(ch);
    switch (nCodePage) {
    case 932:
        return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
    case 936:
    case 949:
    case 950:
        return byte >= 0x81 && byte <= 0xFE;
    case 1361:
        return (byte >= 0x84 && byte <= 0xD3) || (byte >= 0xD8 && byte <= 0xDE) || (byte >= 0xE0 && byte <= 0xF9);
    default:
        return false;
    }
}

} // namespace dodezo::platform
