#include "jobheader/CPDLInit.h"

#include "base/Numbers.h"
#include "host/EnvironmentReport.h"
#include "jobheader/TextGuard.h"
#include "jobheader/text/PjlText.h"

#include <cmath>

namespace dodezo {
namespace {

const char* YesOrNo(bool bValue)
{
    return bValue ? "YES" : "NO";
}

std::string Number(uint16_t value)
{
    return Format("%d", value);
}

std::string Percent(double value)
{
    return Format("%d%%", Saturate<int32_t>(std::round(value)));
}

} // namespace

void CPDLInit::SendPJL_EnvironmentInfo(CApiPDLHost* pHost)
{
    const EnvironmentReport* pReport = JobRecords(pHost).settings.GetEnvironmentReport();
    if (!pReport)
        return;

    // The guard also takes away a line end that the host has put behind a text, so each line gets exactly one.
    const auto text = [this](const auto& field) { return Guard(CopyString(field.View()), ValuePlace::RestOfLine); };
    const EnvironmentReport& report = *pReport;
    const std::pair<std::string_view, std::string> lines[] = {
        {"@PJL SET OSVERSION=", text(report.wszOsVersion)},
        {"@PJL SET SERVICEPACKS=", text(report.wszServicePacks)},
        {"@PJL SET REGIONALSETTING=", text(report.wszRegionalSetting)},
        {"@PJL SET DRIVERVERSION=", text(report.wszDriverVersion)},
        {"@PJL SET PRINTERMODEL=", text(report.wszPrinterModel)},
        {"@PJL SET SERVER=", YesOrNo(report.bServer)},
        {"@PJL SET WORKSTATION=", YesOrNo(report.bWorkstation)},
        {"@PJL SET TOTALPHYSICALMEMORY=", text(report.wszTotalMemory)},
        {"@PJL SET AVAILPHYSICALMEMORY=", text(report.wszAvailableMemory)},
        {"@PJL SET IEVERSION=", text(report.wszBrowserVersion)},
        {"@PJL SET USERMODEDRIVER=", YesOrNo(report.bUserModeDriver)},
        {"@PJL SET KERNELMODEDRIVER=", YesOrNo(report.bKernelModeDriver)},
        {"@PJL SET PRINTINGPORT=", text(report.wszPort)},
        {"@PJL SET PDLSELECTION=", text(report.wszPdlSelection)},
        {"@PJL SET GDIMODE=", OnOrOff(report.bGdiMode)},
        {"@PJL SET PAGESIZE=", text(report.wszPageSize)},
        {"@PJL SET PRINTSIZE=", text(report.wszPrintSize)},
        {"@PJL SET PAGEORIENTATION=", text(report.wszOrientation)},
        {"@PJL SET PAGEROTATED=", OnOrOff(report.bPageRotated)},
        {"@PJL SET PAGESPERSHEET=", Number(report.wPagesPerSheet)},
        {"@PJL SET SCALING=", Percent(report.wScalingPercent)},
        {"@PJL SET DUPLEX=", OnOrOff(report.bDuplex)},
        {"@PJL SET BOOKLETMODE=", OnOrOff(report.bBooklet)},
        {"@PJL SET GUTTERWIDTH_LE=", Percent(report.fGutterLongEdge * 100.0)},
        {"@PJL SET GUTTERWIDTH_SE=", Percent(report.fGutterShortEdge * 100.0)},
        {"@PJL SET REDUCEIMAGETOFIT=", OnOrOff(report.bReduceToFit)},
        {"@PJL SET DOWNLOADTTFBITMAP=", OnOrOff(report.bDownloadBitmaps)},
        {"@PJL SET DOWNLOADTTFOUTLINE=", OnOrOff(report.bDownloadOutlines)},
        {"@PJL SET DISABLEDEVICEFONT=", OnOrOff(report.bDisableDeviceFonts)},
        {"@PJL SET PRINTTEXTASBLACK=", OnOrOff(report.bTextAsBlack)},
        {"@PJL SET MIRRORPRINTING=", OnOrOff(report.bMirror)},
        {"@PJL SET OUTPUTCOPIES=", Number(report.wCopies)},
        {"@PJL SET COLLATE=", OnOrOff(report.bCollate)},
        {"@PJL SET REVERSEORDER=", OnOrOff(report.bReverseOrder)},
        {"@PJL SET WATERMARK=", OnOrOff(report.bWatermark)},
        {"@PJL SET PROLOGEPILOG=", OnOrOff(report.bPrologEpilog)},
    };
    for (const auto& [keyword, value] : lines)
        Stream(pHost).Write(keyword).Format("%s\n", value);
}

} // namespace dodezo
