#include "jobheader/CPDLInit.h"

#include "base/Trace.h"
#include "host/Naming.h"
#include "host/Queries.h"
#include "jobheader/Surroundings.h"
#include "jobheader/TextGuard.h"
#include "jobheader/text/PjlText.h"
#include "platform/System.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr size_t MostNameBytes = 255;
constexpr size_t MostOverrideLength = 80;
constexpr size_t MostEnteredUnits = 15;
constexpr size_t DefaultNameSize = 15;

void CutToUnits(EncodedName& name, size_t nMostUnits)
{
    const std::u16string wide = ToWide(Joined(name), name.nCodePage);
    if (wide.size() <= nMostUnits)
        return;
    const std::u16string_view head = CutText(wide, nMostUnits);
    KeepHead(name, ToMultiByte(head, name.nCodePage), head.size() < nMostUnits);
}

std::string Converted(std::string_view text, uint32_t nFrom, uint32_t nTo)
{
    return nFrom == nTo ? std::string(text) : ToMultiByte(ToWide(text, nFrom), nTo);
}

// A name of the ANSI code page in UTF-8. It is converted as one text with what follows it, and split again where its
// own text ends: a text that ends in half a character may run into what follows, but such an end needs no escape.
EncodedName InUtf8(const EncodedName& ansi)
{
    EncodedName utf8 = {Converted(ansi.text + ansi.suffix, CodePage::Ansi, CodePage::Utf8), CodePage::Utf8,
                        ansi.escapes};
    const std::string text = Converted(ansi.text, CodePage::Ansi, CodePage::Utf8);
    if (utf8.text.starts_with(text)) {
        utf8.suffix = utf8.text.substr(text.size());
        utf8.text.resize(text.size());
    }
    return utf8;
}

// A long document name gives up the end of its first 64 characters.
std::u16string_view ShortDocumentName(std::u16string_view name)
{
    constexpr size_t Taken = 64;
    constexpr size_t Dropped = 15;
    return name.size() <= Taken - Dropped ? name : CutText(name, std::min(name.size(), Taken) - Dropped);
}

EncodedName SourceName(const JobRecords& job)
{
    if (job.main.dwJobNameEntered.bOn)
        return TypedName(job.main.EnteredJobName());
    const std::u16string_view document = job.DocumentName();
    if (!platform::System::Get().Version().bNtFamily)
        return {EarlySystemText(document), CodePage::Ansi};
    // In UTF-8 where the name holds a character beyond ASCII; any other has the same bytes in ANSI.
    const std::u16string_view shortened = ShortDocumentName(document);
    std::string utf8 = ToUtf8(shortened);
    const uint32_t nCodePage = utf8.size() > shortened.size() ? CodePage::Utf8 : CodePage::Ansi;
    return {std::move(utf8), nCodePage};
}

void EmptyIfInvalid(EncodedName& name)
{
    name.text = ValidOrEmpty(name.text);
    DebugTrace("ValidatePJLString - szString: %s\n", name.text);
}

void ApplyOverride(EncodedName& name, const MainPrivateData& main)
{
    if (!main.szJobNameOverride.IsEmpty())
        name = TypedName(Guard(main.szJobNameOverride.View()));
}

bool NamesFileInBox(const JobRecords& job)
{
    const StorageBits storage = job.main.dwStorage;
    return job.model.Has(ModelCap::CustomBoxNames) && storage.bOn && storage.mode == StorageMode::UserBox;
}

bool StripsApplicationName(const JobRecords& job)
{
    return job.model.Has(ModelCap::LogonNameFromRegistry) || job.main.wStripApplicationName.bOn;
}

void DisableAppName(EncodedName& name)
{
    name.text = std::string(WithoutApplicationName<char>(name.text));
    DebugTrace("DisableAppName - szString: %s\n", name.text);
}

bool NumbersJobs(const JobRecords& job)
{
    return job.model.FamilyCode() == ModelFamily::NumberedJobs;
}

size_t NameSize(const MdBase& model)
{
    const size_t nSize = model.wJobNameSize != 0 ? model.wJobNameSize : DefaultNameSize;
    DebugTrace("pMdBase->wJobNameSize: %d\n", model.wJobNameSize);
    DebugTrace("m_jobname_size: %d\n", nSize);
    return nSize;
}

