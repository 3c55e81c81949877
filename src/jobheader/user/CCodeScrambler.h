#pragma once

#include "base/Bytes.h"
#include "crypto/Arc4.h"

#include <optional>
#include <string>
#include <string_view>

namespace dodezo {

// The form in which the driver's user interface stores access codes and passwords: a field of fixed size, filled up
// with zeros, masked, and passed through RC4. It hides a code from a casual look, no more.
//
// Key and mask are the settings "ScramblerKey" and "ScramblerMask", and have to be those of whoever stored the value.
class CCodeScrambler {
public:
    // The text of a stored value, whatever its real size. One that is all zeros, or does not unscramble, has none.
    static std::string TextOf(ByteView stored, size_t nFieldSize);

    static bool HasData(ByteView field);

    // Nothing for a field that holds no end of a text.
    std::optional<std::string> Unscramble(ByteView field);

    // Nothing for a text that is longer than the field. Only a shorter one can be unscrambled again.
    std::optional<Bytes> Scramble(std::string_view text, size_t nFieldSize);

    // The key must not be empty.
    void SetKey(ByteView key) { m_cipher = Arc4Stream(Arc4_KSA(key)); }
    void Crypt(std::span<uint8_t> data) { m_cipher.Crypt(data); }

private:
    void Transform(Bytes& field);

    Arc4Stream m_cipher;
};

} // namespace dodezo
