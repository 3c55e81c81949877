#pragma once

#include "host/FixedText.h"
#include "platform/Handles.h"

#include <cstdint>

// What passes between the host and the module's four exports.

namespace dodezo {

inline constexpr uint32_t ModuleInterfaceVersion = 14;

// The commands of RunQVModuleCmd.
namespace ModuleCommand {
constexpr uint32_t Install = 601;
constexpr uint32_t Uninstall = 602;
constexpr uint32_t Query = 604; // takes a ModuleQueryRecord* as its fourth argument
} // namespace ModuleCommand

namespace ModuleResult {
constexpr uint32_t Done = 0;
constexpr uint32_t Refused = 5;
constexpr uint32_t NotSupported = 10;
constexpr uint32_t NotInstalled = 11;
constexpr uint32_t BadArgument = 65535;
} // namespace ModuleResult

struct ModuleFlagBits {
    uint32_t nPdlId : 8;   // bits 0-7
    uint32_t bEnabled : 1; // bit 8
    uint32_t : 23;
};

// An entry of the host's module table.
struct ModuleRegistryEntry {
    uint32_t dwSize;
    FixedText<char, 32> szLanguageModule;
    FixedText<char, 32> szPdlClass;
    FixedText<char, 32> szLanguageModule2;
    FixedText<char, 32> szCtrlSetClass;
    uint32_t dwType;
    ModuleFlagBits dwFlags;
    uint8_t reserved140[4];
    uint64_t qwModuleValue;
    uint8_t reserved152[8];
};

enum class ModuleStatus : uint32_t {
    Enabled = 901,
    Disabled = 902,
    NotInstalled = 903,
};

struct ModuleQueryRecord {
    FixedText<char16_t, 260> szModulePath;
    uint8_t bReserved;
    uint8_t reserved521[7];
    uint64_t qwModuleValue;
    ModuleStatus dwStatus;
    uint8_t reserved540[4];
    uint64_t qwEntryValue;
};

// The host's module table, slot by slot (see host/Slots.h), and two fields that lie after its table pointer.
class CApiModuleManager {
public:
    static constexpr uint32_t FormattingSignature = 'W' << 24 | 't' << 16 | 'M' << 8 | 'M';

    /* 0 */ virtual bool GetModuleRegistryEntry(const char* pszName, ModuleRegistryEntry* pEntry) = 0;
    /* 1 */ virtual bool SetModuleRegistryEntry(const char* pszName, const ModuleRegistryEntry* pEntry) = 0;
    // It has no result; whatever the host leaves in the return register means nothing.
    /* 2 */ virtual void RemoveModuleRegistryEntry(const char* pszPrefix, uint32_t nIndex) = 0;

    /* 3 */ virtual bool IsAnsi() = 0;
    /* 4 */ virtual void AnsiToWide(char16_t* pOut, const char* pszIn, uint32_t dwFlags) = 0; // at most MaxPath units
    /* 5 */ virtual uint64_t GetModuleFileValue(const char16_t* pszPath) = 0;

    // Fill in the "%s" of a module's file-name pattern. The first is there only if FormatsFileNames().
    /* 6 */ virtual const char* FormatModuleFileName(const char* pszPattern) = 0;
    /* 7 */ virtual void FormatModuleFileNameW(const char16_t* pszPattern, char16_t* pOut, uint32_t nUnits) = 0;

    [[nodiscard]] bool FormatsFileNames() const { return m_dwSignature == FormattingSignature && m_dwFormatting; }

    uint32_t m_dwSignature = 0;
    uint32_t m_dwFormatting = 0;

protected:
    ~CApiModuleManager() = default;
};

// The exports, as the host calls them.
using DllMainExport = int32_t(platform::ModuleHandle hModule, uint32_t dwReason, void* pReserved);
using GetClassExport = void*(const char* pszClassName, uint32_t dwInterfaceVersion);
using InstallModuleExport = uint32_t(CApiModuleManager* pManager, uint32_t dwArgument);
using RunQVModuleCmdExport = uint32_t(uint32_t dwCommand, CApiModuleManager* pManager, uint32_t dwArgument, ...);

} // namespace dodezo
