/*
 * Tests which cryptographic interface is chosen and how long its library stays loaded. The system
 * version and the library loader are simulated, so the tests can count loaded libraries and
 * replace one.
 */
#include "crypto/CPdfEncryptor.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

TEST(CryptoInterface, CngIsLoadedWhenFirstNeededAndUnloadedWithItsOwner)
{
    TestMachine machine;
    {
        CPdfEncryptor encryptor;
        EXPECT_EQ(machine.loader.nLoaded, 0);
        // The second call must reuse the object of the first, or the count below would be 2.
        EXPECT_TRUE(encryptor.GetCrypto() && encryptor.GetCrypto());
        EXPECT_EQ(machine.loader.nLoaded, 1);
    }
    // Leaving the block destroyed the encryptor, which has to give its library back.
    EXPECT_EQ(machine.loader.nLoaded, 0);
}

TEST(CryptoInterface, CngIsMissingWithoutItsLibraryOrItsEntryPoints)
{
    TestMachine machine;
    for (const char16_t* pszStandIn : {u"", u"Answer.dll"}) {
        machine.loader.standIns[u"BCrypt.dll"] = pszStandIn;
        EXPECT_FALSE(CPdfCrypto().LoadLibrary());
    }
}

TEST(CryptoInterface, TheCryptoApiServesFromVersion51On)
{
    TestMachine machine;
    machine.SetTrace(true);
    CPdfCrypto crypto;
    machine.system.version = {5, 0, true};
    EXPECT_FALSE(crypto.LoadLibrary());

    // The same object is tried again, so a failed load must not keep it from succeeding later.
    machine.system.version = {5, 1, true};
    ASSERT_TRUE(crypto.LoadLibrary());
    EXPECT_TRUE(SHA(&crypto, ShaAlgorithm::Sha384, AsBytes("abc")));
    EXPECT_THAT(machine.system.debugLines, Contains(testing::EndsWith("SHA : 'Algorithm = CALG_SHA_384'\n")));
    // The CryptoAPI is reached without the loader, so nothing is counted.
    EXPECT_EQ(machine.loader.nLoaded, 0);
}

} // namespace
} // namespace dodezo::test
