#include "jobheader/CPDLInit.h"

#include "base/Table.h"
#include "jobheader/text/PjlText.h"
#include "jobheader/user/Credentials.h"
#include "jobheader/user/UserName.h"

namespace dodezo {
namespace {

constexpr size_t MostAccessCodeBytes = 32;

// How long the names of a line may be, in bytes.
struct NameLimits {
    size_t nUser;
    size_t nEnteredJobName;
    size_t nDocument;
};

constexpr NameLimits ShortNames = {.nUser = 16, .nEnteredJobName = 16, .nDocument = 16};
constexpr NameLimits StoredJobNames = {.nUser = MostUserNameBytes, .nEnteredJobName = 80, .nDocument = 31};

constexpr Row<JobProcess, std::string_view> JobProcesses[] = {
    {JobProcess::QuickPrint, "QUICKPRT \r\n"},
    {JobProcess::SharedData, "SHAREDDATA \r\n"},
    {JobProcess::PrivateData, "PRIVATEDATA \r\n"},
    {JobProcess::FormGallery, "FORMGALLERY \r\n"},
};

// The names under which the host keeps the access codes.
constexpr Row<StorageMode, const char*> JobIdNames[] = {
    {StorageMode::Stored, "JobJSId"},
    {StorageMode::Private, "JobId"},
};

std::string ValidUserName(const JobRecords& job, const NameLimits& limits)
{
    const std::string_view typed = job.module.szUserName1.View();
    return typed.empty() ? NoUserName : ValidOrEmpty(CutTypedText(typed, limits.nUser));
}

// A typed name is cut in the code page that it seems to be in, the document's in ANSI, into which it was converted.
std::string ValidJobName(const JobRecords& job, const NameLimits& limits)
{
    if (job.main.dwJobNameEntered.bOn)
        return ValidOrEmpty(CutTypedText(job.main.EnteredJobName(), limits.nEnteredJobName));
    const std::string document = ToMultiByte(job.DocumentName(), CodePage::Ansi);
    return ValidOrEmpty(CutText(document, limits.nDocument, CodePage::Ansi));
}

std::string AccessCode(const JobRecords& job)
{
    const std::optional<const char*> name = LookUp(JobIdNames, job.main.dwStorage.mode);
    if (!name)
        return {};
    const char* pszCode = job.settings.GetJobIdString(*name);
    if (!pszCode || !*pszCode)
        return DefaultAccessCode();
    return std::string(CutText(pszCode, MostAccessCodeBytes, CodePage::Ansi));
}

void SendJobProcess(JobStream stream, JobProcess kind, bool bOn)
{
    const std::optional<std::string_view> value = bOn ? LookUp(JobProcesses, kind) : std::nullopt;
    stream.Write("@PJL SET MJOBPROCESS=").Write(value.value_or("OFF \r\n"));
}

} // namespace

void CPDLInit::SendPJL_SETPAGEPROTECT(CApiPDLHost* pHost)
{
    Stream(pHost).Write("@PJL SET PAGEPROTECT=").Write("AUTO \r\n");
}

void CPDLInit::SendPJL_SETRET(CApiPDLHost* pHost)
{
    const bool bOn = JobRecords(pHost).main.bResolutionEnhancement;
    Stream(pHost).Format("@PJL SET RET=%s \r\n", OnOrOff(bOn));
}

void CPDLInit::SendPJL_SETMJOBRESERVE(CApiPDLHost* pHost)
{
    const bool bOn = !JobRecords(pHost).main.dwTandem.bNoJobReservation;
    Stream(pHost).Format("@PJL SET MJOBRESERVE=%s \r\n", OnOrOff(bOn));
}

void CPDLInit::SendPJL_SETMJOBMANAGERCODE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    if (job.model.Has(ModelCap::AccountCode) || !HasAccountId(job))
        return;
    Stream(pHost).BareLine("@PJL SET MJOBMANAGERCODE=", TakeAccountId(job, HostFallback::Never));
}

void CPDLInit::SendPJL_SETMJOBPROCESS(CApiPDLHost* pHost)
{
    const JobProcessBits process = JobRecords(pHost).main.dwJobProcess;
    SendJobProcess(Stream(pHost), process.kind, process.bOn);
    SendPJL_SETUSERNAMEJOBNAME(pHost);
    if (process.bOn && process.kind == JobProcess::PrivateData)
        SendPJL_SETMBOX(pHost);
}

void CPDLInit::SendPJL_SETUSERNAMEJOBNAME(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).QuotedLine("@PJL SET USERNAME=\"", ValidUserName(job, ShortNames));
    Stream(pHost).QuotedLine("@PJL SET JOBNAME=\"", ValidJobName(job, ShortNames));
}

void CPDLInit::SendPJL_SETMBOX(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    Stream(pHost).BareLine("@PJL SET MBOX=", job.main.szJobProcessBox.View());
}

void CPDLInit::SendPJL_SETMJOBSTORAGE(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const JobProcessBits process = job.main.dwJobProcess;
    if (job.main.dwStorage.bOn && job.module.dwJobOptionBits.bStorageUnit) {
        SendHoldKeywords(pHost, job.main.dwStorage.mode, AccessCode(job));
    } else if (process.bOn) {
        const bool bStored = IsOneOf(process.kind, JobProcess::PrivateData, JobProcess::FormGallery);
        SendJobProcess(Stream(pHost), process.kind, bStored);
        if (process.kind == JobProcess::PrivateData)
            SendPJL_SETMBOX(pHost);
    }

    std::string userName = ValidUserName(job, StoredJobNames);
    std::string jobName = ValidJobName(job, StoredJobNames);
    if (TakesUtf8Names(job)) {
        // Here it is the user's name that carries the stamp.
        userName = MakeTimeStampedJobName(userName, pHost, /*bNoStamp=*/false);
        if (!job.main.dwJobNameEntered.bOn)
            jobName = MakeTimeStampedJobName(jobName, pHost, /*bNoStamp=*/true);
    }
    Stream(pHost).QuotedLine("@PJL SET USERNAME=\"", userName);
    Stream(pHost).QuotedLine("@PJL SET JOBNAME=\"", jobName);
    Stream(pHost).Format("@PJL SET QTY=%d\r\n", job.devMode.dmCopies);
}

} // namespace dodezo
