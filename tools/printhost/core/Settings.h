/*
 * Declares a complete set of answers for a module that asks about its printer, its settings and
 * its module table, with public members as the data behind them. Whoever owns a Settings object
 * fills in those members beforehand, and the getters hand out pointers to them, not copies. What
 * the module writes through such a pointer is therefore seen by later calls. The questions with no
 * data behind them get fixed answers, which a derived class can override one by one. HandOutValue
 * and CopyInto hold the shared rules for buffers.
 */
#pragma once

#include "base/Bytes.h"
#include "base/Text.h"
#include "host/Language.h"
#include "host/MainPrivateData.h"
#include "host/MdBase.h"
#include "host/ModuleManager.h"
#include "host/ModulePrivateData.h"
#include "host/Settings.h"

#include <map>
#include <string>
#include <vector>

namespace printhost {

using namespace dodezo;

using ValueStore = std::map<std::string, Bytes>;

// Answers a size query or a read the way the host's value calls do; pValue is null for a missing value.
bool HandOutValue(const Bytes* pValue, void* pBuffer, uint32_t* pSize);
// A name that is not in the store is treated as a missing value, whereas an empty value counts as
// present.
bool HandOutValue(const ValueStore& store, const std::string& name, void* pBuffer, uint32_t* pSize);

// A module table in memory. It fills the "%s" of a file-name pattern with "EN".
class ModuleTable : public CApiModuleManager {
public:
    virtual ~ModuleTable() = default;

    bool GetModuleRegistryEntry(const char* pszName, ModuleRegistryEntry* pEntry) override;
    bool SetModuleRegistryEntry(const char* pszName, const ModuleRegistryEntry* pEntry) override;
    // The two arguments are joined into one key, so entries meant to be removed this way must be
    // stored under prefix and decimal number, such as "Mod3".
    void RemoveModuleRegistryEntry(const char* pszPrefix, uint32_t nIndex) override;
    bool IsAnsi() override { return false; }
    void AnsiToWide(char16_t* pOut, const char* pszIn, uint32_t dwFlags) override;
    uint64_t GetModuleFileValue(const char16_t* pszPath) override;
    // The returned text belongs to the table and lasts until the next file name is formatted.
    const char* FormatModuleFileName(const char* pszPattern) override;
    void FormatModuleFileNameW(const char16_t* pszPattern, char16_t* pOut, uint32_t nUnits) override;

    // Keyed by the full entry name. It can be filled directly before the module runs, with the
    // same effect as SetModuleRegistryEntry.
    std::map<std::string, ModuleRegistryEntry> entries;

private:
    // Keeps the last formatted name alive for the pointer that FormatModuleFileName returns.
    std::string m_fileName;
};

// The settings of a plain printer: zeroed records, A4 at 600 dpi without margins, no finisher, nothing stored.
class Settings : public CApiSettings {
public:
    Settings();
    virtual ~Settings() = default;

    ModulePrivateData module = ModulePrivateData();
    MainPrivateData main = MainPrivateData();
    MdBase model = MdBase();
    DevMode devMode = DevMode();
    ResolutionInfo resolution = ResolutionInfo();
    // A4 is 210 x 297 mm: 210 / 25.4 * 600 gives 4960.6 and 297 / 25.4 * 600 gives 7015.7, both
    // rounded. The size does not follow the resolution, so whoever changes one has to change the
    // other.
    PageMetrics paperSize = {4961, 7016}; // upright
    // The first record doubles as the current form in GetFormRecord. While the list is empty, the
    // form is null and the paper count 0.
    std::vector<PaperRecord> papers;
    ModuleTable moduleTable;
    ValueStore sharedValues;

    std::u16string driverDirectory;
    std::u16string serverName;
    std::u16string printerName = u"printhost";
    // A fixed array and not a string, because GetPortNameW and GetPrinterInfo hand it out as
    // writable text; there is room for MaxPath units.
    FixedText<char16_t, MaxPath> portName = {u"LPT1:"};
    uint32_t nUILanguage = UnitedStatesEnglish;
    // Used by the conversions of this class. The module table converts with CodePage::Ansi
    // instead, so a change here does not reach it.
    uint32_t nCodePage = CodePage::Western;

    const char16_t* GetDriverDirectoryW() override { return driverDirectory.c_str(); }
    const char16_t* GetProducerNameW() override { return u"printhost"; }
    char16_t* GetPortNameW() override { return portName.units; }
    const char16_t* GetPrinterNameW() override { return printerName.c_str(); }
    const char16_t* GetPrinterNameAltW() override { return printerName.c_str(); }
    bool GetPrinterInfo(uint32_t dwLevel, void* pBuffer, uint32_t dwSize, uint32_t* pNeeded) override;

