#include "base/DriverSettings.h"
#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

struct CommentedJob : Job {
    CommentedJob()
    {
        main.wPagesPerSheet = 2;
        main.nCopies = 3;
    }

    void Configure(const std::u16string& name, std::u16string_view text)
    {
        machine.registry.Set(platform::Hive::LocalMachine, DriverKey, name, WideValue(text));
    }

    std::string Product() { return Sent(&CPDLInit::SendProductCodeComment); }
    std::string Info() { return Sent(&CPDLInit::SendJobInfoComment); }
    std::string Reference() { return Sent(&CPDLInit::SendPJL_SETKPJRI); }
};

TEST(ProductComment, ListsTheSpecialSheets)
{
    CommentedJob job;
    EXPECT_EQ(job.Product(), "@PJL COMMENT=\"DEZO:UP 2; COPY 3;\"\r\n");

    job.Configure(u"ProductTag", u"A\"B\nCDE");
    job.main.dwCover.bOn = 1;
    job.main.dwSheetOption1.bBack = 1;
    job.main.dwSheetOption2.bOn = 1;
    job.main.dwInterleaf.bOn = 1;
    std::ranges::copy(std::array{1, 2, 7, 300, 3, 0, 0, 0, 0, 255, 9}, job.main.awInsertPages);
    EXPECT_EQ(job.Product(), "@PJL COMMENT=\"ABCD:UP 2; COPY 3; CVR 2; PGIS 1,7,3,255; TSIS 1;\"\r\n");
}

TEST(ProductComment, SaysWhoMakesTheCopies)
{
    CommentedJob job;
    job.devMode.dmFields.bCollate = 1;
    job.devMode.dmCollate = 1;
    job.devMode.dmCopies = 1;
    EXPECT_THAT(job.Product(), HasSubstr(" SQTY 3;"));
    job.devMode.dmCopies = 5;
    EXPECT_THAT(job.Product(), HasSubstr(" COPY 3;"));

    job.settings.dwEnvironmentCode = AnsiEnvironment;
    job.model.Set(ModelCap::DeviceCollates);
    EXPECT_THAT(job.Product(), HasSubstr(" QTY 5;"));
    job.devMode.dmCollate = 0;
    EXPECT_THAT(job.Product(), HasSubstr(" COPY 5;"));
}

TEST(InfoComment, ReportsAndCorrectsTheSettings)
{
    CommentedJob job;
    job.main.wDuplex.bOn = 1;
    job.model.Set(ModelCap::BuiltInDuplex);
    job.model.Set(ModelField::ColorLevel, 4);
    EXPECT_EQ(job.Info(),
              "@PJL COMMENT=\"INFO:NUP 2; DUPLEX ON; COPY 3; COLORMODE COLOR; IPADDRESS <192.168.1.20>;\"\r\n");

    job.model.Set(ModelCap::BuiltInDuplex, false);
    job.main.Tesv.bForceMono = 1;
    EXPECT_THAT(job.Info(), HasSubstr(" DUPLEX OFF; COPY 3; COLORMODE MONO;"));
    EXPECT_FALSE(job.main.wDuplex.bOn);
    EXPECT_EQ(job.main.ColorMode.wColorMode, PrintColor::Monochrome);

    job.main.wDuplex.bManual = 1;
    job.model.Set(ModelField::ColorLevel, 3);
    job.model.Set(ModelCap::ColorDevice);
    job.settings.bFlag206 = true;
    EXPECT_THAT(job.Info(), HasSubstr(" DUPLEX ON; COPY 3; COLORMODE COLOR;"));
}

TEST(LocalAddress, FallsBackOnTheLastEthernetAdapter)
{
    CommentedJob job;
    job.machine.network.addresses = {{0, 0, 0, 0}, {127, 0, 0, 1}};
    EXPECT_EQ(CPDLInit::GetLocalAddressString(nullptr), std::nullopt);
    EXPECT_THAT(job.Info(), HasSubstr("<0.0.0.0>"));

    job.machine.network.adapters = {{false, "10.0.0.9"}};
    EXPECT_EQ(CPDLInit::GetLocalAddressString(nullptr), "0.0.0.0");
    job.machine.network.adapters = {{true, "10.0.0.1"}, {true, "10.0.0.2;\"\r\n"}, {false, "10.0.0.3"}};
    EXPECT_THAT(job.Info(), HasSubstr("<10.0.0.2>"));
}

TEST(LocalAddress, FallsBackOnTheDriversLibraryForIpv6)
{
    Job job;
    job.machine.network.addresses.clear();
    job.settings.driverDirectory = TestProgramFolder();
    EXPECT_EQ(CPDLInit::GetLocalAddressString(&job.host), "2001:0db8:85a3:08d3:1319:8a2e:0370:7344%12");
    EXPECT_EQ(job.machine.loader.nLoaded, 0);

    job.machine.system.version = {5, 0, true};
    EXPECT_EQ(CPDLInit::GetLocalAddressString(&job.host), std::nullopt);
}

// 192.168.1.20 is "24" "1." "01" "0K". The time is year "O", day 167 times 24 "gy", 903 seconds "9v" and 7
// milliseconds "07", which goes backwards.
TEST(JobReference, InterleavesAddressAndTime)
{
    CommentedJob job;
    EXPECT_EQ(job.Reference(), "");
    ASSERT_TRUE(job.header->LoadIpHelper());
    EXPECT_EQ(job.Reference(), "@PJL SET KPJRI=\"27401v.90y1g0OK\"\r\n");

    // 84 is "0\", whose backslash would take the closing quote for the byte that it escapes.
    job.machine.network.addresses = {{192, 168, 1, 84}};
    EXPECT_EQ(job.Reference(), "@PJL SET KPJRI=\"27401v.90y1g0O\\\\\"\r\n");
}

TEST(JobReference, OfAMachineWithoutAnAddressIsRandom)
{
    CommentedJob job;
    job.machine.network.addresses = {{127, 0, 0, 1}, {0, 0, 0, 0}};
    job.header->LoadIpHelper();

    // The hour is not part of the reference, so only the address can differ.
    const std::string first = job.Reference();
    ++job.machine.clock.now.wHour;
    const std::string second = job.Reference();
    EXPECT_NE(first, second);
    EXPECT_EQ(second.size(), "@PJL SET KPJRI=\"\"\r\n"s.size() + 15);
}

TEST(JobReference, TakesOnlyAnAlphabetThatFitsItsLine)
{
    CommentedJob job;
    job.Configure(u"JobReferenceAlphabet", u"ab" + std::u16string(92, u'z'));
    EXPECT_EQ(CPDLInit::EncodeBase94(94 * 94 + 94, 2), "ba");
    EXPECT_EQ(CPDLInit::EncodeBase94(95, 1), "b");

    for (const std::u16string& unfit : {std::u16string(93, u'z'), std::u16string(94, u'"')}) {
        job.Configure(u"JobReferenceAlphabet", unfit);
        EXPECT_EQ(CPDLInit::EncodeBase94(94, 2), "10");
    }
}

} // namespace
} // namespace dodezo::test
