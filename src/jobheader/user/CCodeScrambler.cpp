#include "jobheader/user/CCodeScrambler.h"

#include "base/DriverSettings.h"
#include "base/Text.h"

#include <algorithm>
#include <array>

namespace dodezo {
namespace {

constexpr std::string_view DefaultKey = "DodEZO stored codes";

constexpr std::array<uint8_t, 32> DefaultMask = {
    0x9D, 0x41, 0xE7, 0x2A, 0xB3, 0x58, 0xC6, 0x0F, 0x74, 0xDA, 0x1B, 0x86, 0xF2, 0x3D, 0xA9, 0x60,
    0x17, 0xCE, 0x85, 0x4C, 0xFB, 0x32, 0x99, 0xE0, 0x6B, 0xA4, 0x0D, 0xD7, 0x5E, 0xB8, 0x23, 0x8F,
};

Bytes Mask()
{
    const std::optional<Bytes> mask = ReadDriverSetting(u"ScramblerMask");
    return mask && mask->size() == DefaultMask.size() ? *mask : Bytes(DefaultMask.begin(), DefaultMask.end());
}

} // namespace

std::string CCodeScrambler::TextOf(ByteView stored, size_t nFieldSize)
{
    Bytes field(stored.begin(), stored.end());
    field.resize(nFieldSize);
    return HasData(field) ? CCodeScrambler().Unscramble(field).value_or("") : "";
}

bool CCodeScrambler::HasData(ByteView field)
{
    return std::any_of(field.begin(), field.end(), [](uint8_t byte) { return byte != 0; });
}

std::optional<std::string> CCodeScrambler::Unscramble(ByteView field)
{
    Bytes plain(field.begin(), field.end());
    Transform(plain);
    std::string text = StoredText(plain);
    return text.size() < plain.size() ? std::optional(std::move(text)) : std::nullopt;
}

std::optional<Bytes> CCodeScrambler::Scramble(std::string_view text, size_t nFieldSize)
{
    if (nFieldSize == 0 || nFieldSize < text.size())
        return std::nullopt;
    Bytes field(text.begin(), text.end());
    field.resize(nFieldSize);
    Transform(field);
    return field;
}

// Mask and cipher both work by XOR, so the same steps lead there and back.
void CCodeScrambler::Transform(Bytes& field)
{
    const Bytes mask = Mask();
    for (size_t i = 0; i < field.size(); ++i)
        field[i] ^= mask[i % mask.size()];
    SetKey(AsBytes(ReadDriverSettingText(u"ScramblerKey", DefaultKey)));
    Crypt(field);
}

} // namespace dodezo
