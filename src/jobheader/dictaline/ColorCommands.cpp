#include "jobheader/CPDLInit.h"

#include "base/Table.h"

namespace dodezo {
namespace {

// The colour levels whose devices know neither gloss nor the quality commands. The second has QCLR instead.
constexpr uint32_t BasicColorLevel = 1;
constexpr uint32_t QuickColorLevel = 3;

bool TakesQualityCommands(const MdBase& model)
{
    return !IsOneOf(model.ColorLevel(), BasicColorLevel, QuickColorLevel);
}

std::string_view QuickColorCommands(const MainPrivateData& main)
{
    if (main.PrintsMonochrome())
        return "CMOD 0;QCLR 0;";
    if (main.ColorMode.wColorMode == PrintColor::QuickColor)
        return "CMOD 1;QCLR 1;";
    return main.ColorMode.wColorMode <= PrintColor::FullColor ? "CMOD 1;QCLR 0;" : "";
}

int ColorModeNumber(const JobRecords& job)
{
    if (job.module.dwJobOptionBits.bColorOff || job.main.PrintsMonochrome())
        return 0;
    return job.main.ColorMode.wColorMode == PrintColor::QuickColor ? 2 : 1;
}

// Empty for a monitor that the command cannot describe.
std::string CustomMonitorBlock(const MainPrivateData& main)
{
    constexpr int WhitePointsInKelvin[] = {5000, 5500, 6000, 6500, 7500, 9300};
    const int nKelvin = At(WhitePointsInKelvin, main.wMonitor.nWhitePoint).value_or(WhitePointsInKelvin[0]);

    std::string block = Format("!R!SMNT7,%d,", nKelvin);
    for (const int32_t nValue : main.anMonitorValues) {
        if (nValue < 0)
            return "";
        const int32_t nThousandths = nValue > 1000 ? 0 : nValue;
        AppendFormat(block, "%d.%03d,", nThousandths / 1000, nThousandths % 1000);
    }
    const int32_t nGammaTenths = std::max(main.nMonitorGamma, 10);
    return block + Format("%d.%d;EXIT;", nGammaTenths / 10, nGammaTenths % 10);
}

} // namespace

void CPDLInit::SendDictaline_ColorSettings(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendDictaline_CMOD(pHost);

    if (!job.main.wColorOptions.bMonochrome) {
        if (job.main.dwSimulation.bOn)
            SendDictaline_SMNT(pHost);
        else if (job.main.dwColorMatching.bDeviceDefault)
            SendDictaline_Empty(pHost);
        else if (job.main.dwColorMatching.bNoSimulation)
            SendDictaline_SMNT0(pHost);

        if (job.main.wColorOptions.bMatchColors)
            SendDictaline_MCLR(pHost);
    }

    if (TakesQualityCommands(job.model)) {
        SendDictaline_GLOS(pHost);
        SendDictaline_QualitySettings(pHost);
    }
}

void CPDLInit::SendDictaline_QualitySettings(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (TakesQualityCommands(job.model)) {
        SendDictaline_CRES(pHost);
        if (!job.main.wColorOptions.bMonochrome)
            SendDictaline_GRAY(pHost);
    }

    if (!job.main.dwAdjustmentOn || job.main.ColorMode.wColorMode == PrintColor::Monochrome)
        return;
    if (job.main.dwAdjustment.mode == AdjustmentMode::HueAndTone) {
        SendDictaline_LGHT1(pHost);
        SendDictaline_LGHT0(pHost);
        SendDictaline_SATU(pHost);
        SendDictaline_HUE(pHost);
    } else if (job.main.dwAdjustment.mode == AdjustmentMode::RgbLevels) {
        SendDictaline_RGBL(pHost);
    }
}

void CPDLInit::SendDictaline_CMOD(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.ColorLevel() == QuickColorLevel && !job.module.dwJobOptionBits.bColorOff)
        SendDictaline(pHost, QuickColorCommands(job.main));
    else
        SendDictaline(pHost, Format("CMOD %d;", ColorModeNumber(job)));
}

void CPDLInit::SendDictaline_SCG(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "SCG;");
}

void CPDLInit::SendDictaline_RPG(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "RPG;");
}

void CPDLInit::SendDictaline_SMNT0(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "SMNT 0;");
}

void CPDLInit::SendDictaline_SMNT(CApiPDLHost* pHost)
{
    constexpr int NumbersByKind[] = {0, 2, 1, 3, 4, 5};
    constexpr uint16_t MonitorKind = 6;

    const uint16_t nKind = JobRecords(pHost).main.wSimulation.nKind;
    if (nKind == MonitorKind)
        SendDictaline_MonitorSimulation(pHost);
    else
        SendDictaline(pHost, Format("SMNT %d;", At(NumbersByKind, nKind).value_or(0)));
}

void CPDLInit::SendDictaline_MonitorSimulation(CApiPDLHost* pHost)
{
    constexpr uint16_t CustomMonitor = 5;

    const JobRecords job(pHost);
    if (job.main.wMonitor.nKind < CustomMonitor)
        SendDictaline(pHost, Format("!R!SMNT%d;EXIT;", job.main.wMonitor.nKind + 1));
    else if (job.main.wMonitor.nKind == CustomMonitor)
        SendDictaline(pHost, CustomMonitorBlock(job.main));
}

// The choice that leaves the device's own simulation in force.
void CPDLInit::SendDictaline_Empty(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "");
}

void CPDLInit::SendDictaline_SCRN(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("SCRN %d;", JobRecords(pHost).main.wColorOptions.nScreen));
}

void CPDLInit::SendDictaline_CRES(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "CRES;");
}

void CPDLInit::SendDictaline_GRAY(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("GRAY %d;", JobRecords(pHost).main.wColorOptions.bGray));
}

void CPDLInit::SendDictaline_GLOS(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("GLOS %d;", JobRecords(pHost).main.wColorOptions.bHighGloss));
}

void CPDLInit::SendDictaline_MCLR(CApiPDLHost* pHost)
{
    SendDictaline(pHost, JobRecords(pHost).main.wColorOptions.bMatchColors ? "MCLR 2;" : "MCLR 0;");
}

void CPDLInit::SendDictaline_LGHT0(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("LGHT 0,%f;", JobRecords(pHost).main.fLightness));
}

void CPDLInit::SendDictaline_LGHT1(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("LGHT 1,%f;", JobRecords(pHost).main.fContrast));
}

void CPDLInit::SendDictaline_SATU(CApiPDLHost* pHost)
{
    SendDictaline(pHost, Format("SATU %f;", JobRecords(pHost).main.fSaturation));
}

void CPDLInit::SendDictaline_HUE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const MainPrivateData& main = job.main;
    const float afHues[] = {main.fHueRed,  main.fHueYellow, main.fHueGreen,
                            main.fHueCyan, main.fHueBlue,   main.fHueMagenta};

    if (main.dwAdjustment.HasOverallHue()) {
        SendDictaline(pHost, Format("HUE 0,%d;", main.nHue));
    } else if (main.dwAdjustment.HasHueForEachColor()) {
        for (size_t i = 0; i < std::size(afHues); ++i)
            SendDictaline(pHost, Format("HUE %d,%f;", i + 1, afHues[i]));
    }
}

void CPDLInit::SendDictaline_RGBL(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    for (size_t i = 0; i < std::size(job.main.afRgbLevels); ++i)
        SendDictaline(pHost, Format("RGBL %d,%f;", i, job.main.afRgbLevels[i]));
}

} // namespace dodezo
