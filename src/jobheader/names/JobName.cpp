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

// A name that was typed into the driver's settings, which do not say how it is encoded.
EncodedName Typed(std::string_view text)
{
    return {std::string(text), GuessCodePage(text), Escapes::AtTheEnd};
}

void CutToUnits(EncodedName& name, size_t nMostUnits)
{
    const std::u16string wide = ToWide(name.text, name.nCodePage);
    if (wide.size() + EndEscapeLength(name) <= nMostUnits)
        return;
    name.text = ToMultiByte(CutText(wide, nMostUnits), name.nCodePage);
    KeepEscapesWhole(name);
}

std::string Converted(std::string_view text, uint32_t nFrom, uint32_t nTo)
{
    return nFrom == nTo ? std::string(text) : ToMultiByte(ToWide(text, nFrom), nTo);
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
        return Typed(job.main.EnteredJobName());
    const std::u16string_view document = job.DocumentName();
    if (!platform::System::Get().Version().bNtFamily)
        return {StoredText(AsBytes(Narrow(document))), CodePage::Ansi};
    return Typed(ToUtf8(ShortDocumentName(document)));
}

void EmptyIfInvalid(EncodedName& name)
{
    name.text = ValidOrEmpty(name.text);
    DebugTrace("ValidatePJLString - szString: %s\n", name.text);
}

// The override goes out as it was typed, but for the escape of its end.
void ApplyOverride(EncodedName& name, const MainPrivateData& main)
{
    if (!main.szJobNameOverride.IsEmpty())
        name = Typed(Guard(main.szJobNameOverride.View()));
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

bool NamesFileInBox(const JobRecords& job)
{
    const StorageBits storage = job.main.dwStorage;
    return job.model.Has(ModelCap::CustomBoxNames) && storage.bOn && storage.mode == StorageMode::UserBox;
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
    if (name.text.size() + EndEscapeLength(name) <= nSize + 1)
        return;
    const std::string_view text = name.text;
    size_t end = 0;
    while (end < nSize)
        end += CharacterLength(text.substr(end), name.nCodePage);
    name.text.resize(end);
    KeepEscapesWhole(name);
}

size_t AnsiLength(std::string_view text, uint32_t nCodePage)
{
    return Converted(text, nCodePage, CodePage::Ansi).size();
}

// Here too a character that spans the limit is kept whole.
void ShortenByAnsiLength(EncodedName& name, size_t nSize)
{
    if (AnsiLength(name.text, name.nCodePage) + EndEscapeLength(name) <= nSize)
        return;
    DebugTrace("ModifyJobName before convert - szString: %s\n", name.text);
    std::string kept;
    size_t nAnsiBytes = 0;
    for (const std::string_view character : Characters(name.text, name.nCodePage)) {
        if (nAnsiBytes >= nSize)
            break;
        DebugTrace("ModifyJobName each char - szChar: %s\n", character);
        nAnsiBytes += AnsiLength(character, name.nCodePage);
        kept += character;
        DebugTrace("ModifyJobName szRunningUTF8Word - szChar: %s\n", kept);
    }
    name.text = std::move(kept);
    KeepEscapesWhole(name);
    DebugTrace("ModifyJobName before append - szString: %s\n", name.text);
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

std::string PrintableOnEarlyHosts(std::string name)
{
    std::erase_if(name, [](uint8_t byte) { return !IsAsciiOrKatakana(byte); });
    return name.empty() ? "No JobName" : name;
}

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
    EscapeTheEnd(name);
    name.text += stamp;
    DebugTrace("ModifyJobName after append - szString: %s\n", name.text);
    return m_job.jobName.emplace(std::move(name));
}

std::string CPDLInit::ModifyJobName(CApiPDLHost* pHost)
{
    return JobName(pHost).text;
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
    CutToUnits(name, MostOverrideLength);
    DebugTrace("TORVAK - szString: %s\n", name.text);

    if (StripsApplicationName(job)) {
        DisableAppName(name);
        TraceLengths(name, "after");
    }
    if (NumbersJobs(job) || NamesFileInBox(job)) {
        // These rules count ANSI bytes, and the devices that have them know no other characters.
        EncodedName ansi = {Converted(name.text, name.nCodePage, CodePage::Ansi), CodePage::Ansi, name.escapes};
        CutName(ansi, MostOverrideLength);
        ApplyDeviceRules(ansi, job);
        name = {Converted(ansi.text, CodePage::Ansi, CodePage::Utf8), CodePage::Utf8, ansi.escapes};
    }
    if (!bPlain)
        ShortenByAnsiLength(name, NameSize(job.model));
    return name;
}

void CPDLInit::ApplyDeviceRules(EncodedName& name, const JobRecords& job)
{
    if (NumbersJobs(job)) {
        name.text = AppendTimeAndJobNumber(name, &job.host, /*bCountJob=*/true);
        DebugTrace("ModifyJobName - szString: %s\n", name.text);
    }
    if (NamesFileInBox(job)) {
        name.text = ModifyJobNameInCustomBox(name);
        DebugTrace("ModifyJobNameInCustomBox - szString: %s\n", name.text);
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
    if (IsEarlyAnsiHost(job))
        return PrintableOnEarlyHosts(std::move(utf8));
    return utf8;
}

} // namespace dodezo
