#include "jobheader/CPDLInit.h"

#include "base/Table.h"

namespace dodezo {
namespace {

constexpr int16_t FineResolution = 1200;

bool PrintsFine(const JobRecords& job)
{
    return job.devMode.dmPrintQuality == FineResolution;
}

// By the device's kind of resolution conversion.
int ConvertedBitsPerPixel(const JobRecords& job)
{
    constexpr Row<uint16_t, int> AtFineResolution[] = {{1, 2}, {2, 8}, {4, 8}, {5, 8}, {6, 1}};
    constexpr Row<uint16_t, int> AtOtherResolutions[] = {{1, 4}, {2, 8}, {3, 8}, {4, 8}, {5, 8}};

    const uint16_t wKind = job.model.wResolutionConversion;
    if (PrintsFine(job))
        return LookUp(AtFineResolution, wKind).value_or(2);
    if (wKind == 6 && !job.main.dwSecondGrayLevel.bOn)
        return 1;
    return LookUp(AtOtherResolutions, wKind).value_or(2);
}

int BitsPerPixel(const JobRecords& job, PdlId language)
{
    if (job.model.wResolutionConversion != 0)
        return ConvertedBitsPerPixel(job);
    if (job.model.Get(ModelField::DepthCode) == 4)
        return 4;
    if (!job.model.Has(ModelCap::ColorDevice))
        return job.main.dwSecondGrayLevel.bOn && language != PdlId::PclVariant ? 2 : 1;
    if (job.main.wColorOptions.bFourBitsPerPixel)
        return 4;
    return IsOneOf(job.model.ColorLevel(), 4, 6) ? 2 : 1;
}

bool ConvertsResolution(const JobRecords& job)
{
    const uint16_t wKind = job.model.wResolutionConversion;
    if (PrintsFine(job))
        return IsOneOf(wKind, 4, 6);
    if (wKind != 3)
        return wKind == 2;
    const bool bOnlyWhenForced = job.model.ModelClass() == 2 && IsOneOf(job.model.wModelCode, 81, 82, 83);
    return job.main.dwSecondGrayLevel.bOn && (!bOnlyWhenForced || job.main.dwForceResolutionConversion != 0);
}

} // namespace

void CPDLInit::SendPJL_SETRESOLUTION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const int nDpi = PrintsFine(job) && IsPcl() ? 600 : job.devMode.dmPrintQuality;
    if (IsOneOf(nDpi, 1200, 600, 300, 150))
        Stream(pHost).Write("@PJL SET RESOLUTION=").Format("%d\r\n", nDpi);
}

void CPDLInit::SendPJL_SETBITSPERPIXEL(CApiPDLHost* pHost)
{
    Stream(pHost).Format("@PJL SET BITSPERPIXEL=%d \r\n", BitsPerPixel(JobRecords(pHost), m_nPdlId));
}

void CPDLInit::SendPJL_SETKRESOLUTIONCONVERSION(CApiPDLHost* pHost)
{
    if (!pHost)
        return;
    const JobRecords job(pHost);
    if (job.HasModel() && job.HasMain())
        Stream(pHost).Write("@PJL SET KRESOLUTIONCONVERSION=").Write(ConvertsResolution(job) ? "ON \r\n" : "OFF \r\n");
}

} // namespace dodezo