    // The module gets the live record, and GetCopyCount in the host reads the same one, so a
    // changed dmCopies shows there at once.
    DevMode* GetDevMode() override { return &devMode; }
    ModulePrivateData* GetModulePrivateData() override { return &module; }
    MainPrivateData* GetMainPrivateData() override { return &main; }
    const MdBase* GetModelData() override { return &model; }
    const ResolutionInfo* GetResolutionInfo() override { return &resolution; }
    const PaperRecord* GetFormRecord() override { return papers.empty() ? nullptr : papers.data(); }
    void* GetPrivateItem(PrivateItem kind, uint32_t nIndex) override;
    const void* GetModelItem(ModelItem kind, uint32_t nIndex) override;
    uint32_t GetModelItemCount(ModelItem kind) override;
    CApiModuleManager* GetModuleManager() override { return &moduleTable; }

    // The setting number of an orientation is the orientation itself.
    void GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t dwFlags) override;
    void GetPageMetricsB(PageMetrics* pSize, uint32_t nOrientation) override;
    // The offset of the printable area is zero in both orientations, as there are no margins.
    void GetPageMetricsC(PageMetrics* pOffset, uint32_t /*nOrientation*/) override { *pOffset = {0, 0}; }
    Orientation GetOrientationForSetting(uint32_t nOrientation) override;

    uint32_t GetUILanguage() override { return nUILanguage; }
    uint32_t GetCodePage() override { return nCodePage; }
    // The conversions give the same answers, but none calls another through the table: a host that watches one of
    // them sees just the calls that the module makes.
    void ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t dwFlags) override;
    // nUnits counts the terminator: a room of 4 takes three characters at most. The variants
    // without a room argument assume MaxPath.
    void ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t dwFlags) override;
    void CopyWideString(char16_t* pOut, const char16_t* pszIn) override;
    void PrependRootW(char16_t* pOut, const char16_t* pszRoot) override { Settings::CopyWideString(pOut, pszRoot); }
    void ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags) override;
    void ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags) override;

    // Follows HandOutValue: a null buffer asks for the size, and a buffer that is too short gets
    // nothing but the size.
    bool ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize) override;
    bool WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize, uint32_t dwType) override;

    // What a plain printer does not have.
    uint32_t GetEnvironmentCode() override { return 0; }
    // False here means that there is no such value; neither the buffer nor the size is written, so
    // a caller must not read them afterwards.
    bool ReadUserValue(const char*, void*, uint32_t*) override { return false; }
    bool DeleteUserValue(const char*) override { return false; }
    bool ReadHostValue(const char16_t*, void*, uint32_t*, uint32_t) override { return false; }
    bool IsSharedValueStore() override { return false; }
    bool IsUserValueStoreDisabled() override { return false; }
    const FinisherInfo* GetFinisherInfo() override { return nullptr; }
    const OptionTable* GetOptionTable() override { return nullptr; }
    const EnvironmentReport* GetEnvironmentReport() override { return nullptr; }
    // A length of 0 tells that there is no text. The buffer isn't touched, not even with a
    // terminator.
    uint32_t LoadHostString(uint32_t, char16_t*, uint32_t, uint32_t) override { return 0; }
    void MakeKeyName(char*) override {}
    // Selectors, and input slots below, map to themselves, so the numbers in the settings reach
    // the module's output unchanged by the host.
    uint32_t MapPdlSelector(uint8_t bSelector) override { return bSelector; }
    uint32_t MapInputSlot(uint32_t nSource) override { return nSource; }
    bool LookUpMediaCode(uint32_t, uint32_t, uint32_t, uint32_t*, uint32_t) override { return false; }
    const char* GetJobIdString(const char*) override { return nullptr; }
    bool IsExcelDocument() override { return false; }
    bool IsCustomBoxPerUser() override { return false; }
    bool HasDictalineSetting() override { return false; }
    bool IsDictaline() override { return false; }
    // The record passed in is dropped; devMode changes only by direct writes.
    void ApplyDevMode(DevMode*) override {}
    bool QueryFlag206() override { return false; }
    bool QueryFlag242() override { return false; }
    bool GetFeatureSet(const char*, FeatureSet*) override { return false; }
    void ReleaseCachedInfo() override {}
};

// Copies as much of a text as fits, and a terminator.
template <class Char>
void CopyInto(Char* pOut, size_t nUnits, const std::basic_string<Char>& text)
{
    // copy returns the number of units copied, which is just where the terminator belongs. "ABCDE"
    // with a room of 4 becomes "ABC" and a terminator; a room of 0 writes nothing.
    if (nUnits > 0)
        pOut[text.copy(pOut, nUnits - 1)] = Char();
}

} // namespace printhost
