/*
 * Checks the information dictionary and the document ID that CInfo makes from the host, the user's
 * name and the clock. SetInfo() gathers the data and WriteObjectInfo() prints it. The ID is an MD5
 * digest of title, creator, producer and date, followed by random bytes when the crypto library
 * supplies them, and once taken it outlasts a later SetInfo(). GetKeyingId() gives the same ID as
 * GetDocumentId(), but fails the writer when the random bytes are missing.
 */
#include "pdf/Document.h"
#include "support/FaultyCrypto.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using namespace std::literals;
using testing::HasSubstr;

class Info : public testing::Test, public Output {
protected:
    // Gathers the data anew before writing, so a test can change the host or the machine between
    // two calls.
    std::string Written()
    {
        info.SetInfo(&host);
        return BytesOf(info);
    }

    TestMachine machine;
    CInfo info{&writer, 3};
};

TEST_F(Info, DescribesTheJob)
{
    // One byte of U+5C0F is 5C, a backslash, which has to be escaped in a literal string. The
    // creator is the module's file name without its folder, and DR at its third and fourth letters
    // becomes PD.
    host.documentName = u"\u5C0F";
    host.driverInfo.wszModulePath.Assign(u"C:\\drivers\\ZRDRV820.DLL");
    EXPECT_EQ(Written(),
              "3 0 obj\r<</CreationDate(D:20240615141503+00'00')/Author(\xFE\xFF\0a\0d\0a)"
              "/Creator(ZRPDV820.DLL Version 5.2)/Producer(printhost)/Title(\xFE\xFF\\\\\x0F)>>\rendobj\r"sv);
}

TEST_F(Info, DatesCarryTheOffsetFromUtc)
{
    // The two numbers are minutes, added and then negated: 210 and -60 make 150, hence -02'30'.
    // The clock's reading is local time already and stays 14:15:03.
    const std::pair<platform::TimeZone, std::string> cases[] = {
        {{-330, 0}, "+05'30'"},
        {{210, 0}, "-03'30'"},
        {{210, -60}, "-02'30'"},
        {{-630, -30}, "+11'00'"},
    };
    for (const auto& [zone, offset] : cases) {
        machine.clock.zone = zone;
        EXPECT_THAT(Written(), HasSubstr("141503" + offset + ")"));
    }
}

TEST_F(Info, CopesWithTextsThatAreMissingOrTooLong)
{
    machine.system.userName.reset();
    host.bHasSettings = false;
    host.driverInfo.wszModulePath.Assign(u"ab");
    EXPECT_THAT(Written(), HasSubstr("/Author(\xFE\xFF)/Creator(ab Version 5.2)/Producer()/Title(\xFE\xFF)>>"));

    // Of 300 characters 255 are kept. Each is the byte 0x78 twice, the letter x, which makes 510
    // of them.
    host.documentName = std::u16string(300, u'\u7878');
    EXPECT_THAT(Written(), HasSubstr("/Title(\xFE\xFF" + std::string(2 * 255, 'x') + ")"));
}

// Document::Secure() passes the ID to the encryption long before the trailer names it, so the two
// must not differ.
TEST_F(Info, KeepsItsFirstId)
{
    host.documentName = u"First";
    info.SetInfo(&host);
    const DocumentId id = info.GetDocumentId();
    host.documentName = u"Second";
    info.SetInfo(&host);
    EXPECT_EQ(info.GetDocumentId(), id);
}

// Two documents of one name from one second would otherwise share their ID, and with it their file key.
TEST_F(Info, IdsDifferByTheirRandomBytes)
{
    const auto idOf = [&](CPdfWriter& owner) {
        CInfo other{&owner, 3};
        other.SetInfo(&host);
        return other.GetDocumentId();
    };
    host.documentName = u"Report";
    info.SetInfo(&host);
    EXPECT_NE(info.GetDocumentId(), idOf(writer));

    // Nothing is handed this library, so it acts by existing; the writer that is to use it is made
    // after it.
    FaultyCrypto crypto;
    crypto.bFixedRandom = true;
    CPdfWriter fixed{nullptr, &host};
    const Bytes random = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(idOf(fixed), MD5Digest(WideBytes(u"Report"),
                                     AsBytes("ZRPDV820.DLL Version 5.2printhostD:20240615141503+00'00'"), random));
    EXPECT_EQ(fixed.GetError(), WriterError::None);
}

// Only an encrypted document's key follows from the ID.
TEST_F(Info, WithoutRandomBytesTheIdIsTheDigestOfTheTextsAndKeysNoDocument)
{
    host.documentName = u"Report";
    const DocumentId textsAlone =
        MD5Digest(WideBytes(u"Report"), AsBytes("ZRPDV820.DLL Version 5.2printhostD:20240615141503+00'00'"));
    for (const int nFailingCall : {0, 1}) { // the library's opening, and its random bytes
        SCOPED_TRACE(nFailingCall);
        for (const bool bKeyed : {false, true}) {
            // Library and writer are new in each round, so that one round's failure cannot show in
            // the next.
            FaultyCrypto crypto;
            crypto.nFailingCall = nFailingCall;
            CPdfWriter owner{nullptr, &host};
            CInfo other{&owner, 3};
            other.SetInfo(&host);
            EXPECT_EQ(bKeyed ? other.GetKeyingId() : other.GetDocumentId(), textsAlone);
            EXPECT_EQ(other.GetDocumentId(), textsAlone);
            EXPECT_TRUE(crypto.HasFailed());
            EXPECT_EQ(owner.GetError(), bKeyed ? WriterError::Cipher : WriterError::None);
        }
    }
}

} // namespace
} // namespace dodezo::test
