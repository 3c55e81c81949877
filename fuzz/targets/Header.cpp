// The input is a job's settings and names. They go through a PDF job, every header driver, and the senders that none of
// those calls.

#include "fuzz/support/Checks.h"
#include "fuzz/support/Settings.h"
#include "fuzz/support/Target.h"
#include "fuzz/support/posix/HeldLibraries.h"
#include "support/TestPolicyClient.h"

using namespace dodezo;
using namespace dodezo::fuzz;

namespace {

// Stops a job that is to be repeated thousands of times.
constexpr size_t MostStreamBytes = 20'000;

constexpr uint32_t CodePages[] = {1252, 932, 936, 949, 950, 1251, 65001};

// Each is checked alone, so that none can finish what another has left open.
template <class... Senders>
void Send(Job& job, Senders... senders)
{
    ((std::invoke(senders, job.pdl, &job.host), CheckCommands(job.host.TakeStream())), ...);
}

void PrintDocument(Job& job)
{
    job.host.nStreamLimit = MostStreamBytes;
    job.Start();
    job.End();
    job.host.nStreamLimit = SIZE_MAX;
}

void SendHeaders(Job& job)
{
    using C = CPDLInit;
    Send(job, &C::SendPJLJobHeader, &C::SendPJLJobHeaderM, &C::SendDictalineJobHeader, &C::SendDictalineJobFooter);
}

void SendOthers(Job& job)
{
    using C = CPDLInit;
    Send(job, &C::SendPJL_EOJ, &C::SendEconomyLines, &C::SendInTraySelect, &C::SendCopies, &C::SendPJL_ColorAdjustment,
         &C::SendPJL_DEFAULTJOBOFFSET, &C::SendPJL_USTATUSOFF, &C::SendPJL_SETTESV, &C::SendPJL_SETKMANUALDUPLEX,
         &C::SendPJL_SETMJOBSTORAGE, &C::SendDictaline_SEM9, &C::SendDictaline_STM0, &C::SendDictaline_CCPYE,
         &C::SendDictaline_CCPYD, &C::SendDictaline_ENDC, &C::SendDictaline_TERM, &C::SendDictaline_RCLT,
         &C::SendDictaline_ACNT, &C::SendDictaline_RES, &C::SendDictaline_RESBlock, &C::SendDictaline_FontOn,
         &C::SendDictaline_STPL, &C::SendDictaline_PNCH, &C::SendDictaline_RPG, &C::SendDictaline_SCRN,
         &C::SendDictaline_SMNT0, &C::SendDictaline_CRES, &C::SendDictaline_SPSZ, &C::SendDictaline_PSRC,
         &C::SendPJL_SETPAPER, &C::SendPJL_SETMEDIATYPE, &C::SendPCLXLStreamHeader, &C::SendNoticePageDictaline);
    Send(job, [](C& header, CApiPDLHost* pHost) { header.SendDictaline_PSRCFromSettings(pHost, true); });
    const MainPrivateData& main = job.host.settings.main; // for two numbers of any kind
    Send(job, [&](C& header, CApiPDLHost* pHost) { header.SendDictaline_RGST(pHost, main.fHueRed, main.fHueBlue); });

    // This one writes numbers in another language.
    job.pdl.SendVRSE_CollateDetails(&job.host);
}

// These write nothing. Only a crash can show.
void Decide(Job& job)
{
    CApiPDLHost* pHost = &job.host;
    job.pdl.GetPCLXLMediaSize(pHost);
    job.pdl.GetDmPaperSizeXL20(pHost);
    job.pdl.GetCoverSourceCode(pHost, false);
    CPDLInit::GetMediaSourceCode(pHost);
    CPDLInit::GetDeviceBindingEdge(pHost);
    CPDLInit::GetDeviceBindingCode(pHost);
    CPDLInit::GetPageWidth720(pHost, job.host.settings.resolution.wDpiX);
    CPDLInit::GetPageHeight720(pHost, job.host.settings.resolution.wDpiY);
}

} // namespace

int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    using enum PdlId;
    static const HeldLibraries held(CodePages);
    Input input({pData, nSize});
    const uint32_t nCodePage = input.OneOf(CodePages);
    const PdlId language = input.OneOf({PclXl, Pcl, PclVariant, Vrse, Pdf, Zozi, Dozav, PdlId(99)});
    const bool bPrintsDocument = input.Flag();

    Job job(nCodePage);
    const test::TestPolicyClient client(job.host.settings);
    ChooseSettings(input, job);
    ChooseTexts(input, job);
    EditSettings(input, job);

    if (bPrintsDocument) {
        PrintDocument(job);
        return 0;
    }
    job.pdl.m_nPdlId = language;
    job.pdl.UpdateModelFlags(&job.host);
    SendHeaders(job);
    SendOthers(job);
    Decide(job);
    return 0;
}
