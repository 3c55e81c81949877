/*
 * Sends the PJL lines for the colour preset, the user's colour adjustment and the screening
 * options. SendPJL_ColorAdjustment is the gate for the adjustment: it sends nothing when a colour
 * profile takes its place, and otherwise SendAdjustmentValues picks the group of commands for the
 * chosen mode. Values that are zero or unknown mostly lead to no line at all, which leaves the
 * device's own setting alone.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"

namespace dodezo {
namespace {

// Devices know the colour presets under one of two families of names.
struct PresetNames {
    std::string_view firstFamily;
    std::string_view secondFamily;
};

constexpr uint16_t ExtraPreset = 15;
// A refused preset is not left out but sent as AUTO1, which is the same word in both families
// here.
constexpr PresetNames ExtraPresetNotAllowed = {"AUTO1", "AUTO1"};

// Presets 13 to 15 have no name of their own in the first family and fall back to AUTO1 there. A
// number without a row, such as 4, sends no line.
constexpr Row<uint16_t, PresetNames> Presets[] = {
    {0, {"AUTO1", "PRNSET"}},   {1, {"AUTO2", "DGRAPH"}},
    {2, {"AUTO3", "DPHOTO"}},   {3, {"AUTO4", "VIVID"}},
    {10, {"PHOTO", "DTP"}},     {11, {"TEXT", "LART"}},
    {12, {"GRAPH", "GRAPH"}},   {13, {"AUTO1", "CUSTOM"}},
    {14, {"AUTO1", "PANTONE"}}, {ExtraPreset, {"AUTO1", "CHINARED"}},
    {20, {"PNT", "PNT"}},       {21, {"ICCMATCH", "ICCMATCH"}},
};

constexpr Row<std::string_view, float MainPrivateData::*> HuesByColor[] = {
    {"@PJL SET KHUER=", &MainPrivateData::fHueRed},     {"@PJL SET KHUEG=", &MainPrivateData::fHueGreen},
    {"@PJL SET KHUEB=", &MainPrivateData::fHueBlue},    {"@PJL SET KHUEC=", &MainPrivateData::fHueCyan},
    {"@PJL SET KHUEM=", &MainPrivateData::fHueMagenta}, {"@PJL SET KHUEY=", &MainPrivateData::fHueYellow},
};

constexpr std::string_view RgbLevelKeywords[] = {
    "@PJL SET KRGBLEVELR=",
    "@PJL SET KRGBLEVELG=",
    "@PJL SET KRGBLEVELB=",
};

// The position in the list is the setting's value, and each word brings its own line end, so the
// order must not change.
constexpr std::string_view ScreenModes[] = {"NORMAL \r\n", "GRADATION \r\n", "RESOLUTION \r\n", "HIGHDEFINITION \r\n"};
constexpr std::string_view OffOrOn[] = {"OFF \r\n", "ON \r\n"};

// The keyword and its value are written together or not at all.
void SendUnlessZero(JobStream stream, std::string_view keyword, float value)
{
    if (value != 0)
        stream.Write(keyword).Format("%f \r\n", value);
}

void SendIfKnown(JobStream stream, std::string_view keyword, std::optional<std::string_view> value)
{
    if (value)
        stream.Write(keyword).Write(*value);
}

bool WantsColorAdjustment(const JobRecords& job)
{
    // A job forced to monochrome loses its adjustment, unless its colour mode is fixed.
    const bool bForcedMonochrome = job.module.dwJobFlags.bPrintMonochrome && !job.main.bColorModeFixed;
    return job.main.dwAdjustmentOn && job.main.ColorMode.wColorMode != PrintColor::Monochrome && !bForcedMonochrome;
}

bool ProfileReplacesAdjustment(const JobRecords& job)
{
    const bool bHasProfile = job.model.Has(ModelCap::ColorProfiles) && job.model.Has(ModelCap::ColorDevice) &&
                             job.main.wColorProfile && job.module.bPdlSelector == PdlSelector::Vrse;
    // Any one of these three is enough to keep the user's adjustment, even when the profile is
    // present and set to adjust colour.
    const bool bKeepAdjustment = job.main.dwMainFlags.bKeepColorAdjustment || job.main.dwMainFlags.bPrintGrays ||
                                 job.module.dwRenderOptions.bRasterized;
    return bHasProfile && job.module.wProfileOptions.bProfileAdjustsColor && !bKeepAdjustment;
}

} // namespace

void CPDLInit::SendPJL_SETKCOLORPRODUCT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bRefused = job.main.wColorPreset == ExtraPreset && !job.main.bExtraColorPreset;
    // The check for the extra preset goes before the table, which has a row for it and would let
    // its name through.
    const std::optional<PresetNames> names = bRefused ? ExtraPresetNotAllowed : LookUp(Presets, job.main.wColorPreset);
    if (!names)
        return;
    const std::string_view name =
        job.model.Has(ModelCap::SecondPresetFamily) ? names->secondFamily : names->firstFamily;
    Stream(pHost).Write("@PJL SET KCOLORPRODUCT=").Format("%s \r\n", name);
}

void CPDLInit::SendPJL_ColorAdjustment(CApiPDLHost* pHost)
{
    // The profile is considered only here. A direct call of SendAdjustmentValues sends the values
    // regardless of it.
    if (!ProfileReplacesAdjustment(JobRecords(pHost)))
        SendAdjustmentValues(pHost);
}

void CPDLInit::SendAdjustmentValues(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!WantsColorAdjustment(job))
        return;

    // The modes exclude each other, so hue and RGB levels never go out together. Any other mode
    // sends nothing.
    if (job.main.dwAdjustment.mode == AdjustmentMode::HueAndTone) {
        SendPJL_SETKHUE(pHost);
        SendPJL_SETKSATURATION(pHost);
        SendPJL_SETKLIGHTNESS(pHost);
        SendPJL_SETKCONTRAST(pHost);
    } else if (job.main.dwAdjustment.mode == AdjustmentMode::RgbLevels) {
        SendPJL_SETKRGBLEVEL(pHost);
    }
}

void CPDLInit::SendPJL_SETKHUE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // One hue for all colours goes before the six separate ones, and the two forms are never
    // mixed.
    if (job.main.dwAdjustment.HasOverallHue()) {
        if (job.main.nHue != 0)
            Stream(pHost).Write("@PJL SET KHUE=").Format("%d \r\n", job.main.nHue);
    } else if (job.main.dwAdjustment.HasHueForEachColor()) {
        // Zeros are skipped colour by colour: if only fHueRed is set, a single KHUER line goes
        // out.
        for (const auto& [keyword, pHue] : HuesByColor)
            SendUnlessZero(Stream(pHost), keyword, job.main.*pHue);
    }
}

void CPDLInit::SendPJL_SETKSATURATION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendUnlessZero(Stream(pHost), "@PJL SET KSATURATION=", job.main.fSaturation);
}

void CPDLInit::SendPJL_SETKLIGHTNESS(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendUnlessZero(Stream(pHost), "@PJL SET KLIGHTNESS=", job.main.fLightness);
}

void CPDLInit::SendPJL_SETKCONTRAST(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    SendUnlessZero(Stream(pHost), "@PJL SET KCONTRAST=", job.main.fContrast);
}

void CPDLInit::SendPJL_SETKRGBLEVEL(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // Unlike the other adjustments, levels of zero are sent too, so there are three lines each
    // time. The keywords must stay in the order of afRgbLevels, as one index serves both.
    for (size_t i = 0; i < std::size(RgbLevelKeywords); ++i)
        Stream(pHost).Write(RgbLevelKeywords[i]).Format("%f \r\n", job.main.afRgbLevels[i]);
}

void CPDLInit::SendPJL_SETKSCREENMODE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    // The record has to be there before its fields are read. A mode beyond the four known words
    // has no value to send, so the keyword is left out as well.
    if (job.HasMain())
        SendIfKnown(Stream(pHost), "@PJL SET KSCREENMODE=", At(ScreenModes, job.main.wScreen.nMode));
}

void CPDLInit::SendPJL_SETKMOIREPREVENTION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.HasMain())
        SendIfKnown(Stream(pHost), "@PJL SET KMOIREPREVENTION=", At(OffOrOn, job.main.wMoirePrevention));
}

void CPDLInit::SendPJL_SETKSUPERRESOLUTION(CApiPDLHost* pHost)
{
    // Here 0 sends OFF and 1 sends ON.
    const JobRecords job(pHost);
    if (job.HasMain())
        SendIfKnown(Stream(pHost), "@PJL SET KSUPERRESOLUTION=", At(OffOrOn, job.main.wSuperResolution));
}

} // namespace dodezo
