#pragma once

#include "base/Bytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// The pieces that PDF text is made of. Put() stores one and returns its end; Room() is the space that it may use while
// doing so. A page holds millions of them, so this is inline and knows no format strings.

namespace dodezo {

// At most three decimals, the fourth cut off, without trailing zeros: 0.5, -1.25, 100.
struct Compact {
    float value;
};

// 0 and 1 as they are, every other value rounded to two decimals: 0.50, -1.00.
struct Plain {
    float value;
};

// Four lower-case hexadecimal digits.
struct Hex16 {
    uint16_t value;
};

// Bytes in parentheses, with their escapes.
struct Literal {
    std::string_view bytes;
};

template <class T>
concept IntegerToken = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

namespace detail {

constexpr size_t NumberRoom = 24;

// The four digits of a value below 10,000, in the order of a text.
inline uint32_t FourDigits(uint32_t value)
{
    static_assert(std::endian::native == std::endian::little);
    const uint32_t pairs = value / 100 | value % 100 << 16;
    const uint32_t tens = (pairs * 103 >> 10) & 0x000F000F; // divides both halves by 10
    return (tens | (pairs - tens * 10) << 8) + 0x30303030;
}

// The last nDigits of the four. Always stores four bytes.
inline char* PutLastDigits(char* pOut, uint32_t value, unsigned nDigits)
{
    const uint32_t text = FourDigits(value) >> 8 * (4 - nDigits);
    std::memcpy(pOut, &text, sizeof text);
    return pOut + nDigits;
}

char* PutLongDigits(char* pOut, uint64_t value);

inline char* PutDigits(char* pOut, uint64_t value)
{
    if (value < 10) {
        *pOut = static_cast<char>('0' + value);
        return pOut + 1;
    }
    if (value >= 10000)
        return PutLongDigits(pOut, value);
    return PutLastDigits(pOut, static_cast<uint32_t>(value), 2 + (value >= 100) + (value >= 1000));
}

inline char* PutSign(char* pOut, bool bNegative)
{
    *pOut = '-';
    return pOut + bNegative;
}

// PDF has no infinity and no not-a-number, and a reader need not take integers beyond 32 bits.
inline float Representable(float value)
{
    constexpr float Largest = 2e9F;
    if (std::abs(value) <= Largest)
        return value;
    return std::isnan(value) ? 0 : std::copysign(Largest, value);
}

} // namespace detail

constexpr size_t Room(char /*ch*/)
{
    return 1;
}

inline char* Put(char* pOut, char ch)
{
    *pOut = ch;
    return pOut + 1;
}

constexpr size_t Room(std::string_view text)
{
    return text.size();
}

inline char* Put(char* pOut, std::string_view text)
{
    return std::copy(text.begin(), text.end(), pOut);
}

template <IntegerToken T>
constexpr size_t Room(T /*value*/)
{
    return detail::NumberRoom;
}

template <IntegerToken T>
char* Put(char* pOut, T value)
{
    const auto bits = static_cast<uint64_t>(value);
    if constexpr (std::is_signed_v<T>)
        return detail::PutDigits(detail::PutSign(pOut, value < 0), value < 0 ? 0 - bits : bits);
    else
        return detail::PutDigits(pOut, bits);
}

// A float has to say which of the two forms it takes.
template <std::floating_point T>
char* Put(char* pOut, T value) = delete;

constexpr size_t Room(Compact /*number*/)
{
    return detail::NumberRoom;
}

inline char* Put(char* pOut, Compact number)
{
    const auto nThousandths = static_cast<int64_t>(detail::Representable(number.value) * 1000.0F);
    const auto magnitude = static_cast<uint64_t>(std::abs(nThousandths));
    pOut = detail::PutDigits(detail::PutSign(pOut, nThousandths < 0), magnitude / 1000);

    const auto fraction = static_cast<uint32_t>(magnitude % 1000);
    if (fraction == 0)
        return pOut;
    return detail::PutLastDigits(Put(pOut, '.'), fraction, 3) - (fraction % 10 == 0) - (fraction % 100 == 0);
}

constexpr size_t Room(Plain /*number*/)
{
    return detail::NumberRoom;
}

inline char* Put(char* pOut, Plain number)
{
    const float value = detail::Representable(number.value);
    if (value == 0 || value == 1)
        return Put(pOut, value == 0 ? '0' : '1');

    // A hundred times a float is exact as a double, and adding 2^52 rounds it to a whole number, ties to even.
    constexpr double NoFraction = 0x1p52;
    const double rounded = std::abs(double{value}) * 100 + NoFraction;
    const uint64_t nHundredths = std::bit_cast<uint64_t>(rounded) - std::bit_cast<uint64_t>(NoFraction);
    pOut = detail::PutDigits(detail::PutSign(pOut, value < 0), nHundredths / 100);
    const auto fraction = static_cast<uint32_t>(nHundredths % 100);
    pOut[0] = '.';
    pOut[1] = static_cast<char>('0' + fraction / 10);
    pOut[2] = static_cast<char>('0' + fraction % 10);
    return pOut + 3;
}

constexpr size_t Room(Hex16 /*number*/)
{
    return 4;
}

inline char* Put(char* pOut, Hex16 number)
{
    constexpr std::string_view Digits = "0123456789abcdef";
    pOut[0] = Digits[number.value >> 12];
    pOut[1] = Digits[number.value >> 8 & 15];
    pOut[2] = Digits[number.value >> 4 & 15];
    pOut[3] = Digits[number.value & 15];
    return pOut + 4;
}

constexpr size_t Room(Literal text)
{
    return 2 * text.bytes.size() + 2;
}

char* Put(char* pOut, Literal text);

// The bytes of a PDF text string: the byte-order mark, then UTF-16 with the high byte first.
std::string TextStringBytes(std::u16string_view text);

// UTF-16 with the low byte first.
inline ByteView WideBytes(std::u16string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)};
}

} // namespace dodezo
