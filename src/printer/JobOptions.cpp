#include "printer/JobOptions.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "host/Queries.h"

namespace dodezo {
namespace {

Delivery DeliveryOf(const JobRecords& job, std::string_view portName)
{
    if (Contains(portName, "FILE") || job.module.wOutputMode.bBareDocument)
        return Delivery::Bare;
    if (!job.module.wPdfOutput.bSaveToFile)
        return Delivery::Print;
    return job.module.dwSaveOptions.mode == SaveMode::SaveAndPrint ? Delivery::SaveAndPrint : Delivery::Save;
}

// The user interface stores its settings as one record, read in one go: a larger value fails the read.
std::optional<UserSetup> ReadUserSetup(CApiSettings& settings)
{
    auto setup = UserSetup();
    uint32_t dwSize = sizeof setup;
    if (!settings.ReadUserValue("Setup", &setup, &dwSize))
        return std::nullopt;
    return setup;
}

bool CountsColorPages(const JobRecords& job)
{
    const std::optional<UserSetup> setup = ReadUserSetup(job.settings);
    return (job.module.dwJobFlags.bJobInfoComment && setup && setup->dwJobFlags.bCountColorPages) ||
           job.model.Has(ModelCap::CountsColorPages);
}

bool IsColorJob(const JobRecords& job, bool bColorResolution)
{
    const uint32_t bForceMono = job.main.Tesv.bForceMono;
    const PrintColor mode = job.main.ColorMode.wColorMode;
    DebugTrace("CPdfPrinter::GetPrtSetupOptions pPrivateData->Tesv.bForceMono = %d\n", bForceMono);
    DebugTrace("CPdfPrinter::GetPrtSetupOptions pPrivateData->ColorMode.wColorMode = %d\n", mode);
    return job.model.Has(ModelCap::ColorDevice) && bColorResolution && !bForceMono && mode != PrintColor::Monochrome;
}

// A saved file has a switch of its own, which cannot take the colours from a job that is also printed in colour.
bool HasGrayOutput(const ModulePrivateData& module, bool bMonochrome)
{
    if (!module.wPdfOutput.bSaveToFile)
        return bMonochrome;
    return module.dwSaveOptions.bSaveGray && (bMonochrome || module.dwSaveOptions.mode == SaveMode::SaveOnly);
}

} // namespace

JobOptions JobOptions::Of(const JobRecords& job, std::string_view portName)
{
    const ModulePrivateData& module = job.module;
    JobOptions options;
    options.delivery = DeliveryOf(job, portName);
    options.bAutomaticName = module.dwSaveOptions.bAutoSave;
    options.bDateStamp = options.bAutomaticName && module.dwSaveOptions.fileName == FileNameChoice::DateAndTime;

    options.bCompress = module.wPdfFlags.bCompress;
    options.bEmbedFonts = module.wPdfFlags.bEmbedFonts;
    options.bSecurity = module.wPdfFlags.bSecurity && options.delivery != Delivery::Print;
    options.wPdfVersion = job.model.wPdfLevel;

    options.bCountColorPages = CountsColorPages(job);
    options.bColorDevice = job.model.Has(ModelCap::ColorDevice);
    const ResolutionInfo* pResolution = job.settings.GetResolutionInfo();
    const ResolutionInfo resolution = pResolution ? *pResolution : ResolutionInfo();
    options.bColorResolution = resolution.bColorKind == ResolutionInfo::Color;
    options.wResolutionX = resolution.wDpiX;
    options.wResolutionY = resolution.wDpiY;
    return options;
}

void JobOptions::DecideColors(const JobRecords& job)
{
    bMonochrome = !IsColorJob(job, bColorResolution);
    bGrayOutput = HasGrayOutput(job.module, bMonochrome);
}

} // namespace dodezo
