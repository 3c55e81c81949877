#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace dodezo {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A value as it lies in memory.
template <class T>
ByteView BytesOf(const T& value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    return {reinterpret_cast<const uint8_t*>(&value), sizeof value};
}

constexpr uint32_t ByteSwap32(uint32_t value)
{
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

// Overwrites a secret in a way that the optimiser may not drop.
inline void Wipe(void* pData, size_t nBytes)
{
    auto* pByte = static_cast<volatile uint8_t*>(pData);
    for (size_t i = 0; i < nBytes; ++i)
        pByte[i] = 0;
}

// Reads big-endian fields of data that came from outside. What lies past the end reads as zero; where that is not an
// acceptable answer, ask Has() first.
class BigEndianReader {
public:
    explicit BigEndianReader(ByteView data) : m_data(data) {}

    [[nodiscard]] size_t Size() const { return m_data.size(); }

    [[nodiscard]] bool Has(size_t nOffset, size_t nLength) const
    {
        return nOffset <= Size() && nLength <= Size() - nOffset;
    }

    [[nodiscard]] uint8_t U8(size_t nOffset) const { return static_cast<uint8_t>(Field(nOffset, 1)); }
    [[nodiscard]] uint16_t U16(size_t nOffset) const { return static_cast<uint16_t>(Field(nOffset, 2)); }
    [[nodiscard]] int16_t I16(size_t nOffset) const { return static_cast<int16_t>(Field(nOffset, 2)); }
    [[nodiscard]] uint32_t U32(size_t nOffset) const { return Field(nOffset, 4); }

    // Empty unless the whole range is there.
    [[nodiscard]] ByteView Range(size_t nOffset, size_t nLength) const
    {
        return Has(nOffset, nLength) ? m_data.subspan(nOffset, nLength) : ByteView();
    }

private:
    [[nodiscard]] uint32_t Field(size_t nOffset, size_t nLength) const
    {
        uint32_t value = 0;
        for (const uint8_t byte : Range(nOffset, nLength))
            value = value << 8 | byte;
        return value;
    }

    ByteView m_data;
};

} // namespace dodezo
