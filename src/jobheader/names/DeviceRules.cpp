#include "jobheader/CPDLInit.h"

#include "base/DriverSettings.h"
#include "host/Naming.h"
#include "host/Queries.h"
#include "jobheader/text/PjlText.h"

#include <utility>

namespace dodezo {
namespace {

constexpr char UnknownName[] = "Unknown";

constexpr char JobNumberValue[] = "WtJobNumber";
constexpr uint32_t LastJobNumber = 999;

uint32_t Wrapped(uint32_t nNumber)
{
    return nNumber > LastJobNumber ? 1 : nNumber;
}

} // namespace

void CPDLInit::AppendTimeAndJobNumber(EncodedName& name, CApiPDLHost* pHost, bool bCountJob)
{
    constexpr size_t MostBytes = 63;
    if (name.text.empty()) {
        name.text = UnknownName;
        return;
    }
    // A device would take a lone backslash at the end of the name together with the suffix's "-", so where the sent
    // name will end in one, that backslash's escape goes in front of the suffix, within these bytes too.
    if (name.text.size() + EndEscapeLength(name) > MostBytes)
        CutName(name, MostBytes - 1);

    const std::optional<platform::DateTime> submitted = SubmissionTime(*pHost);
    const platform::DateTime when = submitted.value_or(platform::Clock::Get().LocalTime());
    const std::string time = submitted ? Format("%02d%02d%02d", when.wHour, when.wMinute, when.wSecond) : "999999";
    name.suffix += Format("-%s-%02d%02d%02d-%03d", time, when.wYear % 100, when.wMonth, when.wDay,
                          NumberOfThisJob(pHost, bCountJob));
}

// In an escaped name, the backslash that follows a two-byte character whose second byte is one is that byte's escape,
// and goes with it.
std::string CPDLInit::ModifyJobNameInCustomBox(const EncodedName& name)
{
    std::string fileName;
    bool bEscapeFollows = false;
    for (const std::string_view character : Characters(name.text, name.nCodePage)) {
        const bool bEscape = std::exchange(bEscapeFollows, name.escapes == Escapes::Every && character.size() > 1 &&
                                                               character.back() == '\\');
        fileName += !bEscape && IsReservedInFileNames(static_cast<uint8_t>(character[0])) ? "_" : character;
    }
    return fileName.empty() ? UnknownName : fileName;
}

uint32_t CPDLInit::NumberOfThisJob(CApiPDLHost* pHost, bool bCountJob)
{
    const uint32_t nStored = GetJobNumber(pHost);
    if (!bCountJob)
        return Wrapped(nStored);
    const uint32_t nNext = nStored < LastJobNumber ? nStored + 1 : 1;
    return SetJobNumber(nNext, pHost) ? nNext : 0;
}

uint32_t CPDLInit::GetJobNumber(CApiPDLHost* pHost)
{
    CApiSettings* pSettings = pHost->GetSettings();
    return pSettings ? StoredNumber(ReadSharedValue(*pSettings, JobNumberValue)).value_or(0) : 0;
}

bool CPDLInit::SetJobNumber(uint32_t nNumber, CApiPDLHost* pHost)
{
    constexpr uint32_t RegDword = 4;
    const uint32_t dwValue = Wrapped(nNumber);
    CApiSettings* pSettings = pHost->GetSettings();
    return pSettings && pSettings->WriteSharedValue(JobNumberValue, &dwValue, sizeof dwValue, RegDword);
}

} // namespace dodezo
