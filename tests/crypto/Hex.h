/*
 * Converts between bytes and hexadecimal digits, so that tests can state keys and results as text.
 */
#pragma once

#include "base/Text.h"

#include <optional>
#include <string>

namespace dodezo::test {

inline Bytes FromHex(const std::string& digits)
{
    Bytes bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

inline std::string Hex(const std::optional<Bytes>& bytes)
{
    // This word is no hexadecimal text, so a failed call cannot match an expected value.
    return bytes ? HexEncode(*bytes) : "nothing";
}

} // namespace dodezo::test