// A character that spans the limit is kept whole, and so is a name that is only one byte too long.
void Shorten(EncodedName& name, size_t nSize)
{
    std::string joined = Joined(name);
    if (joined.size() <= nSize + 1)
        return;
    size_t end = 0;
    while (end < nSize)
        end += CharacterLength(std::string_view(joined).substr(end), name.nCodePage);
    joined.resize(end);
    // The head reaches the limit, or a character that spans it takes the head one byte further: no room is left.
    KeepHead(name, std::move(joined), /*bRoomForEscape=*/false);
}

size_t AnsiLength(std::string_view text, uint32_t nCodePage)
{
    return Converted(text, nCodePage, CodePage::Ansi).size();
}

// Here too a character that spans the limit is kept whole.
void ShortenByAnsiLength(EncodedName& name, size_t nSize)
{
    const std::string joined = Joined(name);
    if (AnsiLength(joined, name.nCodePage) <= nSize)
        return;
    DebugTrace("ModifyJobName before convert - szString: %s\n", joined);
    std::string kept;
    size_t nAnsiBytes = 0;
    for (const std::string_view character : Characters(joined, name.nCodePage)) {
        if (nAnsiBytes >= nSize)
            break;
        DebugTrace("ModifyJobName each char - szChar: %s\n", character);
        nAnsiBytes += AnsiLength(character, name.nCodePage);
        kept += character;
        DebugTrace("ModifyJobName szRunningUTF8Word - szChar: %s\n", kept);
    }
    // The kept characters reach the limit or span it, unless they are all there is: no room is left.
    KeepHead(name, std::move(kept), /*bRoomForEscape=*/false);
    DebugTrace("ModifyJobName before append - szString: %s\n", Joined(name));
}

void TraceLengths(const EncodedName& name, std::string_view when)
{
    if (!IsDebugTraceOn())
        return;
    DebugTrace("nOrigWordLength %s DisableAppName: %d\n", when, AnsiLength(name.text, name.nCodePage));
    DebugTrace("nUTF8WordLength %s DisableAppName: %d\n", when, name.text.size());
}

std::string StampOfNow(const JobRecords& job, char chSeparator)
{
    return DateStamp(platform::Clock::Get().LocalTime(), PrimaryLanguage(job.UILanguage()), chSeparator);
}

// The settings keep the stamp of the last file that had one, which under any other options is an earlier job's.
bool HasFileStamp(const ModulePrivateData& module)
{
    return module.wPdfOutput.bSaveToFile && module.dwSaveOptions.bAutoSave &&
           module.dwSaveOptions.fileName == FileNameChoice::DateAndTime && !module.szDateStamp.IsEmpty();
}

std::string JobStamp(const JobRecords& job)
{
    if (job.main.wPdlId != static_cast<uint16_t>(PdlId::Pdf))
        return StampOfNow(job, ' ');
    return HasFileStamp(job.module) ? std::string(job.module.szDateStamp.View()) : StampOfNow(job, '_');
}

// All that the panels of the earliest hosts can show of a text in UTF-8.
void KeepPrintable(std::string& utf8)
{
    std::erase_if(utf8, [](uint8_t byte) { return !IsAsciiOrKatakana(byte); });
}

constexpr char NoJobName[] = "No JobName";

} // namespace

const EncodedName& CPDLInit::JobName(CApiPDLHost* pHost)
{
    if (m_job.jobName)
        return *m_job.jobName;

    const JobRecords job(pHost);
    const bool bConverts = m_nCodePage != 0 && !job.main.dwJobNameEntered.bOn;
    EncodedName name = bConverts ? ModifyJobNameCommon(pHost) : DirectJobName(job);

    const std::string stamp = job.main.bPlainJobName ? std::string() : JobStamp(job);
    CutName(name, MostNameBytes - stamp.size());
    name.suffix += stamp;
    DebugTrace("ModifyJobName after append - szString: %s\n", Joined(name));
    return m_job.jobName.emplace(std::move(name));
}

std::string CPDLInit::ModifyJobName(CApiPDLHost* pHost)
{
    return Sent(JobName(pHost));
}

