#include "platform/CodePage.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

using namespace platform;

TEST(CodePage, ConvertsBothWays)
{
    const struct {
        uint32_t nCodePage;
        std::u16string wide;
        std::string bytes;
    } cases[] = {
        {1252, u"caf\u00E9 \u20AC\u0081", "caf\xE9 \x80\x81"},
        {932, u"\u8868\\\uFF71", "\x95\x5C\\\xB1"},
        {1255, u"\u05D0", "\xE0"},
        {65001, u"\u00E9\U0001F600", "\xC3\xA9\xF0\x9F\x98\x80"},
        {1252, u"", ""},
    };
    for (const auto& [nCodePage, wide, bytes] : cases) {
        EXPECT_EQ(Encode(wide, nCodePage), bytes);
        EXPECT_EQ(Decode(bytes, nCodePage), wide);
    }
}

TEST(CodePage, SubstitutesWhatItCannotConvert)
{
    const std::u16string loneSurrogate = {u'a', 0xD800, u'b'};
    EXPECT_EQ(Encode(u"a\u4E2Db\U0001F600", 1252), "a?b??");
    EXPECT_EQ(Encode(loneSurrogate, 1252), "a?b");
    EXPECT_EQ(Encode(loneSurrogate, 65001), "a\357\277\275b");
    EXPECT_EQ(Decode("a\xFFz\xE2\x82", 65001), u"a\uFFFDz\uFFFD");
    EXPECT_EQ(Decode("a\x95", 932), u"a\u30FB");
    EXPECT_EQ(Encode(u"a", 12345), std::nullopt);
}

TEST(File, IsRemovedUnderTheNameThatMadeIt)
{
    const ScratchFolder folder;
    const std::u16string path = folder.Path().u16string() + u"\\\u00E9\u8868\U0001F600";
    ASSERT_TRUE(File::Open(path, OpenMode::CreateNew));
    EXPECT_TRUE(FileSystem::Get().Remove(path));
    EXPECT_THAT(folder.Names(), testing::IsEmpty());
}

TEST(File, ReadsWhatWasWritten)
{
    const File file = File::CreateTemporary(u"~QV");
    ASSERT_TRUE(file.Write(AsBytes("one two")) && file.Seek(3) && file.Truncate() && file.Seek(0));
    uint8_t buffer[8];
    EXPECT_EQ(file.Size(), 3U);
    EXPECT_EQ(file.Read(buffer), 3U);
    EXPECT_EQ(AsText({buffer, 3}), "one");
    EXPECT_EQ(file.Read(buffer), 0U);
}

TEST(File, OpensAsItsModeSays)
{
    const ScratchFolder folder;
    const std::u16string path = folder.Path().u16string() + u"\\\u8868.txt";
    EXPECT_FALSE(File::Open(path, OpenMode::Read));
    EXPECT_TRUE(File::Open(path, OpenMode::CreateNew).Write(AsBytes("x")));
    EXPECT_FALSE(File::Open(path, OpenMode::CreateNew));
    EXPECT_THAT(folder.Names(), testing::ElementsAre(u"\u8868.txt"));
    {
        const File first = File::Open(path, OpenMode::UpdateExclusive);
        EXPECT_EQ(first.Size(), 1U);
        EXPECT_FALSE(File::Open(path, OpenMode::UpdateExclusive));
    }
    EXPECT_EQ(File::Open(path, OpenMode::Overwrite).Size(), 0U);
    EXPECT_EQ(FileSystem::Get().Kind(path), FileKind::Regular);
    EXPECT_EQ(FileSystem::Get().Kind(folder.Path().u16string()), FileKind::Folder);
}

TEST(Registry, ReadsAndDeletesValuesWhateverTheirCase)
{
    TestRegistry registry;
    const Bytes large(1000, 7);
    registry.Set(Hive::CurrentUser, u"Maker\\../Printer", u"Code", large);

    EXPECT_FALSE(Registry::Get().Open(Hive::LocalMachine, u"Maker", KeyAccess::Read));
    EXPECT_FALSE(Registry::Get().Open(Hive::CurrentUser, u"Other", KeyAccess::Full));
    EXPECT_TRUE(Registry::Get().Open(Hive::CurrentUser, u"Other", KeyAccess::Create));

    const auto pKey = Registry::Get().Open(Hive::CurrentUser, u"MAKER\\../printer", KeyAccess::Full);
    ASSERT_TRUE(pKey);
    EXPECT_EQ(pKey->Read(u"code"), large);
    EXPECT_TRUE(pKey->Delete(u"CODE"));
    EXPECT_FALSE(pKey->Delete(u"Code"));
    EXPECT_EQ(pKey->Read(u"Code"), std::nullopt);
}

TEST(Library, LoadsByAbsolutePathOnly)
{
    const Library library = Library::Load(TestProgramFolder() + u"Answer.dll");
    ASSERT_TRUE(library.Find<int()>("Answer"));
    EXPECT_EQ(library.Find<int()>("Answer")(), 42);
    EXPECT_FALSE(library.Find<int()>("Question"));
    EXPECT_EQ(System::Get().ModulePath(library.Handle()), TestProgramFolder() + u"Answer.dll");

    EXPECT_FALSE(Library::Load(u"Answer.dll"));
    EXPECT_FALSE(Library::LoadSystem(u"Answer.dll"));
}

TEST(Clock, ConvertsRealDatesOnly)
{
    Clock& clock = Clock::Get();
    const std::optional<DateTime> local = clock.ToLocalTime({2024, 2, 0, 15, 12, 0, 30, 5});
    ASSERT_TRUE(local);
    EXPECT_EQ(std::tuple(local->wYear, local->wMonth, local->wSecond), std::tuple(2024, 2, 30));
    EXPECT_THAT(clock.FormatTime(*local).value_or(""), testing::HasSubstr("30"));
    EXPECT_FALSE(clock.ToLocalTime({2023, 2, 0, 30, 0, 0, 0, 0}));
    EXPECT_FALSE(clock.ToLocalTime({}));
}

} // namespace
} // namespace dodezo::test
