/*
 * Tests the ciphers and digests that the program computes itself, and the encryptor built on them.
 * MD5 and RC4 are compared with published or independently computed values; the encryptor is then
 * compared with the key derivation spelled out from those two. The password test changes the
 * registry of a TestMachine between calls, because the encoding depends on the state stored there.
 */
#include "base/DriverSettings.h"
#include "crypto/Arc4.h"
#include "crypto/CPdfEncryptor.h"
#include "crypto/Hex.h"
#include "crypto/MD5.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>
#include <numeric>

namespace dodezo::test {
namespace {

TEST(MD5, GivesTheKnownDigests)
{
    // MD5 appends one byte and an eight-byte length. After 55 bytes these just fill a block of 64;
    // after 56 they need a second one.
    const std::pair<std::string, std::string> cases[] = {
        // RFC 1321
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        // md5sum, around the lengths at which the padding takes another block
        {std::string(55, 'a'), "EF1772B6DFF9A122358552954AD0DF65"},
        {std::string(56, 'a'), "3B0C8AC703F828B04C6C197006D17218"},
        {std::string(64, 'a'), "014842D480B571495A4A0363793F7367"},
        {std::string(1000, 'a'), "CABE45DCC9AE5B66BA86600CCA6B8BA8"},
    };
    for (const auto& [message, digest] : cases)
        EXPECT_EQ(HexEncode(MD5Digest(AsBytes(message))), digest) << message.size();
}

TEST(MD5, DoesNotCareWhereItsInputIsSplit)
{
    Bytes data(200);
    std::iota(data.begin(), data.end(), 0);
    // Covers an empty first or last piece as well as splits at and around the block ends at 64,
    // 128 and 192.
    for (size_t i = 0; i <= data.size(); ++i) {
        MD5_CTX context;
        MD5Init(context);
        MD5Update(context, ByteView(data).first(i));
        MD5Update(context, ByteView(data).subspan(i));
        EXPECT_EQ(HexEncode(MD5Final(context)), "FB7001D34B8E82C9B579BE5005D5B0A5") << i;
        // The context has to drop the message bytes that it buffered once the digest is out.
        EXPECT_THAT(context.buffer, testing::Each(0));
    }
}

TEST(Arc4, GivesTheKeystreamsOfRfc6229)
{
    // RC4 combines data with its keystream by exclusive or, so zeros bring out the keystream
    // itself.
    const Bytes zeros(16);
    EXPECT_EQ(Hex(Arc4_Cipher(FromHex("0102030405"), zeros)), "B2396305F03DC027CCC3524A0A1118A8");
    EXPECT_EQ(Hex(Arc4_Cipher(FromHex("0102030405060708090A0B0C0D0E0F10"), zeros)), "9AC7CC9A609D1EF7B2932899CDE41B97");
    EXPECT_FALSE(Arc4_Cipher({}, zeros));
}

TEST(OpenPassword, IsEncodedFromTheStateInTheSettings)
{
    TestMachine machine;
    const std::string builtIn = CPdfEncryptor::EncodePassword("secret");
    EXPECT_NE(builtIn, HexEncode(AsBytes("secret")));
    // Applying the same keystream twice restores the data, so one function both encodes and
    // decodes.
    EXPECT_EQ(AsText(Arc4_PresetCipher(FromHex(builtIn))), "secret");
    EXPECT_EQ(CPdfEncryptor::EncodePassword(""), "");

    // From the identity, RC4 begins with the bytes 2, 5, 7.
    Bytes state(256);
    std::iota(state.begin(), state.end(), 0);
    machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"OpenPasswordState", state);
    // The letter j is 6A, and 6A with 02, 05 and 07 gives 68, 6F and 6D.
    EXPECT_EQ(CPdfEncryptor::EncodePassword("jjj"), "686F6D");

    // A state of 255 bytes is no complete permutation, so the built-in one has to serve again.
    state.pop_back();
    machine.registry.Set(platform::Hive::LocalMachine, DriverKey, u"OpenPasswordState", state);
    EXPECT_EQ(CPdfEncryptor::EncodePassword("secret"), builtIn);
}

TEST(Encryptor, KeysRc4WithTheLowBytesOfNumberAndGeneration)
{
    CPdfEncryptor encryptor;
    encryptor.SetMethod(CipherMethod::Rc4);
    const ByteView text = AsBytes("text");
    // The method alone is not enough: until a key is set there is no result.
    EXPECT_FALSE(encryptor.EncryptData(12, 0, text));

    encryptor.SetKey(FromHex("0102030405"));
    // The number keeps its low three bytes, 0C 00 00, and the generation its low two, 07 00, both
    // lowest byte first behind the key. The five key bytes and these five set the RC4 key length
    // to 10.
    const MD5Hash digest = MD5Digest(FromHex("01020304050C00000700"));
    EXPECT_EQ(encryptor.EncryptData(0x100000C, 0x10007, text), Arc4_Cipher(ByteView(digest).first(10), text));
    // Object number 0 gets no result, even with a key set.
    EXPECT_FALSE(encryptor.EncryptData(0, 0, text));
}

TEST(Encryptor, KnowsTheLengthBeforehand)
{
    for (const CipherMethod method : {CipherMethod::Rc4, CipherMethod::Aes128, CipherMethod::Aes256}) {
        CPdfEncryptor encryptor;
        encryptor.SetKey(Bytes(method == CipherMethod::Aes256 ? 32 : 16, 7));
        encryptor.SetMethod(method);
        // The lengths lie around an AES block of 16. Padding adds at least one byte, so 16 needs a
        // block more than 15, while RC4 keeps the length.
        for (const size_t nLength : {0, 15, 16, 17})
            EXPECT_EQ(encryptor.EncryptData(1, 0, Bytes(nLength)).value().size(),
                      encryptor.GetEncryptedLength(nLength));
    }
}

} // namespace
} // namespace dodezo::test
