#include "host/JobRecords.h"
#include "host/Naming.h"
#include "host/Queries.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"

#include <bit>
#include <gmock/gmock.h>

namespace dodezo::test {
namespace {

// static_assert cannot see where a bit-field lies, and the two compilers have rules of their own for that.
TEST(Records, BitFieldsCountFromTheLowestBit)
{
    const auto save = std::bit_cast<SaveOptionBits>(0x00010102U);
    EXPECT_TRUE(save.mode == SaveMode::SaveAndPrint && save.fileName == FileNameChoice::DateAndTime);
    EXPECT_TRUE(save.bAutoSave && !save.bSaveGray);
    EXPECT_TRUE(std::bit_cast<ScalingBits>(100U << 7 | 100U << 19).IsUnscaled());
    EXPECT_TRUE(std::bit_cast<StapleBits>(uint16_t{0x0304}).IsOn());

    Bytes stored(sizeof(MainPrivateData));
    stored[1816] = 2;
    EXPECT_TRUE(StoredRecord<MainPrivateData>(stored).Tesv.bForceMono);

    auto model = MdBase();
    model.Set(ModelCap::LongAccessCodes);
    model.Set(ModelField::FamilyCode, 0x1FF);
    EXPECT_EQ(+model.dwModelCaps7, 1U << 31);
    EXPECT_EQ(+model.dwModelCaps4, 0xFFU << 7);
}

TEST(Records, TextEndsWithItsField)
{
    struct {
        FixedText<char, 4> text = {{'a', 'b', 'c', 'd'}};
        char next = 'e';
    } record;
    EXPECT_EQ(record.text.View(), "abcd");
    record.text.Assign("uvwxyz");
    EXPECT_EQ(record.text.View(), "uvw");
    EXPECT_EQ(record.next, 'e');
}

TEST(JobRecords, AMissingRecordReadsAsZeros)
{
    TestHost host;
    host.settings.main.nCopies = 3;
    host.settings.bHasMain = false;
    const JobRecords job(&host);
    EXPECT_TRUE(!job.HasMain() && job.HasModel() && job.HasModule() && job.HasDevMode());
    EXPECT_EQ(job.Copies(), 0);

    host.bHasSettings = false;
    EXPECT_THROW(JobRecords{&host}, std::invalid_argument);
}

TEST(JobRecords, AScaledJobTakesThePaperRecord)
{
    TestHost host;
    const JobRecords job(&host);
    host.settings.devMode.dmPaperSize = Paper::A4;
    EXPECT_EQ(job.PaperCode(), Paper::Unlisted);
    host.settings.papers.emplace_back().wPaperCode = Paper::A3;
    EXPECT_EQ(job.PaperCode(), Paper::A3);
    job.main.dwScaling.bOff = 1;
    EXPECT_EQ(job.PaperCode(), Paper::A4);
}

TEST(Queries, DictalineFollowsTheHostThenTheModelThenTheRegistry)
{
    TestMachine machine;
    TestHost host;
    const JobRecords job(&host);
    EXPECT_TRUE(TakesDictaline(job));
    host.settings.model.Set(ModelCap::NoDictaline);
    EXPECT_FALSE(TakesDictaline(job));
    host.settings.model.Set(ModelCap::NoDictaline, false);
    machine.registry.Set(platform::Hive::LocalMachine, Widen(ModelSwitchKey), u"IsDictaline", NumberValue(0));
    EXPECT_FALSE(TakesDictaline(job));
    host.settings.dictalineSetting = true;
    EXPECT_TRUE(TakesDictaline(job));
}

// The user interface writes a printer's values under the key that this rule gives, so a key named otherwise is one
// that nobody writes: the name in the host's code page, as the host prepares it, with every backslash byte then made a
// comma, and the path cut to the 259 bytes of its buffer where a character starts. A name that the host refuses to
// convert has no key, nor has one whose path the host converts to one that is not below the driver's key.
TEST(Queries, APrintersKeyIsNamedByTheRuleOfTheUsersInterface)
{
    struct Case {
        std::u16string printer;
        bool bRefusesLongTexts;
        std::optional<std::string> keyName;                    // in the host's code page
        std::optional<std::u16string> widePath = std::nullopt; // what the host makes of the path, if not its conversion
    };
    const std::u16string letters(236, u'k');
    const std::string bytes(236, 'k');
    const Case cases[] = {
        {u"\\\\server\\queue", false, ",,server,queue"},
        {u"\\\\server\\a,b", false, ",,server,a_b"}, // the host makes its comma "_" before ours are made
        {u"\u30BD", false, "\x83,"},                 // its second byte is a backslash
        {letters.substr(1) + u"\u3042", true, bytes.substr(1) + "\x82\xA0"}, // 237 bytes fill the path
        {letters.substr(1) + u"\u3042", false, bytes.substr(1) + "\x82\xA0"},
        {std::u16string(238, u'k'), true, std::string(237, 'k')}, // 238 bytes do not fit
        {letters + u"\u3042", true, bytes},                       // nor does the last character of these
        {letters + u"\u3042", false, bytes},
        {letters + u"\u3042" + letters.substr(0, 62), true, std::nullopt}, // 300
        {letters + u"\u3042" + letters.substr(0, 62), false, bytes},
        {u"queue", false, std::nullopt, u""},
        {u"queue", false, std::nullopt, u"SOFTWARE\\Varanda Lumen\\x"},
        {u"queue", false, std::nullopt, u"SOFTWARE\\Varanda Lume\\"},
    };
    for (const Case& row : cases) {
        TestSettings settings;
        settings.nCodePage = CodePage::Japanese;
        settings.bRefusesLongTexts = row.bRefusesLongTexts;
        settings.wideAnswer = row.widePath;
        const std::optional<std::u16string> expected =
            row.keyName ? std::optional(ToWide("SOFTWARE\\Varanda Lume\\" + *row.keyName, CodePage::Japanese))
                        : std::nullopt;
        for (const auto& conversions : {KeyNameConversions::Bounded(settings), KeyNameConversions::Whole(settings)})
            EXPECT_EQ(PrinterKeyPath(settings, row.printer, conversions), expected) << "in row " << &row - cases + 1;
    }
}

TEST(Naming, StampsFollowTheLanguage)
{
    const TestClock clock;
    EXPECT_EQ(DateStamp(clock.now, Language::German, ' '), "_150624_141503007");
    EXPECT_EQ(DateStamp(clock.now, Language::English, ' '), " 061524 141503007");
    EXPECT_EQ(DateStamp(clock.now, Language::Japanese), "_240615_141503007");
}

} // namespace
} // namespace dodezo::test
