#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace dodezo {

// The little-endian word that starts at a byte, however that is aligned.
template <class Word>
Word LoadWord(const uint8_t* pBytes)
{
    static_assert(std::endian::native == std::endian::little);
    Word word = 0;
    std::memcpy(&word, pBytes, sizeof word);
    return word;
}

} // namespace dodezo
