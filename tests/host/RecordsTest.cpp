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

TEST(Queries, APrinterNameIsOneKey)
{
    TestSettings settings;
    settings.nCodePage = CodePage::Japanese;
    EXPECT_EQ(PrinterKeyPath(settings, u"\\\\server\\\u8868", KeyNameConversions::Bounded(settings)),
              u"SOFTWARE\\Varanda Lume\\,,server,\u8868");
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
