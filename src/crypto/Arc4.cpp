#include "crypto/Arc4.h"

#include "base/DriverSettings.h"
#include "base/Trace.h"

#include <algorithm>
#include <numeric>

namespace dodezo {
namespace {

uint8_t Arc4_NextByte(uint8_t& i, uint8_t& j, Arc4State& state)
{
    const uint8_t first = state[++i];
    j += first;
    const uint8_t second = state[j];
    state[i] = second;
    state[j] = first;
    return state[static_cast<uint8_t>(first + second)];
}

Bytes ApplyKeystream(const Arc4State& state, ByteView data)
{
    Bytes output(data.begin(), data.end());
    Arc4Stream(state).Crypt(output);
    return output;
}

Arc4State PresetState()
{
    Arc4State state = Arc4_KSA(AsBytes("DodEZO open password"));
    const std::optional<Bytes> setting = ReadDriverSetting(u"OpenPasswordState");
    if (setting && setting->size() == state.size())
        std::copy(setting->begin(), setting->end(), state.begin());
    return state;
}

} // namespace

Arc4State Arc4_KSA(ByteView key)
{
    Arc4State state;
    std::iota(state.begin(), state.end(), 0);
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }
    return state;
}

void Arc4Stream::Crypt(std::span<uint8_t> data)
{
    for (uint8_t& byte : data)
        byte ^= Arc4_NextByte(m_i, m_j, m_state);
}

std::optional<Bytes> Arc4_Cipher(ByteView key, ByteView data)
{
    if (key.empty()) {
        DebugTrace("Arc4_KSA : 'Error --- Invalid parameter encountered!'\n");
        return std::nullopt;
    }
    return ApplyKeystream(Arc4_KSA(key), data);
}

Bytes Arc4_PresetCipher(ByteView data)
{
    return ApplyKeystream(PresetState(), data);
}

} // namespace dodezo
