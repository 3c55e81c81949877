/*
 * Closes each printed repetition of a job with comment lines about its finishing and its colour
 * pages, then ends the PJL job. Finishing choices come from the host's settings, while the colour
 * counts come from the flags that the printer kept for each page. PrintDocument sends this once
 * per repetition, so all numbers here stand for one repetition and not for the whole job.
 */
#include "pdl/CDodEzo.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "jobheader/TextGuard.h"
#include "printer/CPdfPrinter.h"

#include <algorithm>

namespace dodezo {
namespace {

// The saddle staple and all the two-staple positions share one name. A position that is missing
// here is sent as OFF.
constexpr Row<StaplePosition, std::string_view> StapleNames[] = {
    {StaplePosition::UpperLeft, "UPPER_LEFT"}, {StaplePosition::UpperRight, "UPPER_RIGHT"},
    {StaplePosition::LowerLeft, "LOWER_LEFT"}, {StaplePosition::LowerRight, "LOWER_RIGHT"},
    {StaplePosition::Saddle, "BOOKLET"},       {StaplePosition::Two, "BOOKLET"},
    {StaplePosition::LeftTwo, "BOOKLET"},      {StaplePosition::RightTwo, "BOOKLET"},
    {StaplePosition::UpperTwo, "BOOKLET"},
};

constexpr Row<uint16_t, std::string_view> PunchNames[] = {{2, "TWO"}, {3, "THREE"}, {4, "FOUR"}};

std::string_view StapleName(StapleBits staple)
{
    return staple.bWanted ? LookUp(StapleNames, staple.position).value_or("OFF") : "OFF";
}

std::string_view PunchName(PunchBits punch)
{
    return punch.bWanted ? LookUp(PunchNames, punch.nKind).value_or("OFF") : "OFF";
}

std::string_view BookletName(BookletBits booklet)
{
    if (!booklet.IsMadeByDevice())
        return "OFF";
    return booklet.nDirection == 0 ? "LEFT_EDGE" : "RIGHT_EDGE";
}

// Staple and OFF, for example, give "!R! CMNT Staple=OFF; EXIT;" on a line of its own.
void SendComment(JobStream stream, std::string_view name, std::string_view value)
{
    stream.Write("!R!").Format(" CMNT %s=%s; ", name, value).Write("EXIT;").Write("\n");
}

// How often the pages of one repetition come out of the device.
uint32_t PrintsOfEachPage(const JobRecords& job, int32_t nPageCopies)
{
    const MainPrivateData& main = job.main;
    uint32_t nPrints = nPageCopies;
    // Uncollated, the page copies count as they are. Collated, a device that collates makes all
    // copies in one repetition, and another makes a single set.
    if (main.dwMainFlags.bCollate) {
        const uint32_t nCollated = main.bCarbonCopy ? main.wCarbonCopyCopies : job.Copies();
        nPrints = job.DeviceCanCollate() ? nCollated : 1;
    }
    // The sets come on top: with wCarbonCopyCopies at 1 on a collating device and sets of 2 and 1,
    // each page is printed 4 times.
    if (main.bCarbonCopy) {
        for (const CarbonCopySet& set : main.aCarbonCopySets)
            nPrints += set.dwCopies;
    }
    return nPrints;
}

} // namespace

// The comments go out before the first UEL, and the end of job stands between two of them.
// PrintDocument calls this even after a failed copy, so that a job once begun is also ended.
void CDodEzo::SendJobFooter()
{
    SendJobComments();
    SendColorPageCount();
    SendUEL(m_pHost);
    SendPJL_EOJ(m_pHost);
    SendUEL(m_pHost);
}

// What a print-management server reads of the job.
void CDodEzo::SendJobComments()
{
    const JobRecords job(m_pHost);
    if (!job.module.UsesPrintManagement())
        return;

    // The user's texts are free text, so each passes through Guard before the colon joins them.
    const auto field = [this](std::u16string_view text) { return Guard(CopyString(text), ValuePlace::CommentField); };
    const MainPrivateData& main = job.main;
    // This goes by the device and the settings alone; a colour job whose pages are all grey still
    // counts as colour here.
    const bool bColor = job.model.HasFullColorLevel() && !main.PrintsMonochrome();
    const bool bDuplex = main.wDuplex.IsTwoSided();

    JobStream stream = Stream(m_pHost);
    SendComment(stream, "Rolb",
                field(job.module.wszTesvUserId.View()) + ':' + field(job.module.wszTesvUserInfo.View()));
    SendComment(stream, "Colormode", bColor ? "FULL_COLOR" : "BLACK_AND_WHITE");
    SendComment(stream, "Duplex", bDuplex ? "DUPLEX" : "SIMPLEX");
    if (bDuplex)
        SendComment(stream, "Binding", main.wBinding.edge == BindingEdge::Long ? "LEFT_RIGHT" : "TOP");
    SendComment(stream, "Staple", StapleName(main.wStaple));
    SendComment(stream, "Punch", PunchName(main.wPunch));
    SendComment(stream, "Booklet", BookletName(main.wBooklet));
}

void CDodEzo::SendColorPageCount()
{
    const ScopeTrace trace("CDodEzo::SendColorPageCount()");
    if (!m_pPrinter->IsColorPageCountOn()) {
        DebugTrace("CDodEzo::SendColorPageCount(): 'Color Page Count feature is disabled!'\n");
        return;
    }

    const JobRecords job(m_pHost);
    const std::vector<bool>& pages = m_pPrinter->GetPageColorFlags();
    // The copies stated with each page, and the starting value for PrintsOfEachPage, which
    // replaces it when the job is collated.
    const int32_t nCopies = job.IsCollated() ? static_cast<int32_t>(GetDeviceCopies(m_pHost)) : job.Copies();

    JobStream stream = Stream(m_pHost);
    stream.Write("!R!");
    // One entry per page, in page order: a colour page with 2 copies reads "Page=1,2;" and a grey
    // one "Page=0,2;".
    for (const bool bColor : pages)
        stream.Format(" CMNT Page=%d,%d;", bColor, nCopies);
    stream.Write(" ").Write("EXIT;").Write("\n");

    const auto nColorPages = static_cast<uint32_t>(std::count(pages.begin(), pages.end(), true));
    const auto nMonoPages = static_cast<uint32_t>(pages.size()) - nColorPages;
    // The log gets the plain page counts, before they are multiplied by the prints.
    CreateColorCountLog(m_pHost, nColorPages, nMonoPages);

    const uint32_t nPrints = PrintsOfEachPage(job, nCopies);
    // The value carries the second name with it: 3 colour pages of 10, printed twice, give
    // "Color=6,Mono=14".
    SendComment(stream, "Color", Format("%d,Mono=%d", nColorPages * nPrints, nMonoPages * nPrints));
    if (job.module.bReportPageCounts) {
        m_pHost->ReportMonoPageCount(nMonoPages * nPrints);
        m_pHost->ReportColorPageCount(nColorPages * nPrints);
    }
}

} // namespace dodezo
