/*
 * Tests the standard security handler by itself and, at the end, in whole documents whose crypto
 * library fails at a chosen call. SetEncrypt() turns the settings, the document ID and a code page
 * into the file key and the entries of the dictionary. The level selects RC4 or AES and the key's
 * length. For AES-256 the key is drawn at random, while at the other levels it follows from the
 * input.
 */
#include "pdf/Document.h"
#include "support/FaultyCrypto.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <regex>

namespace dodezo::test {
namespace {

class SecurityHandler : public testing::Test, public Output {
protected:
    // Returns a copy of the key, because the next SetEncrypt() replaces the one inside the
    // handler. The ID is the same in each call, so a difference comes from the settings or from a
    // random key.
    Bytes KeyAt(SecurityLevel level)
    {
        settings.wSecurityLevel = level;
        encrypt.SetEncrypt(&settings, {}, CodePage::Western);
        return {encrypt.GetKey().begin(), encrypt.GetKey().end()};
    }

    ModulePrivateData& settings = host.settings.module;
    CStdEncrypt encrypt{&writer, 2};
};

TEST_F(SecurityHandler, WritesTheEntriesOfItsLevel)
{
    // Levels 1 and 4 come to the same entries, those of a 40-bit key.
    const std::pair<int, std::string> cases[] = {
        {1, "/Length 40/Filter/Standard/O()/P -4/R 2/U()/V 1"},
        {4, "/Length 40/Filter/Standard/O()/P -4/R 2/U()/V 1"},
        {2, "/Length 128/Filter/Standard/O()/P -4/R 3/U()/V 2"},
        {3, "/Length 128/CF<</StdCF<</AuthEvent/DocOpen/CFM/AESV2/Length 16>>>>/Filter/Standard/O()/P -4/R 4"
            "/StmF/StdCF/StrF/StdCF/U()/V 4"},
        {5, "/Length 256/CF<</StdCF<</AuthEvent/DocOpen/CFM/AESV3/Length 32>>>>/Filter/Standard/O()/P -4/R 5"
            "/StmF/StdCF/StrF/StdCF/U()/V 5/OE()/UE()/Perms()"},
    };
    // Empties the literal strings, whose bytes depend on keys and passwords. A backslash is
    // matched together with the character after it, so an escaped parenthesis does not end the
    // string.
    const std::regex literal(R"(\((\\.|[^\\)])+\))");
    settings.lPermissions = -4;
    for (const auto& [nLevel, entries] : cases) {
        KeyAt(static_cast<SecurityLevel>(nLevel));
        EXPECT_EQ(std::regex_replace(BytesOf(encrypt), literal, "()"), "2 0 obj\r<<" + entries + ">>\rendobj\r");
    }
}

TEST_F(SecurityHandler, UsesTheFirst32BytesOfAPassword)
{
    std::fill_n(settings.szUserPassword.units, 32, 'x');
    const Bytes key = KeyAt(SecurityLevel::Rc4With128Bits);
    // This is the last byte that counts, so changing it has to change the key. PadPassword() drops
    // whatever comes after it.
    settings.szUserPassword.units[31] = 'y';
    EXPECT_NE(KeyAt(SecurityLevel::Rc4With128Bits), key);
    EXPECT_EQ(AsText(CStdEncrypt::PadPassword(std::string(40, 'x'))), std::string(32, 'x'));
}

TEST(Passwords, AreUtf8AtRevision5AndTheSettingsBytesBefore)
{
    // Fifty euro signs of 1252 are 150 bytes of UTF-8, of which whole characters fill 126.
    const std::string euros(50, '\x80');
    std::string cutEuros;
    // 42 * 3 bytes make 126; one more euro sign would reach 129, past the 127 bytes that the
    // standard allows.
    for (int i = 0; i < 42; ++i)
        cutEuros += "\u20AC";
    const struct {
        SecurityLevel level;
        std::string stored;
        uint32_t nCodePage;
        std::string taken;
    } cases[] = {
        {SecurityLevel::Aes256, "p\xE4ssw\xF6rd", CodePage::Western, "p\u00E4ssw\u00F6rd"},
        {SecurityLevel::Aes256, "\x94\xE9\x96\xA7", CodePage::Japanese, "\u79D8\u5BC6"},
        {SecurityLevel::Aes256, euros, CodePage::Western, cutEuros},
        {SecurityLevel::Aes128, "p\xE4ssw\xF6rd", CodePage::Western, "p\xE4ssw\xF6rd"},
        {SecurityLevel::Rc4With128Bits, euros, CodePage::Western, euros},
        {SecurityLevel::Rc4With40Bits, "\x94\xE9", CodePage::Japanese, "\x94\xE9"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(CStdEncrypt::PasswordBytes(row.level, row.stored, row.nCodePage), row.taken) << row.stored;
}

TEST_F(SecurityHandler, DrawsAFreshKeyForAes256AndLeavesTheHostsRandomNumbersAlone)
{
    std::srand(1);
    const int nFirst = std::rand();
    // Seeded alike, rand() has to give nFirst again after three keys were made, which it would not
    // if one of them had drawn from it.
    std::srand(1);
    EXPECT_NE(KeyAt(SecurityLevel::Aes256), KeyAt(SecurityLevel::Aes256));
    KeyAt(SecurityLevel::Aes128);
    EXPECT_EQ(std::rand(), nFirst);
}

TEST_F(SecurityHandler, SealsThePermissionsUnderTheFileKey)
{
    settings.lPermissions = 0x1C0;
    // Another KeyAt() would draw another key, so the block is sealed under the one that the
    // dictionary was made with.
    const Bytes key = KeyAt(SecurityLevel::Aes256);
    // The permissions come low byte first, 0x1C0 as C0 01, and are widened with FF bytes. The T
    // says that metadata is encrypted too, and adb is a fixed mark of the standard.
    const Bytes block = {0xC0, 1, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 'T', 'a', 'd', 'b', '.', '.', '.', '.'};
    // Going through the writer gives the expected value the same escaping as the real entry;
    // Take() then clears it away.
    writer.Write("/Perms", Literal{AsText(AES_ECB_Cipher(writer.GetCrypto(), key, block).value())});
    const std::string perms = Take();
    EXPECT_THAT(BytesOf(encrypt), testing::HasSubstr(perms));
}

TEST_F(SecurityHandler, FailsTheDocumentWithoutSettings)
{
    encrypt.SetEncrypt(nullptr, {}, CodePage::Western);
    EXPECT_EQ(writer.GetError(), WriterError::Cipher);
}

TEST(CipherFaults, EachOneFailsTheDocumentAndLetsNothingOutInTheClear)
{
    for (const SecurityLevel level : {SecurityLevel::Aes128, SecurityLevel::Aes256}) {
        // Lets call 0 fail, then call 1 and so on, until a run ends without reaching the failing
        // call. The number of calls need not be known this way.
        for (int nCall = 0;; ++nCall) {
            FaultyCrypto crypto;
            crypto.nFailingCall = nCall;
            Document document;
            document.Secure(level, "user", "owner");
            // The blanks make each page longer than the writer's buffer, so bytes go out before
            // the document is complete.
            for (int i = 0; i < 2; ++i)
                document.AddPage().Write("% secret", std::string(CPdfWriter::BufferSize, ' '));

            EXPECT_FALSE(Contains(document.Finish(), "secret")) << nCall;
            EXPECT_EQ(document.writer.GetError(), crypto.HasFailed() ? WriterError::Cipher : WriterError::None)
                << nCall;
            if (!crypto.HasFailed()) {
                // Catches a loop that ends early because the library was hardly called at all.
                EXPECT_GT(nCall, 10);
                break;
            }
        }
    }
}

} // namespace
} // namespace dodezo::test
