#include "jobheader/CPDLInit.h"

#include "base/Table.h"

namespace dodezo {
namespace {

constexpr Row<uint32_t, int> EconomyPercentages[] = {{2, 75}, {3, 50}};

constexpr uint16_t PresetWithoutGrays = 14;

uint32_t EconomyLevel(CApiPDLHost* pHost)
{
    return JobRecords(pHost).main.dwMainFlags.nEcoLevel;
}

// For every colour mode but dual colour; nothing where the device is left to its own.
std::optional<std::string_view> ColorModeValue(const JobRecords& job)
{
    const bool bMonochrome = job.main.PrintsMonochrome();
    if (job.module.dwJobOptionBits.bColorOff || (bMonochrome && job.module.dwJobFlags.bPrintMonochrome))
        return "MONO \r\n";
    if (!job.model.HasFullColorLevel() || job.main.ColorMode.wColorMode > PrintColor::FullColor)
        return std::nullopt;
    return bMonochrome ? "MONO \r\n" : "COLOR \r\n";
}

} // namespace

void CPDLInit::SendPJL_SETECONOMODE(CApiPDLHost* pHost)
{
    const bool bOn = EconomyLevel(pHost) != 0;
    Stream(pHost).Write("@PJL SET ECONOMODE=").Write(bOn ? "ON \r\n" : "OFF \r\n");
}

void CPDLInit::SendPJL_SETKECOPRNLEVEL(CApiPDLHost* pHost)
{
    SendPJL_SETECONOMODE(pHost);
    if (const uint32_t nLevel = EconomyLevel(pHost))
        Stream(pHost).Write("@PJL SET KECOPRNLEVEL=").Format("%d \r\n", nLevel);
}

void CPDLInit::SendPJL_SETKECOPLEVEL(CApiPDLHost* pHost)
{
    if (const uint32_t nLevel = EconomyLevel(pHost))
        Stream(pHost).Write("@PJL SET KECOPLEVEL=").Format("%d \r\n", LookUp(EconomyPercentages, nLevel).value_or(0));
}

void CPDLInit::SendPJL_SETKCOLORMODE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    job.ApplyForcedMonochrome();
    if (!IsOneOf(m_nPdlId, PdlId::PclXl, PdlId::Pcl))
        return;

    JobStream stream = Stream(pHost);
    if (job.main.ColorMode.wColorMode != PrintColor::DualColor) {
        if (const std::optional<std::string_view> value = ColorModeValue(job))
            stream.Write("@PJL SET KCOLORMODE=").Write(*value).Write("@PJL SET KDUALCOLORMODE=").Write("OFF \r\n");
    } else if (job.model.HasFullColorLevel()) {
        stream.Write("@PJL SET KCOLORMODE=").Write("COLOR \r\n").Write("@PJL SET KDUALCOLORMODE=").Write("ON \r\n");
        stream.Write("@PJL SET KDUALCOLORPLANE=").Format("%d \r\n", static_cast<int32_t>(job.main.dwDualColorPlane));
    }
}

void CPDLInit::SendPJL_SETKGLOSS(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).Write("@PJL SET KGLOSS=").Write(job.main.wColorOptions.bHighGloss ? "HIGH \r\n" : "LOW \r\n");
}

void CPDLInit::SendPJL_SETKPRINTGRAYS(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bPossible = job.model.Has(ModelCap::ColorDevice) && job.model.Has(ModelCap::PrintGrays) &&
                           job.main.ColorMode.wColorMode != PrintColor::Monochrome &&
                           job.main.wColorPreset != PresetWithoutGrays;
    if (bPossible && job.main.dwMainFlags.bPrintGrays)
        Stream(pHost).Write("@PJL SET KPRINTGRAYS=").Write("ON \r\n");
}

void CPDLInit::SendPJL_SETKTRAPPING(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.Has(ModelCap::Trapping))
        Stream(pHost).Write("@PJL SET KTRAPPING=").Format("%d \r\n", job.main.wTrappingLevel);
}

} // namespace dodezo
