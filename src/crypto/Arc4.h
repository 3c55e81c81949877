#pragma once

#include "base/Bytes.h"

#include <optional>

// The RC4 stream cipher. Encrypting and decrypting are the same operation.

namespace dodezo {

// Nothing for an empty key.
std::optional<Bytes> Arc4_Cipher(ByteView key, ByteView data);

// RC4 without a key schedule, from the state that the driver shares with its devices: the setting "OpenPasswordState"
// (256 bytes), or else a built-in one.
Bytes Arc4_PresetCipher(ByteView data);

} // namespace dodezo