// On a Western system, and on any system for a name that was entered in the settings.
EncodedName CPDLInit::DirectJobName(const JobRecords& job)
{
    const MainPrivateData& main = job.main;
    const EncodedName source = SourceName(job);
    EncodedName name = {DoubleBackslashes(source.text, MostNameBytes + 1, source.nCodePage), source.nCodePage,
                        Escapes::Every};
    EmptyIfInvalid(name);
    ApplyOverride(name, main);
    name.bBoxRuleFollows = NamesFileInBox(job);
    if (!main.szJobNameOverride.IsEmpty() || (main.dwJobNameEntered.bOn && !main.szJobName.IsEmpty()))
        CutName(name, MostOverrideLength);
    DebugTrace("TORVAK - szString: %s\n", name.text);

    if (StripsApplicationName(job))
        DisableAppName(name);
    ApplyDeviceRules(name, job);
    if (main.bPlainJobName)
        return name;

    const size_t nSize = NameSize(job.model);
    if (main.dwJobNameEntered.bOn)
        CutToUnits(name, MostEnteredUnits);
    else
        Shorten(name, nSize);
    return name;
}

EncodedName CPDLInit::ModifyJobNameCommon(CApiPDLHost* pHost)
{
    const JobRecords job(pHost);
    const std::u16string_view document = job.DocumentName();
    const bool bPlain = job.main.bPlainJobName != 0;
    EncodedName name = {ToUtf8(bPlain ? CutText(document, MostNameBytes) : ShortDocumentName(document)), CodePage::Utf8,
                        Escapes::AtTheEnd};
    DebugTrace("ModifyJobNameCommon after convert - szString: %s\n", name.text);
    TraceLengths(name, "before");

    EmptyIfInvalid(name);
    ApplyOverride(name, job.main);
    name.bBoxRuleFollows = NamesFileInBox(job);
    CutToUnits(name, MostOverrideLength);
    DebugTrace("TORVAK - szString: %s\n", name.text);

    if (StripsApplicationName(job)) {
        DisableAppName(name);
        TraceLengths(name, "after");
    }
    if (NumbersJobs(job) || NamesFileInBox(job)) {
        // These rules count ANSI bytes, and the devices that have them know no other characters.
        EncodedName ansi = name;
        ansi.text = Converted(name.text, name.nCodePage, CodePage::Ansi);
        ansi.nCodePage = CodePage::Ansi;
        ansi.bSentInUtf8 = true;
        CutName(ansi, MostOverrideLength);
        ApplyDeviceRules(ansi, job);
        name = InUtf8(ansi);
    }
    if (!bPlain)
        ShortenByAnsiLength(name, NameSize(job.model));
    return name;
}

void CPDLInit::ApplyDeviceRules(EncodedName& name, const JobRecords& job)
{
    if (NumbersJobs(job)) {
        AppendTimeAndJobNumber(name, &job.host, /*bCountJob=*/true);
        DebugTrace("ModifyJobName - szString: %s\n", Joined(name));
    }
    if (NamesFileInBox(job)) {
        name.text = ModifyJobNameInCustomBox(name);
        name.bBoxRuleFollows = false;
        DebugTrace("ModifyJobNameInCustomBox - szString: %s\n", Joined(name));
    }
}

std::string CPDLInit::MakeTimeStampedJobName(std::string_view name, CApiPDLHost* pHost, bool bNoStamp)
{
    const JobRecords job(pHost);
    EncodedName ansi = {std::string(name), CodePage::Ansi};
    if (!bNoStamp && !job.main.bPlainJobName && name.size() <= MostNameBytes) {
        Shorten(ansi, NameSize(job.model));
        ansi.text += StampOfNow(job, ' ');
    }

    std::string utf8 = Converted(ansi.text, CodePage::Ansi, CodePage::Utf8);
    if (!IsEarlyAnsiHost(job))
        return utf8;
    KeepPrintable(utf8);
    return utf8.empty() ? NoJobName : utf8;
}

// The filter of the earliest hosts works on each part of the name, so that its end is escaped on what the filter
// leaves.
std::string CPDLInit::SentInUtf8(const EncodedName& name, const JobRecords& job)
{
    EncodedName utf8 = InUtf8(name);
    if (!IsEarlyAnsiHost(job))
        return Sent(utf8);
    KeepPrintable(utf8.text);
    KeepPrintable(utf8.suffix);
    return utf8.text.empty() && utf8.suffix.empty() ? NoJobName : Sent(utf8);
}

} // namespace dodezo
