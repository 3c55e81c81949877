#include "host/Queries.h"

#include "base/Text.h"
#include "host/JobRecords.h"
#include "host/Language.h"

#include <vector>

namespace dodezo {
namespace {

template <class Read>
Bytes SizeThenData(Read read)
{
    uint32_t dwSize = 0;
    read(nullptr, &dwSize);
    Bytes data(dwSize);
    if (data.empty() || !read(data.data(), &dwSize))
        return {};
    data.resize(std::min<size_t>(dwSize, data.size()));
    return data;
}

// A printer's key lies below the driver's. A host that refuses a text too long for its buffer gives nothing, and an
// empty path would open the hive's root.
bool IsPrinterKeyPath(std::u16string_view path)
{
    const std::u16string_view driverKey = UserKey;
    return path.size() > driverKey.size() + 1 && path.starts_with(driverKey) && path[driverKey.size()] == u'\\';
}

} // namespace

Bytes ReadUserValue(CApiSettings& settings, const char* pszName)
{
    return SizeThenData([&](void* pData, uint32_t* pSize) { return settings.ReadUserValue(pszName, pData, pSize); });
}

Bytes ReadSharedValue(CApiSettings& settings, const char* pszName)
{
    return SizeThenData([&](void* pData, uint32_t* pSize) { return settings.ReadSharedValue(pszName, pData, pSize); });
}

Bytes ReadHostValue(CApiSettings& settings, const char16_t* pszName)
{
    return SizeThenData([&](void* pData, uint32_t* pSize) { return settings.ReadHostValue(pszName, pData, pSize, 0); });
}

std::u16string LoadHostString(CApiSettings& settings, uint32_t nId, uint32_t nMostUnits)
{
    std::u16string text(nMostUnits, u'\0');
    settings.LoadHostString(nId, text.data(), nMostUnits, 0);
    return text.substr(0, text.find(u'\0'));
}

uint32_t UILanguage(CApiSettings& settings)
{
    const ModulePrivateData* pModule = settings.GetModulePrivateData();
    return pModule && pModule->bFixedUILanguage ? pModule->dwUILanguage : LanguageId(settings.GetUILanguage());
}

std::optional<platform::DateTime> SubmissionTime(CApiPDLHost& host)
{
    platform::Clock& clock = platform::Clock::Get();
    const JobInfo* pJob = host.GetJobInfo();
    return pJob ? clock.ToLocalTime(pJob->Submitted) : clock.LocalTime();
}

std::optional<PrinterNames> GetPrinterNames(CApiSettings& settings)
{
    constexpr uint32_t Level = 2;
    uint32_t dwSize = 0;
    settings.GetPrinterInfo(Level, nullptr, 0, &dwSize);
    if (dwSize == 0)
        return std::nullopt;

    // The texts follow the record in the same block.
    std::vector<PrinterInfo> block(dwSize / sizeof(PrinterInfo) + 1);
    if (!settings.GetPrinterInfo(Level, block.data(), dwSize, &dwSize))
        return std::nullopt;
    const auto text = [](const char16_t* pszText) { return std::u16string(HostText(pszText)); };
    return PrinterNames{text(block[0].pServerName), text(block[0].pPrinterName), text(block[0].pPortName)};
}

// The host is told the size of the N forms' buffers. The others take no size, so their buffers have room for the
// longest text that the input can become.
std::string ToMultiByteStringN(CApiSettings& settings, std::u16string_view text)
{
    FixedText<char, MaxPath> out{};
    settings.ToMultiByteStringN(out.units, MaxPath, std::u16string(text).c_str(), 0);
    return std::string(out.View());
}

std::u16string ToWideStringN(CApiSettings& settings, std::string_view text)
{
    FixedText<char16_t, MaxPath> out{};
    settings.ToWideStringN(out.units, MaxPath, std::string(text).c_str(), 0);
    return std::u16string(out.View());
}

std::string ToMultiByteString(CApiSettings& settings, std::u16string_view text)
{
    constexpr size_t MostBytesPerUnit = 3; // UTF-8; a surrogate pair gives four bytes for two units
    const std::u16string input(CutText(text, MaxPath - 1));
    std::string out(MostBytesPerUnit * MaxPath, '\0');
    settings.ToMultiByteString(out.data(), input.c_str(), 0);
    return out.substr(0, out.find('\0'));
}

std::u16string ToWideString(CApiSettings& settings, std::string_view text)
{
    const std::string input(text.substr(0, MaxPath - 1));
    std::u16string out(MaxPath, u'\0'); // no byte gives more than one unit
    settings.ToWideString(out.data(), input.c_str(), 0);
    return out.substr(0, out.find(u'\0'));
}

KeyNameConversions KeyNameConversions::Bounded(CApiSettings& settings)
{
    return {[&settings](std::u16string_view text) { return ToMultiByteStringN(settings, text); },
            [&settings](std::string_view text) { return ToWideStringN(settings, text); }};
}

KeyNameConversions KeyNameConversions::Whole(CApiSettings& settings)
{
    return {[&settings](std::u16string_view text) { return ToMultiByteString(settings, text); },
            [&settings](std::string_view text) { return ToWideString(settings, text); }};
}

std::optional<std::u16string> PrinterKeyPath(CApiSettings& settings, std::u16string_view printerName,
                                             const KeyNameConversions& conversions)
{
    FixedText<char, MaxPath> name{};
    name.Assign(conversions.narrow(printerName));
    if (name.IsEmpty())
        return std::nullopt;
    settings.MakeKeyName(name.units);
    name.units[name.MaxLength] = '\0';

    // Byte by byte, as the user interface does it: where the second byte of a double-byte character is a backslash,
    // that byte becomes a comma too.
    std::string path = std::string(UserKeyA) + '\\';
    const auto nameStart = std::ssize(path);
    path.append(name.View());
    std::replace(path.begin() + nameStart, path.end(), '\\', ',');
    if (path.size() >= MaxPath)
        path.resize(CutText(path, MaxPath - 1, settings.GetCodePage()).size());

    std::u16string widePath = conversions.widen(path);
    if (!IsPrinterKeyPath(widePath))
        return std::nullopt;
    return widePath;
}

std::optional<Bytes> ReadMachineValue(CApiPDLHost& host, const char* pszKey, const char* pszName, uint32_t nMostBytes)
{
    Bytes data(nMostBytes);
    uint32_t dwSize = nMostBytes;
    if (!host.ReadRegistryValue(RegistryRoot::LocalMachine, pszKey, pszName, data.data(), &dwSize))
        return std::nullopt;
    data.resize(std::min(dwSize, nMostBytes));
    return data;
}

bool IsModelSwitchOn(CApiPDLHost& host, const char* pszName)
{
    const std::optional<Bytes> value = ReadMachineValue(host, ModelSwitchKey, pszName, sizeof(uint32_t));
    return !value || StoredRecord<uint32_t>(*value) != 0;
}

bool TakesDictaline(const JobRecords& job)
{
    if (job.settings.HasDictalineSetting())
        return job.settings.IsDictaline();
    return IsModelSwitchOn(job.host, "IsDictaline") && !job.model.Has(ModelCap::NoDictaline);
}

std::span<const PluginEntry> Plugins(CApiPDLHost& host)
{
    const PluginList* pList = host.GetPluginList();
    if (!pList || !pList->pEntries || pList->nEntries < 2)
        return {};
    return {pList->pEntries, static_cast<size_t>(pList->nEntries)};
}

CApiPlugin* FindPlugin(CApiPDLHost& host, PluginCapability capability)
{
    for (const PluginEntry& entry : Plugins(host)) {
        if (entry.pPlugin && entry.pPlugin->HasCapability(capability))
            return entry.pPlugin;
    }
    return nullptr;
}

} // namespace dodezo
