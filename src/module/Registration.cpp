#include "module/Registration.h"

#include "base/Text.h"
#include "base/Trace.h"
#include "host/ModulePrivateData.h"
#include "platform/System.h"

#include <optional>
#include <string>

namespace dodezo {
namespace {

constexpr uint32_t ModuleType = 1216;
constexpr char EntryPrefix[] = "PDL";
constexpr char LanguageModulePattern[] = "ZODI60_%s.dll";

// A place in the table: the one that holds this module's entry, or else the first free one.
struct Slot {
    uint32_t nIndex;
    std::optional<ModuleRegistryEntry> entry;
};

std::string EntryName(uint32_t nIndex)
{
    return Format("%s%d", EntryPrefix, nIndex);
}

Slot FindSlot(CApiModuleManager& manager)
{
    for (uint32_t nIndex = 1;; ++nIndex) {
        auto entry = ModuleRegistryEntry();
        if (!manager.GetModuleRegistryEntry(EntryName(nIndex).c_str(), &entry))
            return {nIndex, std::nullopt};
        if (entry.dwType == ModuleType)
            return {nIndex, entry};
    }
}

// An ANSI host gets the path as it would see it itself, through its own conversion.
std::u16string ModulePath(CApiModuleManager& manager, platform::ModuleHandle hModule)
{
    std::u16string path(CutText(platform::System::Get().ModulePath(hModule), MaxPath - 1));
    if (!manager.IsAnsi())
        return path;

    FixedText<char16_t, MaxPath> converted{};
    manager.AnsiToWide(converted.units, ToMultiByte(path, CodePage::Ansi).c_str(), 0);
    return std::u16string(converted.View().substr(0, converted.MaxLength));
}

// A name that was cut would be another file's, so one that does not fit is left for the host to format later.
void StoreLanguageModule(CApiModuleManager& manager, FixedText<char, 32>& field)
{
    const char* pszName = manager.FormatsFileNames() ? manager.FormatModuleFileName(LanguageModulePattern) : nullptr;
    const bool bFits = pszName && std::string_view(pszName).size() <= field.MaxLength;
    field.Assign(bFits ? pszName : LanguageModulePattern);
}

} // namespace

uint32_t StoreModuleEntry(CApiModuleManager& manager, platform::ModuleHandle hModule)
{
    const Slot slot = FindSlot(manager);

    auto entry = ModuleRegistryEntry();
    entry.dwSize = sizeof entry;
    entry.dwType = ModuleType;
    entry.dwFlags.nPdlId = PdlSelector::Pdf;
    entry.dwFlags.bEnabled = 1;
    entry.qwModuleValue = manager.GetModuleFileValue(ModulePath(manager, hModule).c_str());
    StoreLanguageModule(manager, entry.szLanguageModule);
    StoreLanguageModule(manager, entry.szLanguageModule2);
    entry.szPdlClass.Assign(PdlClassName);
    entry.szCtrlSetClass.Assign(ControlSetClassName);

    if (manager.SetModuleRegistryEntry(EntryName(slot.nIndex).c_str(), &entry))
        return ModuleResult::Done;
    DebugTrace("DeZazEd: InstallModule(): SetModuleRegistryEntry() failed!\n");
    return ModuleResult::Refused;
}

uint32_t UninstallModule(CApiModuleManager& manager)
{
    const Slot slot = FindSlot(manager);
    if (!slot.entry)
        return ModuleResult::NotInstalled;
    // The manager does not say whether it removed the entry.
    manager.RemoveModuleRegistryEntry(EntryPrefix, slot.nIndex);
    return ModuleResult::Done;
}

uint32_t QueryModuleEntry(CApiModuleManager& manager, platform::ModuleHandle hModule, ModuleQueryRecord& record)
{
    record.dwStatus = ModuleStatus::NotInstalled;
    record.bReserved = 0;
    const std::u16string path = ModulePath(manager, hModule);
    record.qwModuleValue = manager.GetModuleFileValue(path.c_str());
    record.qwEntryValue = 0;
    record.szModulePath.Assign(path);

    if (const std::optional<ModuleRegistryEntry> entry = FindSlot(manager).entry) {
        record.dwStatus = entry->dwFlags.bEnabled ? ModuleStatus::Enabled : ModuleStatus::Disabled;
        record.qwEntryValue = entry->qwModuleValue;
    }
    return ModuleResult::Done;
}

} // namespace dodezo
