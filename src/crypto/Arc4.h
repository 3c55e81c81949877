#pragma once

#include "base/Bytes.h"

#include <array>
#include <optional>

// The RC4 stream cipher. Encrypting and decrypting are the same operation.

namespace dodezo {

using Arc4State = std::array<uint8_t, 256>;

// The key schedule. The key must not be empty.
Arc4State Arc4_KSA(ByteView key);

// A key stream. Each call goes on where the last one stopped.
class Arc4Stream {
public:
    explicit Arc4Stream(const Arc4State& state = {}) : m_state(state) {}

    void Crypt(std::span<uint8_t> data);

private:
    Arc4State m_state;
    uint8_t m_i = 0;
    uint8_t m_j = 0;
};

// Nothing for an empty key.
std::optional<Bytes> Arc4_Cipher(ByteView key, ByteView data);

// RC4 without a key schedule, from the state that the driver shares with its devices: the setting "OpenPasswordState"
// (256 bytes), or else a built-in one.
Bytes Arc4_PresetCipher(ByteView data);

} // namespace dodezo
