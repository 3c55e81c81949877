#include "crypto/MD5.h"

#include "base/Words.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace dodezo {
namespace {

static_assert(std::endian::native == std::endian::little, "words are read and stored as they lie in memory");

using State = std::array<uint32_t, 4>;
constexpr size_t BlockSize = 64;

// The whole part of 2^32 * |sin(step + 1)|.
constexpr uint32_t Sines[64] = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391,
};

// Each round takes the block's sixteen words in an order of its own.
struct Round {
    size_t nFirstWord;
    size_t nWordStride;
    int rotations[4];
};

constexpr Round Rounds[] = {
    {0, 1, {7, 12, 17, 22}},
    {1, 5, {5, 9, 14, 20}},
    {5, 3, {4, 11, 16, 23}},
    {0, 7, {6, 10, 15, 21}},
};

// The step before has only just produced b, so the round functions are arranged to need it last.
template <size_t N>
[[gnu::always_inline]] inline void Step(State& state, const uint8_t* pBlock)
{
    constexpr Round ThisRound = Rounds[N / 16];
    auto [a, b, c, d] = state;

    constexpr size_t WordIndex = (ThisRound.nFirstWord + ThisRound.nWordStride * N) % 16;
    a += LoadWord<uint32_t>(pBlock + WordIndex * sizeof(uint32_t)) + Sines[N];
    if constexpr (N < 16)
        a += d ^ (b & (c ^ d));
    else if constexpr (N < 32)
        a = a + (c & ~d) + (b & d);
    else if constexpr (N < 48)
        a += b ^ (c ^ d);
    else
        a += c ^ (b | ~d);
    state = {d, b + std::rotl(a, ThisRound.rotations[N % 4]), b, c};
}

template <size_t... N>
[[gnu::always_inline]] inline State AfterSteps(State state, const uint8_t* pBlock, std::index_sequence<N...> /*steps*/)
{
    (Step<N>(state, pBlock), ...);
    return state;
}

void MD5Transform(State& state, const uint8_t* pBlock)
{
    const auto [a, b, c, d] = AfterSteps(state, pBlock, std::make_index_sequence<std::size(Sines)>());
    state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d};
}

} // namespace

void MD5Init(MD5_CTX& context)
{
    context = {{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476}, 0, {}};
}

void MD5Update(MD5_CTX& context, ByteView data)
{
    while (!data.empty()) {
        const size_t nHeld = context.nBytes % BlockSize;
        const size_t nTaken = std::min(data.size(), BlockSize - nHeld);
        if (nTaken < BlockSize)
            std::copy_n(data.data(), nTaken, context.buffer.data() + nHeld);
        if (nHeld + nTaken == BlockSize)
            MD5Transform(context.state, nHeld ? context.buffer.data() : data.data());
        context.nBytes += nTaken;
        data = data.subspan(nTaken);
    }
}

MD5Hash MD5Final(MD5_CTX& context)
{
    static constexpr uint8_t Padding[BlockSize] = {0x80};
    const uint64_t nBits = context.nBytes * 8;
    MD5Update(context, ByteView(Padding).first(BlockSize - (context.nBytes + sizeof nBits) % BlockSize));
    MD5Update(context, BytesOf(nBits));

    const auto digest = std::bit_cast<MD5Hash>(context.state);
    Wipe(&context, sizeof context);
    return digest;
}

} // namespace dodezo
