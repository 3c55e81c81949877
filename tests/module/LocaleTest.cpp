#include "jobheader/CPDLInit.h"
#include "module/Exports.h"
#include "module/RichJob.h"
#include "module/TurkishLocale.h"

#include <clocale>
#include <locale>
#include <sstream>

namespace dodezo::test {
namespace {

// MinGW's C++ library knows no locale by name, so that one takes its numbers from the C library's.
struct PunctuationOfTheCLibrary : std::numpunct<char> {
    char do_decimal_point() const override { return *std::localeconv()->decimal_point; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

// The locale is the application's to choose.
class ForeignLocale : public RichJob {
protected:
    ~ForeignLocale() override { std::locale::global(std::locale::classic()); }

    static void Enter()
    {
        ASSERT_TRUE(SetTurkishLocale());
        std::locale::global(std::locale(std::locale::classic(), new PunctuationOfTheCLibrary));
        ASSERT_EQ((std::ostringstream() << 1234.5).str(), "1.234,5");
    }
};

TEST_F(ForeignLocale, ChangesNoByteOfAJob)
{
    const Outcome plain = Run();
    Enter();
    const Outcome foreign = Run();
    EXPECT_TRUE(foreign.bEnded);
    EXPECT_TRUE(foreign.stream == plain.stream);
    EXPECT_TRUE(foreign.target == plain.target);
    EXPECT_EQ(foreign.log, plain.log);
    EXPECT_STREQ(std::localeconv()->decimal_point, ",");
}

TEST_F(ForeignLocale, ChangesNoFractionOfAHeaderOrAMessage)
{
    MainPrivateData& main = host.settings.main;
    main.fLightness = 0.25F;
    main.UnscaledCustomSize = {2105, 2970, {}, {1}};
    main.dwScaling.bOff = 1;
    host.settings.devMode.dmPaperSize = Paper::Custom;
    Enter();

    struct Header : CPDLInit {
    } header;
    header.SendPJL_SETKLIGHTNESS(&host);
    header.SendDictaline_LGHT0(&host);
    header.SendDictaline_RGST(&host, 12.7F, 38.1F);
    header.SendDictaline_SCSZ(&host);
    EXPECT_EQ(host.stream, "@PJL SET KLIGHTNESS=0.250000 \r\nLGHT 0,0.250000;RGST 0.50,1.50;SCSZ 210.50,297.00,m;");

    GetClass("CDodEzo", 13);
    EXPECT_THAT(system.errorBoxes, testing::ElementsAre(testing::EndsWith("0.14")));
}

} // namespace
} // namespace dodezo::test
