/*
 * Keeps a log of colour and monochrome page counts, one line for each job, in a file in the system
 * folder. CreateColorCountLog checks the registry switch, opens the file exclusively and has
 * ManageColorCountLog drop old records. It then writes a header if the file is empty, and appends
 * the new record. The text held in memory has to match the file throughout, because its size is
 * the offset for the next write. Changes go through ReplaceEnd, which tries to restore the old end
 * when a write fails.
 */
#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "base/Trace.h"
#include "host/Queries.h"
#include "jobheader/TextGuard.h"
#include "platform/Registry.h"
#include "platform/System.h"

#include <charconv>

namespace dodezo {
namespace {

using platform::DateTime;
using platform::File;

constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view Header = "[Date, Job Name, Color Page Count, Monochrome Page Count]\r\n";

constexpr int32_t DaysKept = 30;
constexpr size_t MostNameBytes = 80;
constexpr size_t MostRecordBytes = 2048;

File OpenLog(const JobRecords& job)
{
    const std::u16string folder = platform::System::Get().SystemFolder();
    if (folder.empty())
        return {};
    // The exclusive mode has to cover the whole run of reading, trimming and appending, or two
    // jobs could write at the same offset.
    return File::Open(folder + (job.IsAnsiHost() ? u"\\ZRACNT.log" : u"\\spool\\drivers\\w32x86\\ZRACNT.log"),
                      platform::OpenMode::UpdateExclusive);
}

std::optional<std::string> ReadAll(const File& file)
{
    std::string text;
    for (uint8_t block[4096];;) {
        const std::optional<size_t> nRead = file.Read(block);
        // A failed read has to stay distinct from an empty file: the caller gives up on the first
        // and writes a header for the second.
        if (!nRead)
            return std::nullopt;
        if (*nRead == 0)
            return text;
        text += AsText({block, *nRead});
    }
}

// Puts a new end in the place of the file's old one, and on failure the old one back.
//
// This is done in place, because only the open file keeps other jobs out. Nothing is cut off before the new end is
// written, so a record that is to stay is in the file at every moment.
bool ReplaceEnd(const File& file, size_t nOffset, std::string_view oldEnd, std::string_view newEnd)
{
    const auto write = [&](std::string_view end) {
        // Truncate cuts at the position reached by the write, so it must come last. With an empty
        // end it cuts at nOffset itself.
        return file.Seek(nOffset) && (end.empty() || file.Write(AsBytes(end))) && file.Truncate();
    };
    if (write(newEnd))
        return true;
    write(oldEnd);
    return false;
}

// The number at that place in a record; 0 when there is none.
int32_t NumberAt(std::string_view record, size_t nOffset, size_t nDigits)
{
    // The offset is held to the record's length, because substr throws when it starts beyond the
    // end.
    const std::string_view digits = record.substr(std::min(nOffset, record.size()), nDigits);
    // from_chars leaves the value alone when there are no digits or the number does not fit, so 0
    // remains in both cases.
    uint16_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// A line without a date counts as old, or it would shield every record behind it.
bool IsOld(std::string_view record, const DateTime& today)
{
    const int32_t nYear = NumberAt(record, 0, 4);
    const uint32_t nDay = CPDLInit::GetDayOfYear(nYear, NumberAt(record, 5, 2), NumberAt(record, 8, 2));
    if (nDay == 0 || today.wYear - nYear > 1)
        return true;

    uint32_t nToday = CPDLInit::GetDayOfYear(today.wYear, today.wMonth, today.wDay);
    // Last year's length is added so that the days can be compared across the new year. A record
    // of 20 December 2023 is day 354; on 10 January 2024 today counts as 10 + 365 = 375, which is
    // not above 384, so it stays.
    if (today.wYear - nYear == 1)
        nToday += CPDLInit::GetDayOfYear(nYear, 12, 31);
    return nToday > nDay + DaysKept;
}

std::string_view AfterFirstLine(std::string_view text)
{
    const size_t end = text.find(LineEnd);
    // A last line without a line end leaves nothing behind it, which also ends the loop in
    // ManageColorCountLog.
    return text.substr(end == std::string_view::npos ? text.size() : end + LineEnd.size());
}

std::string MakeRecord(const JobRecords& job, uint32_t nCodePage, int64_t nColorPages, int64_t nMonoPages)
{
    platform::Clock& clock = platform::Clock::Get();
    const DateTime time = SubmissionTime(job.host).value_or(clock.LocalTime());
    // IsOld reads the month and day at offsets 5 and 8, so the order, the separators and the
    // padding to two digits must stay as they are.
    const std::string start =
        Format("%d/%02d/%02d %s, ", time.wYear, time.wMonth, time.wDay, clock.FormatTime(time).value_or(""));
    const std::string end = Format(", Color = %d, Mono = %d", nColorPages, nMonoPages);

    const std::u16string_view document = job.DocumentName();
    const bool bAnsiHost = job.IsAnsiHost();
    const std::string name = Guard(bAnsiHost ? CopyString(document, nCodePage) : ToMultiByte(document, CodePage::Ansi),
                                   ValuePlace::RestOfLine);
    // On an ANSI host the limit is for the whole record: with 30 bytes before the name and 25
    // after it, 2048 - 2 - 30 - 25 = 1991 bytes are left. On other hosts it is for the name alone.
    const size_t nRoom = bAnsiHost ? MostRecordBytes - LineEnd.size() - start.size() - end.size() : MostNameBytes;
    return Format("%s%s%s", start, CutText(name, nRoom, CodePage::Ansi), end);
}

} // namespace

bool CPDLInit::CreateColorCountLog(CApiPDLHost* pHost, uint32_t nColorPages, uint32_t nMonoPages)
{
    const JobRecords job(pHost);
    const int64_t nCopies = job.IsAnsiHost() ? pHost->GetCopyCount() : static_cast<int16_t>(job.main.nCopies);
    if (m_job.bColorLogDone)
        return true;
    // The flag is set before anything is written, so a failure is not tried again for a further
    // copy. With one copy it stays false, and the next call writes a record of its own.
    m_job.bColorLogDone = nCopies > 1; // the one record counts the pages of every repetition
    if (!IsColorPageCounterLog(pHost))
        return true;

    File log = OpenLog(job);
    if (!log) {
        DebugTrace("CPDLInit::CreateColorCountLog(): Error opening log file.\n");
        return false;
    }
    const std::optional<std::string> kept = ManageColorCountLog(log);
    // No value means that reading or trimming failed, while an empty text means a new file that
    // still needs its header.
    if (!kept || (kept->empty() && !CreateColorCountHeader(log)))
        return false;

    const std::string_view text = kept->empty() ? Header : *kept;
    // The copies are 64 bits wide, so the products are too. Three colour pages in four copies are
    // logged as 12.
    std::string record = MakeRecord(job, m_nCodePage, nColorPages * nCopies, nMonoPages * nCopies);
    // Records are written without a line end, so the next one brings it along. Straight after the
    // header none is needed.
    if (!text.ends_with(LineEnd))
        record.insert(0, LineEnd);
    // The old end is empty here, so a record written in part is cut off again. An error on closing
    // also counts as a failure.
    if (ReplaceEnd(log, text.size(), "", record) && log.Close())
        return true;
    DebugTrace("CPDLInit::CreateColorCountLog(): Error writing to log file.\n");
    return false;
}

// A host that runs on the system's ANSI calls has the switch read through them too.
bool CPDLInit::IsColorPageCounterLog(CApiPDLHost* pHost) const
{
    using namespace platform;
    constexpr char Name[] = "IsColorPageCounterLog";
    Registry& registry = Registry::Get();
    if (pHost->GetEnvironmentCode() == AnsiEnvironment) {
        const auto pKey = registry.OpenAnsi(Hive::LocalMachine, ModelSwitchKey);
        return pKey && StoredNumber(pKey->ReadAnsi(Name)) == 1U;
    }
    const auto pKey = registry.Open(Hive::LocalMachine, CopyString(ModelSwitchKey), KeyAccess::Read);
    // A missing key or value, or a number other than 1, leaves the log switched off.
    return pKey && StoredNumber(pKey->Read(CopyString(Name))) == 1U;
}

bool CPDLInit::CreateColorCountHeader(const File& log)
{
    if (ReplaceEnd(log, 0, "", Header))
        return true;
    DebugTrace("CPDLInit::CreateColorCountHeader(): Error writing to log file.\n");
    return false;
}

std::optional<std::string> CPDLInit::ManageColorCountLog(const File& log)
{
    std::optional<std::string> text = ReadAll(log);
    if (!text)
        return std::nullopt;

    const DateTime today = platform::Clock::Get().LocalTime();
    // The header is set aside first. It has no date, so IsOld would count it as old and drop it.
    const std::string_view records = AfterFirstLine(*text);
    std::string_view recent = records;
    // Records are dropped from the front, up to the first recent one. Those behind it stay without
    // being looked at.
    while (!recent.empty() && IsOld(recent, today))
        recent = AfterFirstLine(recent);
    // Nothing is old, so the file is left untouched.
    if (recent.size() == records.size())
        return text;

    const size_t nHeaderSize = text->size() - records.size();
    if (!ReplaceEnd(log, nHeaderSize, records, recent)) {
        DebugTrace("CPDLInit::ManageColorCountLog(): Error writing to log file.\n");
        return std::nullopt;
    }
    // The same records are taken out of the text, so that its size is again the end of the file,
    // where the caller appends.
    text->erase(nHeaderSize, records.size() - recent.size());
    return text;
}

} // namespace dodezo
