#include "jobheader/Job.h"

namespace dodezo::test {
namespace {

TEST(DictalineColor, ModeFollowsTheColorLevel)
{
    const struct {
        int mode;
        bool bMonochromeOption;
        const char* pszPlain;
        const char* pszAtLevel3;
    } cases[] = {
        {0, true, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {1, false, "CMOD 2;", "CMOD 1;QCLR 1;"},
        {2, false, "CMOD 0;", "CMOD 0;QCLR 0;"},
        {3, false, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {3, true, "CMOD 0;", "CMOD 0;QCLR 0;"},
        {4, false, "CMOD 1;", "CMOD 1;QCLR 0;"},
        {5, false, "CMOD 1;", ""},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.mode);
        Job job;
        job.main.ColorMode.wColorMode = static_cast<PrintColor>(test.mode);
        job.main.wColorOptions.bMonochrome = test.bMonochromeOption;
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_CMOD), test.pszPlain);
        job.model.Set(ModelField::ColorLevel, 3);
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_CMOD), test.pszAtLevel3);
        job.module.dwJobOptionBits.bColorOff = 1;
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_CMOD), "CMOD 0;");
    }
}

struct AdjustedJob : Job {
    AdjustedJob()
    {
        main.dwColorMatching.bNoSimulation = 1;
        main.wColorOptions.bMatchColors = 1;
        main.wColorOptions.bHighGloss = 1;
        main.dwAdjustmentOn = 1;
        main.dwAdjustment.mode = AdjustmentMode::HueAndTone;
        main.fLightness = 0.5F;
        main.fContrast = -10;
        main.fSaturation = 3;
        main.nHue = -7;
    }
};

TEST(DictalineColor, SettingsComeInOrder)
{
    AdjustedJob job;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ColorSettings),
              "CMOD 1;SMNT 0;MCLR 2;GLOS 1;CRES;GRAY 0;LGHT 1,-10.000000;LGHT 0,0.500000;SATU 3.000000;HUE 0,-7;");

    job.main.dwColorMatching.bDeviceDefault = 1;
    job.main.wColorOptions.bGray = 1;
    job.main.dwAdjustment.mode = AdjustmentMode::RgbLevels;
    job.main.afRgbLevels[2] = 1.25F;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ColorSettings),
              "CMOD 1;MCLR 2;GLOS 1;CRES;GRAY 1;RGBL 0,0.000000;RGBL 1,0.000000;RGBL 2,1.250000;");
}

TEST(DictalineColor, LeavesOutWhatDeviceOrJobCannotUse)
{
    AdjustedJob job;
    job.model.Set(ModelField::ColorLevel, 1);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ColorSettings), "CMOD 1;SMNT 0;MCLR 2;");

    job.model.Set(ModelField::ColorLevel, 2);
    job.main.ColorMode.wColorMode = PrintColor::Monochrome;
    job.main.wColorOptions.bMonochrome = 1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ColorSettings), "CMOD 0;GLOS 1;CRES;");

    job.settings.dictalineSetting = false;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_ColorSettings), "");
}

TEST(DictalineColor, AnyHueOfItsOwnSendsAllSix)
{
    Job job;
    job.main.fHueYellow = 2;
    job.main.fHueMagenta = -6;
    job.main.dwAdjustment.nHueMode = 4;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_HUE),
              "HUE 1,0.000000;HUE 2,2.000000;HUE 3,0.000000;HUE 4,0.000000;HUE 5,0.000000;HUE 6,-6.000000;");
    job.main.dwAdjustment.nHueMode = 7;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_HUE), "");
}

TEST(DictalineColor, SimulatesByKind)
{
    Job job;
    job.main.wMonitor.nKind = 4;
    for (const char* pszCommand :
         {"SMNT 0;", "SMNT 2;", "SMNT 1;", "SMNT 3;", "SMNT 4;", "SMNT 5;", "!R!SMNT5;EXIT;", "SMNT 0;"}) {
        EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_SMNT), pszCommand);
        ++job.main.wSimulation.nKind;
    }
}

TEST(DictalineColor, DescribesACustomMonitor)
{
    Job job;
    job.main.wMonitor.nKind = 5;
    job.main.wMonitor.nWhitePoint = 5;
    job.main.nMonitorGamma = 22;
    std::ranges::copy(std::array{7, 70, 700, 1000, 1001, 0}, job.main.anMonitorValues);
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MonitorSimulation),
              "!R!SMNT7,9300,0.007,0.070,0.700,1.000,0.000,0.000,2.2;EXIT;");

    job.main.wMonitor.nWhitePoint = 6;
    job.main.nMonitorGamma = 5;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MonitorSimulation),
              "!R!SMNT7,5000,0.007,0.070,0.700,1.000,0.000,0.000,1.0;EXIT;");

    job.main.anMonitorValues[5] = -1;
    EXPECT_EQ(job.Sent(&CPDLInit::SendDictaline_MonitorSimulation), "");
}

} // namespace
} // namespace dodezo::test
