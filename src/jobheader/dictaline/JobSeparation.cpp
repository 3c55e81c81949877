/*
 * Builds the JOBT, JOBS and JOBP commands from the job's settings and passes them to
 * SendDictaline. SendDictaline_JOBS picks one route: collating in the device or a booklet made by
 * the device comes first, and a job separated by the storage unit is considered after that, either
 * as a stored job or for virtual mailboxes. The helpers at the top turn records into command text,
 * and the senders read the records afresh from the host.
 */
#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/TextGuard.h"
#include "jobheader/dictaline/Finishing.h"
#include "jobheader/storage/StoredJob.h"
#include "jobheader/user/UserName.h"

namespace dodezo {
namespace {

constexpr size_t MostJobNameBytes = 30;

// The first parameter of JOBS.
constexpr Row<StorageMode, int> StoredJobForms[] = {{StorageMode::Temporary, 1}, {StorageMode::Permanent, 2}};

// The third says which pages carry the job's barcode: 0 the first, 1 all.
constexpr int NoBarcode = 2;

// Whether the device has a place to keep the job while it makes collated copies.
bool CanCollateInDevice(const JobRecords& job)
{
    // With separation on, the storage unit does not count here. SendDictaline_JOBS then reaches
    // its branch for separated jobs, unless spool memory or the model allows collating.
    const JobOptionBits options = job.module.dwJobOptionBits;
    return options.bSpoolMemory || (options.bStorageUnit && !job.main.dwSeparation.bOn) ||
           job.model.Has(ModelCap::DeviceCollates);
}

// Cuts after guarding, so that the byte limit holds for the text as Guard leaves it.
std::string GuardedName(std::string_view name, size_t nMostBytes)
{
    return std::string(CutText(Guard(name), nMostBytes, CodePage::Ansi));
}

std::string JobName(const JobRecords& job)
{
    if (job.main.dwJobNameEntered.bOn)
        return GuardedName(job.main.EnteredJobName(), MostJobNameBytes);
    return GuardedName(ToMultiByte(job.DocumentName(), CodePage::Ansi), MostJobNameBytes);
}

std::string UserName(const JobRecords& job)
{
    const auto& name = job.main.dwStorage.bSecondUserName ? job.module.szUserName2 : job.module.szUserName1;
    return GuardedName(name.View(), MostUserNameBytes);
}

// The pages that carry the barcode, and its place on them.
std::string BarcodeParameters(const JobRecords& job)
{
    const BarcodeBits barcode = job.main.dwBarcode;
    if (!barcode.bOn)
        return Format("%d,%d", NoBarcode, barcode.nPosition);
    return Format("%d,%d", barcode.bEveryPage, BarcodePosition(job));
}

// Permanent storage with 3 copies, no barcode and position 0 gives JOBS2,3,2,0,0 followed by the
// quoted job name, user name and date. A mode without a row in StoredJobForms gives an empty
// string.
std::string StoredJobCommand(const JobRecords& job)
{
    const std::optional<int> form = LookUp(StoredJobForms, job.main.dwSeparation.mode);
    if (!form)
        return "";
    return Format(R"(JOBS%d,%d,%s,0,"%s","%s","%s";)", *form, job.devMode.dmCopies, BarcodeParameters(job),
                  JobName(job), UserName(job), StorageDateText());
}

} // namespace

void CPDLInit::SendDictaline_JOBT(CApiPDLHost* pHost)
{
    SendDictaline(pHost, "JOBT;");
}

void CPDLInit::SendDictaline_JOBTIfNeeded(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.TakesPjlJobControl())
        return;
    if ((job.HasAnyCollateRequest() && CanCollateInDevice(job)) || dictaline::DeviceMakesBooklet(job))
        SendDictaline_JOBT(pHost);
}

void CPDLInit::SendDictaline_JOBS(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (!job.Finisher() || job.model.TakesPjlFinishing() || job.main.dwStorage.bOn)
        return;

    if ((job.IsCollated() && CanCollateInDevice(job)) || dictaline::DeviceMakesBooklet(job)) {
        SendDictaline(pHost, Format("JOBS0,%d,%d,%d;", job.devMode.dmCopies, NoBarcode, job.main.dwBarcode.nPosition));
    } else if (job.module.dwJobOptionBits.bStorageUnit && job.main.dwSeparation.bOn) {
        if (job.main.dwSeparation.mode == StorageMode::VirtualMailbox)
            SendDictaline_VirtualMailboxJob(pHost);
        else
            SendDictaline(pHost, StoredJobCommand(job));
    }
}

// The first mailbox goes into JOBS8 and again into a JOBP80: 2 copies for mailboxes 4 and 9 give
// JOBS8,2,4,0,0; JOBP80,4; JOBP80,9; in that order. Returns the result of the last send, or 0 when
// no mailbox is marked.
uint32_t CPDLInit::SendDictaline_VirtualMailboxJob(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const std::vector<uint32_t> mailboxes = MarkedMailboxes(job);
    if (mailboxes.empty())
        return 0;

    uint32_t nResult = SendDictaline(pHost, Format("JOBS8,%d,%d,0,0;", job.devMode.dmCopies, mailboxes[0]));
    for (const uint32_t number : mailboxes)
        nResult = SendDictaline(pHost, Format("JOBP80,%d;", number));
    return nResult;
}

} // namespace dodezo
