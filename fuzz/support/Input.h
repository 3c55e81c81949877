#pragma once

#include "base/Bytes.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace dodezo::fuzz {

// The fuzzer's bytes as a series of choices. Beyond their end all bytes are zero, which is always the plainest choice.
//
// The corpus is written in these terms: whoever changes what a target reads, or in which order, makes it anew.
class Input {
public:
    explicit Input(ByteView data) : m_rest(data) {}

    [[nodiscard]] bool IsUsedUp() const { return m_rest.empty(); }

    // Shorter at the end of the input.
    ByteView Take(size_t nBytes)
    {
        const ByteView taken = m_rest.first(std::min(nBytes, m_rest.size()));
        m_rest = m_rest.subspan(taken.size());
        return taken;
    }

    template <class T>
    T Any()
    {
        auto value = T();
        std::ranges::copy(Take(sizeof value), reinterpret_cast<uint8_t*>(&value));
        return value;
    }

    uint8_t Byte() { return Any<uint8_t>(); }
    uint8_t Below(size_t nLimit) { return static_cast<uint8_t>(Byte() % nLimit); }
    bool Flag() { return Below(2) == 1; }
    bool Rarely() { return Below(16) == 15; }

    template <class T, size_t N>
    const T& OneOf(const T (&choices)[N])
    {
        return choices[Below(N)];
    }

    // The object, or rarely null.
    template <class T>
    T* Mostly(T* pObject)
    {
        return Rarely() ? nullptr : pObject;
    }

    // Mostly the byte itself; the highest bytes stand for extremes, and the last for any four that follow.
    int32_t Number()
    {
        constexpr int32_t Extremes[] = {-1, -9, 900, 1800, 2700, 32767, 32768, 65535, 65536, INT32_MAX, INT32_MIN};
        constexpr size_t FirstExtreme = UINT8_MAX - std::size(Extremes);
        const uint8_t byte = Byte();
        if (byte == UINT8_MAX)
            return Any<int32_t>();
        return byte < FirstExtreme ? byte : Extremes[byte - FirstExtreme];
    }

    // The usual value, or rarely any: tiny, infinite or no number at all.
    float Real(float usual) { return Rarely() ? Any<float>() : usual; }

    // A length, and that many units. The byte 0xFF stands for any unit, which follows.
    std::u16string Text()
    {
        std::u16string text;
        for (size_t nLeft = Byte(); nLeft > 0 && !IsUsedUp(); --nLeft) {
            const uint8_t byte = Byte();
            text += byte == UINT8_MAX ? Any<char16_t>() : byte;
        }
        return text;
    }

private:
    ByteView m_rest;
};

} // namespace dodezo::fuzz
