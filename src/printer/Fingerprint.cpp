#include "printer/Fingerprint.h"

#include "base/Words.h"

#include <algorithm>
#include <bit>

namespace dodezo {
namespace {

// Odd, so that multiplying loses nothing: the fractions of the golden ratio and of the square root of 3.
constexpr uint64_t Golden = 0x9E3779B97F4A7C15;
constexpr uint64_t Root3 = 0xBB67AE8584CAA73B;

// Either argument can be worked out from the other and the result, so no single changed word goes unnoticed. A product
// only carries changes upwards; the shifts bring them down again, where the next word is unlikely to undo them.
constexpr uint64_t Stir(uint64_t state, uint64_t word)
{
    state = (state ^ word) * Golden;
    state = (state ^ state >> 32) * Root3;
    return state ^ state >> 29;
}

} // namespace

size_t Fingerprint::KeyHash::operator()(const Key& key) const noexcept
{
    return LoadWord<uint64_t>(key.data());
}

Fingerprint& Fingerprint::Add(ByteView piece)
{
    // The lanes do not wait for each other, so the processor works on all four at once.
    Lanes lanes = m_lanes;
    const auto absorb = [&lanes](const uint8_t* pBlock) {
        lanes = {Stir(lanes[0], LoadWord<uint64_t>(pBlock)), Stir(lanes[1], LoadWord<uint64_t>(pBlock + 8)),
                 Stir(lanes[2], LoadWord<uint64_t>(pBlock + 16)), Stir(lanes[3], LoadWord<uint64_t>(pBlock + 24))};
    };

    lanes[0] = Stir(lanes[0], piece.size());
    for (; piece.size() >= sizeof lanes; piece = piece.subspan(sizeof lanes))
        absorb(piece.data());
    std::array<uint8_t, sizeof lanes> last{};
    std::copy(piece.begin(), piece.end(), last.begin());
    absorb(last.data());

    m_lanes = lanes;
    return *this;
}

Fingerprint::Key Fingerprint::Finish() const
{
    std::array<uint64_t, 2> halves = {Golden, Root3};
    for (const uint64_t lane : m_lanes)
        halves = {Stir(halves[0], lane), Stir(halves[1], std::rotl(lane, 32))};
    return std::bit_cast<Key>(halves);
}

} // namespace dodezo
