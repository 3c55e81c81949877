#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "host/Queries.h"
#include "jobheader/Surroundings.h"
#include "jobheader/text/PjlText.h"

namespace dodezo {

// Where the user interface leaves one of the two things that open a box.
struct BoxValueNames {
    const char* pszAskedFor;
    const char* pszSpecific;
    const char* pszForExcel;
    const char* pszForSpreadsheet;
    const char* pszInTrace;
};

namespace {

constexpr uint16_t SpecificBox = 1;
constexpr size_t MostBoxPasswordBytes = 16;

constexpr BoxValueNames BoxNumber = {
    "QvBoxNumber", "CustomBoxNum", "ExcelCustomBoxNumber", "CustomBoxNumber", "dwBoxNumberData",
};
constexpr BoxValueNames BoxPassword = {
    "QvBoxPassword", "CustomBoxPass", "ExcelCustomBoxPassword", "CustomBoxPassword", "dwBoxPasswordData",
};

bool IsSpreadsheet(const JobRecords& job)
{
    const std::u16string_view document = job.DocumentName();
    return Contains(document, u".xls") || Contains(document, u".csv");
}

Bytes ReadSpreadsheetValue(CApiSettings& settings, const BoxValueNames& names)
{
    const char* pszName = settings.IsExcelDocument() ? names.pszForExcel : names.pszForSpreadsheet;
    const bool bPerUser = settings.IsCustomBoxPerUser() && !settings.IsSharedValueStore();
    return bPerUser ? ReadUserValue(settings, pszName) : ReadSharedValue(settings, pszName);
}

} // namespace

void CPDLInit::SendPJL_SETUSERBOX(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const MainPrivateData& main = job.main;
    if (!job.module.dwJobOptionBits.bStorageUnit || !main.dwStorage.bOn || main.dwStorage.mode != StorageMode::UserBox)
        return;
    DebugTrace("Document name: %ls", job.DocumentName());

    const std::optional<Bytes> storedNumber = TakeBoxValue(job, BoxNumber, main.wBoxNumber != 0);
    const uint16_t wBoxNumber = storedNumber ? StoredRecord<uint16_t>(*storedNumber) : main.wBoxNumber;
    DebugTrace("PDLInit::SendPJL_SETUSERBOX - wBoxNumber = %d\n", wBoxNumber);

    const std::optional<Bytes> storedPassword = TakeBoxValue(job, BoxPassword, !main.szBoxPassword.IsEmpty());
    const std::string password = storedPassword ? StoredText(*storedPassword) : std::string(main.szBoxPassword.View());

    JobStream stream = Stream(pHost);
    stream.Write("@PJL SET HOLD=KUSERBOX\r\n");
    stream.Write("@PJL SET KUSERBOXID=").Format("\"%04d\"\r\n", wBoxNumber);
    stream.Write("@PJL SET KUSERBOXPASSWORD=").Write(EscapedValue(CutTypedText(password, MostBoxPasswordBytes)));
}

// The stored value, which may be empty; nothing where the one in the job's settings applies.
std::optional<Bytes> CPDLInit::TakeBoxValue(const JobRecords& job, const BoxValueNames& names, bool bInSettings)
{
    // For spreadsheets, and for what is printed from the desktop shell, the stored values go before the settings.
    const bool bSpecific = job.main.wBoxSource == SpecificBox;
    const bool bSpreadsheet = bSpecific && IsSpreadsheet(job);
    if (bInSettings && bSpecific && !bSpreadsheet && !RunsIn(u"explorer.exe"))
        return std::nullopt;

    Bytes value = bSpreadsheet ? ReadSpreadsheetValue(job.settings, names)
                               : GetJobAccountID(bSpecific ? names.pszSpecific : names.pszAskedFor, &job.host);
    if (!bSpecific && job.module.bPdlSelector != PdlSelector::Vrse)
        job.settings.DeleteUserValue(names.pszAskedFor);
    DebugTrace("PDLInit::SendPJL_SETUSERBOX%s - %s = %d\n", bSpecific ? "SPECIFIC" : "PROMPT", names.pszInTrace,
               value.size());
    DiscardBridgePrinterName();

    if (bSpreadsheet && value.empty())
        return std::nullopt;
    return value;
}

} // namespace dodezo
