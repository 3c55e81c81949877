/*
 * Stores numbers with the highest byte first, either over existing bytes or at the end of a
 * growing buffer. Values are cut to the width of the field.
 */
#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <span>

// Writing the fields of a font file. BigEndianReader reads them.

namespace dodezo {

// The field must lie within the data.
inline void StoreU16(std::span<uint8_t> data, size_t nOffset, size_t value)
{
    data[nOffset] = static_cast<uint8_t>(value >> 8);
    data[nOffset + 1] = static_cast<uint8_t>(value);
}

inline void StoreU32(std::span<uint8_t> data, size_t nOffset, size_t value)
{
    // 0x12345678 is stored as 12 34 56 78.
    StoreU16(data, nOffset, value >> 16);
    StoreU16(data, nOffset + 2, value);
}

template <class... Values>
void AppendU16(Bytes& data, Values... values)
{
    for (const size_t value : {static_cast<size_t>(values)...}) {
        data.push_back(static_cast<uint8_t>(value >> 8));
        data.push_back(static_cast<uint8_t>(value));
    }
}

template <class... Values>
void AppendU32(Bytes& data, Values... values)
{
    // AppendU16() drops the high half from the second value.
    for (const size_t value : {static_cast<size_t>(values)...})
        AppendU16(data, value >> 16, value);
}

// The added bytes must not be part of data itself, which may move as it grows.
inline void AppendBytes(Bytes& data, ByteView more)
{
    data.insert(data.end(), more.begin(), more.end());
}

} // namespace dodezo
