#include "jobheader/user/CCodeScrambler.h"

#include "base/DriverSettings.h"
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

TEST(CCodeScrambler, IsRc4OverTheMaskedTextWithTheKeyAndMaskOfTheSettings)
{
    TestMachine machine;
    Bytes mask(32);
    mask[1] = 'l' ^ 'X';
    mask[8] = 't';
    machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"ScramblerKey", WideValue(u"Key"));
    machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"ScramblerMask", mask);

    // The well-known cipher text of "Plaintext" under "Key".
    const Bytes stored = {0xBB, 0xF3, 0x16, 0xE8, 0xD9, 0x40, 0xAF, 0x0A, 0xD3};
    CCodeScrambler scrambler;
    EXPECT_EQ(scrambler.Scramble("PXaintex", 9), stored);
    EXPECT_EQ(scrambler.Unscramble(stored), "PXaintex");
}

TEST(CCodeScrambler, NeedsRoomForTheEndOfTheText)
{
    TestMachine machine;
    CCodeScrambler scrambler;
    const std::string longerThanTheMask(40, 'x');
    EXPECT_EQ(scrambler.Unscramble(scrambler.Scramble(longerThanTheMask, 41).value()), longerThanTheMask);
    EXPECT_EQ(scrambler.Unscramble(scrambler.Scramble("1234", 4).value()), std::nullopt);
    EXPECT_EQ(scrambler.Scramble("1234", 3), std::nullopt);
    EXPECT_EQ(scrambler.Unscramble({}), std::nullopt);
}

} // namespace
} // namespace dodezo::test
