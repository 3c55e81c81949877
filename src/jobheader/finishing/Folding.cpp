/*
 * Writes the PJL lines that ask the device to fold. SendPJL_SETKBOOKLET handles sheets folded in
 * two or three, with their count and printed side. SendPJL_SETKFOLD handles folds that a finisher
 * makes on a stapled job, and stays silent when dwFold already asks for one of the other folds.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/finishing/Finisher.h"

namespace dodezo {
namespace {

// How many sheets are folded in two together; 0 for a job that is not.
uint32_t SheetsFoldedInTwo(const MainPrivateData& main)
{
    constexpr uint32_t DefaultSheets = 5;
    // A booklet comes before the plain fold, and a sheet count of 0 then means 5 sheets. A plain
    // fold with a count of 0 returns 0 and is treated as no fold in two.
    if (main.wBooklet.bOn && main.wBooklet.nFoldKind == BookletBits::FoldInTwo)
        return main.wBooklet.nSheetCount ? main.wBooklet.nSheetCount : DefaultSheets;
    return main.dwFold.bTwoFold ? main.dwFold.nTwoFoldSheets : 0;
}

void SendFold(JobStream stream, std::string_view kind, uint32_t nSheets)
{
    stream.Write("@PJL SET KBOOKLETFOLD =").Write(kind).Write("\r\n");
    stream.Write("@PJL SET KBOOKLETCOUNT=").Format("%d", nSheets).Write("\r\n");
}

void SendPrintedSide(JobStream stream, bool bOutside)
{
    stream.Write("@PJL SET KBOOKLETTWOSIDES=").Write(bOutside ? "OUTSIDE " : "INSIDE ").Write("\r\n");
}

bool FoldsSaddleStitched(const JobRecords& job)
{
    return job.main.wStaple.position == StaplePosition::Saddle &&
           (job.Page().wSheetCount != 0 || IsOneOf(job.model.wDeviceKind, 3, 5));
}

} // namespace

void CPDLInit::SendPJL_SETKBOOKLET(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const FoldBits fold = job.main.dwFold;
    if (const uint32_t nSheets = SheetsFoldedInTwo(job.main)) {
        SendFold(Stream(pHost), "TWO ", nSheets);
        // Keep this call ahead of the test of m_bModelCode62Series, which relies on up-to-date
        // flags.
        UpdateModelFlags(pHost);
        if (m_bModelCode62Series)
            SendPrintedSide(Stream(pHost), job.main.dwBookletOutside.bOn);
    } else if (fold.bThreeFold) {
        SendFold(Stream(pHost), "THREE-SCROLL ", fold.nThreeFoldSheets);
        SendPrintedSide(Stream(pHost), fold.bOutside);
        Stream(pHost)
            .Write("@PJL SET KBOOKLETRIGHTANDLEFT=")
            .Write(fold.bLeftUp ? "LEFTUP " : "RIGHTUP ")
            .Write("\r\n");
    }
}

void CPDLInit::SendPJL_SETKFOLD(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const bool bFoldedAlready = job.main.dwFold.bTwoFold || job.main.dwFold.bThreeFold;
    if (!job.model.TakesPjlFinishing() || !job.main.wStaple.IsOn() || bFoldedAlready || !job.Finisher())
        return;

    // Reverse folding is tried first. A booklet maker without that capability can still get KFOLD
    // below, if the job is saddle stitched.
    if (FinisherCode(job) == Finisher::BookletMaker && job.model.Has(ModelCap::ReverseFold))
        Stream(pHost).Write("@PJL SET FINISH=").Write("KREVERSEFOLD \r\n");
    else if (FinisherCode(job) == Finisher::Folder || FoldsSaddleStitched(job))
        Stream(pHost).Write("@PJL SET FINISH=").Write("KFOLD \r\n");
}

} // namespace dodezo
