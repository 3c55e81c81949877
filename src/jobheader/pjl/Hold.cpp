#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/storage/StoredJob.h"

namespace dodezo {
namespace {

constexpr std::string_view HoldOnLine = "@PJL SET HOLD=ON \r\n";
constexpr std::string_view PublicLine = "@PJL SET HOLDTYPE=PUBLIC \r\n";
constexpr std::string_view QuantityLine = "@PJL SET QTY=%d\r\n";

void SendKey(JobStream stream, std::string_view code)
{
    stream.Write("@PJL SET HOLDTYPE=PRIVATE \r\n").QuotedLine("@PJL SET HOLDKEY=\"", code);
}

void SendDate(JobStream stream)
{
    stream.QuotedLine("@PJL SET KDATE=\"", StorageDateText());
}

void SendDocumentBox(JobStream stream, const JobRecords& job, std::string_view holdLine)
{
    stream.Write(holdLine).Write(PublicLine);
    if (job.main.dwBarcode.bOn) {
        stream.Format("@PJL SET KBARCODEOUTPUT=%s\r\n", job.main.dwBarcode.bEveryPage ? "ALL" : "FIRST");
        stream.Format("@PJL SET KBARCODEPOSITION=%d\r\n", BarcodePosition(job));
    } else {
        stream.Write("@PJL SET KBARCODEOUTPUT=OFF\r\n");
    }
    SendDate(stream);
}

void SendJobProcess(JobStream stream, const MainPrivateData& main)
{
    if (main.dwStorage.mode == StorageMode::FormGallery) {
        stream.Write("@PJL SET MJOBPROCESS=").Write("FORMGALLERY \r\n");
        return;
    }
    stream.BareLine("@PJL SET MBOX=", main.szPrivateDataBox.View());
    stream.Write("@PJL SET MJOBPROCESS=").Write("PRIVATEDATA \r\n");
}

void SendCopiesWithoutStorage(JobStream stream, const JobRecords& job)
{
    if (job.IsCollated() && job.DeviceCanCollate())
        stream.Format(QuantityLine, job.devMode.dmCopies);
    else if (job.module.dwJobOptionBits.bModuleCollates)
        stream.Format("@PJL SET COPIES=%d\r\n", job.devMode.dmCopies);
}

} // namespace

void CPDLInit::SendPJL_SETHOLD(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.model.TakesPjlJobControl())
        return;

    if (!job.main.dwStorage.bOn) {
        if (job.model.Has(ModelCap::NamesWithoutStorage)) {
            SendUserName(pHost);
            SendJobName(pHost);
        }
        if (job.module.bPdlSelector != PdlSelector::Pdf)
            SendCopiesWithoutStorage(Stream(pHost), job);
        return;
    }

    const StorageMode mode = job.main.dwStorage.mode;
    const bool bJobProcess = IsOneOf(mode, StorageMode::PrivateDataBox, StorageMode::FormGallery);
    if (bJobProcess) {
        SendJobProcess(Stream(pHost), job.main);
    } else if (job.DeviceCanHoldJobs() || job.module.dwJobOptionBits.bAuxiliaryStorage) {
        const bool bHasCode = IsOneOf(mode, StorageMode::Stored, StorageMode::Private);
        SendHoldKeywords(pHost, mode, bHasCode ? TakeAccessCode(job, mode) : std::string());
        if (bHasCode)
            DiscardBridgePrinterName();
    }
    SendUserName(pHost);
    SendJobName(pHost);
    Stream(pHost).Format(QuantityLine, bJobProcess && !job.main.dwMainFlags.bCollate ? 1 : job.devMode.dmCopies);
}

void CPDLInit::SendHoldKeywords(CApiPDLHost* pHost, StorageMode mode, std::string_view code)
{
    switch (mode) {
    case StorageMode::PublicHold:
        return SendPJL_SETHOLDPUBLIC(pHost);
    case StorageMode::Proof:
        return SendPJL_SETHOLDPROOF(pHost);
    case StorageMode::Stored:
        return SendPJL_SETHOLDSTORE(pHost, code);
    case StorageMode::Private:
        return SendPJL_SETHOLDPRIVATE(pHost, code);
    case StorageMode::Temporary:
        return SendPJL_SETHOLDKTEMPORARY(pHost);
    case StorageMode::Permanent:
        return SendPJL_SETHOLDKPERMANENT(pHost);
    case StorageMode::VirtualMailbox:
        return SendPJL_SETHOLDKVIRTUALMAILBOX(pHost);
    default:
        return;
    }
}

void CPDLInit::SendPJL_SETHOLDPUBLIC(CApiPDLHost* pHost)
{
    Stream(pHost).Write(HoldOnLine).Write(PublicLine);
}

void CPDLInit::SendPJL_SETHOLDPROOF(CApiPDLHost* pHost)
{
    Stream(pHost).Write("@PJL SET HOLD=PROOF \r\n");
}

void CPDLInit::SendPJL_SETHOLDSTORE(CApiPDLHost* pHost, std::string_view code)
{
    JobStream stream = Stream(pHost);
    stream.Write("@PJL SET HOLD=STORE \r\n");
    if (JobRecords(pHost).main.dwStorage.bAccessCode && !code.empty())
        SendKey(stream, code);
}

void CPDLInit::SendPJL_SETHOLDPRIVATE(CApiPDLHost* pHost, std::string_view code)
{
    SendKey(Stream(pHost).Write(HoldOnLine), code);
}

void CPDLInit::SendPJL_SETHOLDKTEMPORARY(CApiPDLHost* pHost)
{
    SendDocumentBox(Stream(pHost), JobRecords(pHost), "@PJL SET HOLD=KTEMPORARY\r\n");
}

void CPDLInit::SendPJL_SETHOLDKPERMANENT(CApiPDLHost* pHost)
{
    SendDocumentBox(Stream(pHost), JobRecords(pHost), "@PJL SET HOLD=KPERMANENT\r\n");
}

void CPDLInit::SendPJL_SETHOLDKVIRTUALMAILBOX(CApiPDLHost* pHost)
{
    if (!JobRecords(pHost).HasMain())
        return;
    const std::vector<uint32_t> mailboxes = SelectedMailboxes(pHost);

    JobStream stream = Stream(pHost);
    stream.Write("@PJL SET HOLD=KVIRTUALMAILBOX\r\n");
    SendPJL_SETQTY(pHost);
    if (!mailboxes.empty())
        stream.Write("@PJL SET KVMBOUTBINSTART=").Format("%d", mailboxes.front()).Write("\r\n");
    for (const uint32_t nMailbox : mailboxes)
        stream.Write("@PJL SET KVMBBIN=").Format("%d", nMailbox).Write("\r\n");
    SendDate(stream);
}

} // namespace dodezo
