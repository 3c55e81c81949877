#include "jobheader/CPDLInit.h"

#include "jobheader/finishing/FeedEdge.h"

namespace dodezo {
namespace {

// A job whose pages may lie either way is fed short edge first only if both orientations ask for it.
bool FeedsShortEdgeFirst(FeedEdgeBits feed)
{
    return IsShort(FeedEdgeFor(feed, Orientation::Portrait)) && IsShort(FeedEdgeFor(feed, Orientation::Landscape));
}

} // namespace

void CPDLInit::SendPJL_SETTIMEOUT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.FamilyCode() != ModelFamily::WithoutTimeout && !job.model.Has(ModelCap::NoTimeout))
        Stream(pHost).Write("@PJL SET TIMEOUT=300 \r\n");
}

void CPDLInit::SendPJL_SETKMANUALDUPLEX(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.main.wDuplex.bManual && job.model.Has(ModelCap::ManualDuplex))
        Stream(pHost).Write("@PJL SET KMANUALDUPLEX=").Write("ON \r\n");
}

void CPDLInit::SendPJL_SETKJOBSPOOLPRINT(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.module.dwJobOptionBits.bStorageUnit || job.module.dwJobOptionBits.bSpoolMemory)
        Stream(pHost).Write("@PJL SET KJOBSPOOLPRINT=").Write(job.main.wSpool.bSpoolPrint ? "ON \r\n" : "OFF \r\n");
}

void CPDLInit::SendPJL_SETKFEEDEDGE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const FeedEdgeBits feed = job.main.wFeedEdge;
    if (feed.bChosen && !FinishingDecidesEdge(job))
        Stream(pHost)
            .Write("@PJL SET KFEEDEDGE=")
            .Write(FeedsShortEdgeFirst(feed) ? "SHORTEDGE \r\n" : "LONGEDGE \r\n");
}

void CPDLInit::SendPJL_SETKPAGESPERSHEET(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.Has(ModelCap::PagesPerSheet))
        return;
    const int nPages = job.main.wBooklet.IsMadeByDriver() ? 1 : job.main.wPagesPerSheet;
    Stream(pHost).Write("@PJL SET KPAGESPERSHEET=").Format("%d \r\n", nPages);
}

void CPDLInit::SendPJL_SETKSECURITYWATERMARK(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.HasMain() || job.main.ColorMode.wColorMode == PrintColor::DualColor)
        return;
    const auto* pWatermark =
        static_cast<const WatermarkSettings*>(job.settings.GetPrivateItem(PrivateItem::SecurityWatermark, 0));
    if (pWatermark && pWatermark->dwOn)
        Stream(pHost).Write("@PJL SET KSECURITYWATERMARK=").Write("ON \r\n");
}

void CPDLInit::SendPJL_SETKBARCODEWIDTHADJMODE(CApiPDLHost* pHost)
{
    if (JobRecords(pHost).main.bBarcodeWidthAdjustment)
        Stream(pHost).Write("@PJL SET KBARCODEWIDTHADJMODE=").Write("ON \r\n");
}

void CPDLInit::SendPJL_DEFAULTJOBOFFSET(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.main.dwMainFlags.bJobOffset && job.model.TakesPjlFinishing())
        Stream(pHost).Write("@PJL DEFAULT JOBOFFSET=").Write("ON \r\n");
}

void CPDLInit::SendPJL_SETKROTATEDCOLLATION(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.main.dwMainFlags.bRotatedCollation && job.model.TakesPjlFinishing())
        Stream(pHost).Write("@PJL SET KROTATEDCOLLATION=").Write("ON \r\n");
}

} // namespace dodezo
