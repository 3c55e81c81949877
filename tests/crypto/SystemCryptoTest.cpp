/*
 * Tests AES and SHA as done by the two Windows interfaces, running the same cases once for each.
 * The fixture sets the system version before it loads the library, since that version decides
 * which interface serves. Results are compared with published examples; where a random vector
 * makes the output unpredictable, the vector is read from the output and the rest is recomputed
 * with the cipher that uses zeros. A last test injects failures and checks both the missing result
 * and the trace.
 */
#include "crypto/CPdfCrypto.h"
#include "crypto/Hex.h"
#include "support/FaultyCrypto.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using testing::EndsWith;

// The examples of NIST SP 800-38A, appendix F.
const Bytes Key128 = FromHex("2B7E151628AED2A6ABF7158809CF4F3C");
const Bytes Key256 = FromHex("603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4");
const Bytes TwoBlocks = FromHex("6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51");

// From a vector of zeros, this gives what the data gives from the vector.
Bytes WithVectorMixedIn(Bytes data, ByteView vector)
{
    // CBC combines the vector with the first block alone; later blocks are chained to the output
    // before them. The data must hold at least one block.
    for (size_t i = 0; i < AesBlockSize; ++i)
        data[i] ^= vector[i];
    return data;
}

// By the major version of Windows, which chooses between the CryptoAPI and CNG.
class SystemCrypto : public testing::TestWithParam<uint32_t> {
protected:
    void SetUp() override
    {
        machine.system.version = {GetParam(), 1, true};
        ASSERT_TRUE(crypto.LoadLibrary());
    }

    // Declared before crypto, so it is destroyed after it, and releasing the interface still finds
    // the simulated system.
    TestMachine machine;
    CPdfCrypto crypto;
};

// Version 5.1 leads to the CryptoAPI, 6.1 to CNG.
INSTANTIATE_TEST_SUITE_P(OnEachInterface, SystemCrypto, testing::Values(5, 6));

TEST_P(SystemCrypto, GivesThePublishedAesBlocks)
{
    // Two full blocks give exactly two blocks, so no padding is added here.
    EXPECT_EQ(Hex(AES_ECB_Cipher(&crypto, Key128, TwoBlocks)),
              "3AD77BB40D7A3660A89ECAF32466EF97F5D3D58503B9699DE785895A96FDBAAF");
    EXPECT_EQ(Hex(AES_ECB_Cipher(&crypto, Key256, TwoBlocks)),
              "F3EED1BDB5D2A03C064B5A7E3DB181F8591CCB10D410ED26DC5BA74A31362870");

    // AES_CBC_Cipher2() takes no vector, so the published one is mixed into the data beforehand.
    const Bytes chained = WithVectorMixedIn(TwoBlocks, FromHex("000102030405060708090A0B0C0D0E0F"));
    EXPECT_EQ(Hex(AES_CBC_Cipher2(&crypto, Key128, chained)),
              "7649ABAC8119B246CEE98E9B12E9197D5086CB9B507219EE95DB113A917678B2");
    EXPECT_EQ(Hex(AES_CBC_Cipher2(&crypto, Key256, chained)),
              "F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D");
}

TEST_P(SystemCrypto, PadsTheDataAndLeadsWithAFreshVector)
{
    // Starting from zeros makes the first round fail too if the vector was left unfilled.
    Bytes lastVector(AesBlockSize);
    for (const size_t nLength : {0, 15, 16, 20}) {
        Bytes data(nLength, 'x');
        const Bytes output = AES_CBC_Cipher(&crypto, Key256, data).value();
        const Bytes vector(output.begin(), output.begin() + AesBlockSize);
        EXPECT_NE(std::exchange(lastVector, vector), vector);

        // Each padding byte holds the number of them: lengths 0, 15, 16 and 20 get 16, 1, 16 and
        // 12. A full block is thus followed by a whole block of padding.
        const auto nPadding = static_cast<uint8_t>(AesBlockSize - nLength % AesBlockSize);
        data.insert(data.end(), nPadding, nPadding);
        // The input is already a multiple of 16 here, so AES_CBC_Cipher2() adds nothing of its
        // own.
        EXPECT_EQ(Hex(output), Hex(vector) + Hex(AES_CBC_Cipher2(&crypto, Key256, WithVectorMixedIn(data, vector))));
    }
    // Twenty bytes of value 12 lack twelve to the next block and are filled with bytes of value
    // 12, which makes them equal to 32 such bytes. Those 32 get no further padding, unlike in
    // AES_CBC_Cipher().
    EXPECT_EQ(AES_CBC_Cipher2(&crypto, Key128, Bytes(20, 12)), AES_CBC_Cipher2(&crypto, Key128, Bytes(32, 12)));
}

TEST_P(SystemCrypto, GivesTheDigestsOfFips180)
{
    const ByteView abc = AsBytes("abc");
    EXPECT_EQ(Hex(SHA(&crypto, ShaAlgorithm::Sha256, abc)),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(Hex(SHA(&crypto, ShaAlgorithm::Sha384, abc)),
              "CB00753F45A35E8BB5A03D699AC65007272C32AB0EDED1631A8B605A43FF5BED8086072BA1E7CC2358BAECA134C825A7");
    EXPECT_EQ(Hex(SHA(&crypto, ShaAlgorithm::Sha512, abc)),
              "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
              "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F");
}

TEST(CipherFailures, GiveNothingAndAreTraced)
{
    TestMachine machine;
    machine.SetTrace(true);
    FaultyCrypto faults;
    CPdfCrypto crypto;
    ASSERT_TRUE(crypto.LoadLibrary());
    const auto expectFailure = [&](const std::optional<Bytes>& result, const char* pszLine) {
        EXPECT_FALSE(result);
        // Taking the lines out leaves an empty list for the next case, and the matcher demands
        // exactly one line per failure.
        EXPECT_THAT(std::exchange(machine.system.debugLines, {}), testing::ElementsAre(EndsWith(pszLine)));
    };

    // AES itself knows keys of 24 bytes, but only 16 and 32 are tested as valid here, and 24 must
    // be refused.
    expectFailure(AES_CBC_Cipher(&crypto, Bytes(24), TwoBlocks), "AES_CBC_Cipher : 'Error --- Invalid Key Length!'\n");
    expectFailure(AES_ECB_Cipher(nullptr, Key128, TwoBlocks),
                  "AES_EBC_Cipher : 'Error --- Pointer to Crypto is NULL'\n");
    expectFailure(SHA(&crypto, ShaAlgorithm{0x8004}, TwoBlocks),
                  "SHA : 'Error --- Invalid or Unsupported SHA algorithm!'\n");
    // Aims at the very next system call, since the count so far includes those that loading and
    // the earlier cases made.
    faults.nFailingCall = faults.nCalls;
    expectFailure(AES_CBC_Cipher2(&crypto, Key128, TwoBlocks), "AES_CBC_Cipher2 : 'Fault (bad)'\n");
}

} // namespace
} // namespace dodezo::test
