#include "host/Queries.h"

#include "base/Text.h"
#include "host/JobRecords.h"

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
    return pModule && pModule->bFixedUILanguage ? pModule->dwUILanguage : settings.GetUILanguage() & 0xFFFF;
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

std::u16string PrinterKeyPath(CApiSettings& settings, std::u16string_view printerName)
{
    FixedText<char, MaxPath> name{};
    settings.ToMultiByteStringN(name.units, MaxPath, std::u16string(printerName).c_str(), 0);
    name.units[name.MaxLength] = '\0';
    settings.MakeKeyName(name.units);

    // Backslashes are replaced in the wide text, where none can be the second byte of a character.
    FixedText<char16_t, MaxPath> wideName{};
    settings.ToWideStringN(wideName.units, MaxPath, std::string(name.View()).c_str(), 0);
    std::replace(std::begin(wideName.units), std::end(wideName.units), u'\\', u',');
    return std::u16string(UserKey).append(u"\\").append(wideName.View());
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
