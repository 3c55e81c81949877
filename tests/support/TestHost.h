#pragma once

#include "host/EnvironmentReport.h"
#include "printhost/core/Host.h"
#include "printhost/core/Settings.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace dodezo::test {

using printhost::Bitmap;
using printhost::Brush;
using printhost::Clip;
using printhost::Hatch;
using printhost::Path;
using printhost::Pen;
using printhost::Picture;
using printhost::ValueStore;

// Printer names whose key paths do not fit their buffer of 259 bytes in code page 932: of 238 bytes and of 300, the
// second one also too long for the host's buffers. With each, whether the host refuses a text too long for its buffer
// or cuts it, and the printer's key name that is left, or nothing where no key can be named.
struct LongPrinterName {
    std::u16string printer;
    bool bRefusesLongTexts;
    std::optional<std::u16string> keyName;
};
std::vector<LongPrinterName> LongPrinterNames();

// Stored values, as the registry and the host hold them.
Bytes TextValue(std::string_view text);
Bytes WideValue(std::u16string_view text);
Bytes NumberValue(uint32_t value);

// Some of the host's calls, in the order in which the module made them: a host sees that order. Each is kept as its
// operation's name, with its argument where it has one that a test looks at, as "ReadUserValue(Setup)" or
// "ToWideStringN(text)". Kept only while bOn is set, since keeping them allocates and the fault tests count blocks.
struct CallLog {
    bool bOn = false;
    std::vector<std::string> calls;

    void Add(std::string_view operation);
    void Add(std::string_view operation, std::string_view argument);
    void Add(std::string_view operation, std::u16string_view argument);
};

// printhost's settings, with every answer open to the test.
class TestSettings : public printhost::Settings {
public:
    bool bHasModule = true;
    bool bHasMain = true;
    bool bHasModel = true;
    bool bHasDevMode = true;
    bool bHasModuleManager = true;

    std::optional<FinisherInfo> finisher;
    std::optional<OptionTable> optionTable;
    std::optional<EnvironmentReport> environmentReport;
    std::optional<WatermarkSettings> watermark;
    std::map<ModelItem, std::vector<CodeRecord>> codeRecords;
    std::map<std::string, std::string> featureSets;
    uint32_t nFurtherFeatureSets = 0; // answers to the names that featureSets lacks, with a name that nobody asks for
    uint32_t nFeatureSetQueries = 0;
    std::map<std::string, std::string> jobIds;
    std::map<uint32_t, std::u16string> hostStrings;
    std::map<uint32_t, uint32_t> inputSlots;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> mediaCodes; // by kind and code
    ValueStore userValues;
    ValueStore hostValues;

    std::optional<std::u16string> secondPrinterName;
    std::optional<std::u16string> registryRoot; // how the host names the root it is asked to put in front
    std::optional<bool> dictalineSetting;
    PageMetrics margin = {0, 0};
    Orientation jobOrientation = Orientation::Portrait; // of setting 0
    uint32_t dwEnvironmentCode = 0;
    bool bSharedValueStore = false;
    bool bSharedValuesWritable = true;
    bool bUserValueStoreDisabled = false;
    bool bExcelDocument = false;
    bool bCustomBoxPerUser = false;
    bool bFlag206 = false;
    bool bFlag242 = false;

    int nDevModesApplied = 0;
    int nCachedInfoReleases = 0;

    // The calls that turn a printer's name into a key name, and the root of a path, as "ToWideStringN(text)" and
    // "GetPrinterNameAltW()": each has an operation of its own, which a test can tell from the others.
    CallLog keyNames;

    CallLog calls; // the host object's calls too, since it owns these settings

    // The conversions cut a text that does not fit their buffer; with this, they give nothing for it, as
    // MultiByteToWideChar does.
    bool bRefusesLongTexts = false;

    // What the two wide conversions (ToWideStringN, ToWideString) give in place of the text they are handed: a host
    // may give back any text at all.
    std::optional<std::u16string> wideAnswer;

    ModulePrivateData* GetModulePrivateData() override { return bHasModule ? &module : nullptr; }
    MainPrivateData* GetMainPrivateData() override { return bHasMain ? &main : nullptr; }
    const MdBase* GetModelData() override { return bHasModel ? &model : nullptr; }
    DevMode* GetDevMode() override { return bHasDevMode ? &devMode : nullptr; }
    CApiModuleManager* GetModuleManager() override { return bHasModuleManager ? &moduleTable : nullptr; }
    const FinisherInfo* GetFinisherInfo() override { return OrNull(finisher); }
    const OptionTable* GetOptionTable() override { return OrNull(optionTable); }
    const ResolutionInfo* GetResolutionInfo() override;
    const EnvironmentReport* GetEnvironmentReport() override { return OrNull(environmentReport); }
    void* GetPrivateItem(PrivateItem kind, uint32_t nIndex) override;
    const void* GetModelItem(ModelItem kind, uint32_t nIndex) override;
    bool GetFeatureSet(const char* pszName, FeatureSet* pRecord) override;
    const char* GetJobIdString(const char* pszName) override;
    uint32_t LoadHostString(uint32_t nId, char16_t* pBuffer, uint32_t nUnits, uint32_t dwFlags) override;
    uint32_t MapInputSlot(uint32_t nSource) override;
    bool LookUpMediaCode(uint32_t dwKind, uint32_t, uint32_t nCode, uint32_t* pResult, uint32_t) override;
    bool ReadUserValue(const char* pszName, void* pBuffer, uint32_t* pSize) override;
    bool ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize) override;
    bool DeleteUserValue(const char* pszName) override { return userValues.erase(pszName) > 0; }
    bool ReadHostValue(const char16_t* pszName, void* pBuffer, uint32_t* pSize, uint32_t) override;
    bool WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize, uint32_t dwType) override;
    const char16_t* GetPrinterNameW() override;
    const char16_t* GetPrinterNameAltW() override;
    void PrependRootW(char16_t* pOut, const char16_t* pszRoot) override;
    void MakeKeyName(char* pszName) override;
    void ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t dwFlags) override;
    void ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t dwFlags) override;
    void CopyWideString(char16_t* pOut, const char16_t* pszIn) override;
    void ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags) override;
    void ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags) override;
    void GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t) override;
    void GetPageMetricsC(PageMetrics* pOffset, uint32_t) override { *pOffset = margin; }
    Orientation GetOrientationForSetting(uint32_t nOrientation) override
    {
        return nOrientation == 0 ? jobOrientation : Settings::GetOrientationForSetting(nOrientation);
    }
    bool HasDictalineSetting() override { return dictalineSetting.has_value(); }
    bool IsDictaline() override { return dictalineSetting.value_or(false); }
    uint32_t GetEnvironmentCode() override { return dwEnvironmentCode; }
    uint32_t GetUILanguage() override;
    uint32_t GetCodePage() override;
    bool IsSharedValueStore() override { return bSharedValueStore; }
    bool IsUserValueStoreDisabled() override { return bUserValueStoreDisabled; }
    bool IsExcelDocument() override { return bExcelDocument; }
    bool IsCustomBoxPerUser() override { return bCustomBoxPerUser; }
    bool QueryFlag206() override { return bFlag206; }
    bool QueryFlag242() override { return bFlag242; }
    void ApplyDevMode(DevMode*) override { ++nDevModesApplied; }
    void ReleaseCachedInfo() override { ++nCachedInfoReleases; }

private:
    template <class Char, class Convert>
    bool Refuses(Char* pOut, size_t nUnits, Convert convert);

    template <class Record>
    static Record* OrNull(std::optional<Record>& record)
    {
        return record ? &*record : nullptr;
    }
};

// A renderer whose JPEG encoder is whatever the test says; without one, encoding fails.
class TestRenderer : public printhost::Renderer {
public:
    std::function<Bytes(ByteView pixels)> jpegEncoder;

    uint32_t EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut) override;
};

// A plug-in that notes what it is asked to do.
class TestPlugin final : public CApiPlugin {
public:
    explicit TestPlugin(std::vector<PluginCapability> has) : capabilities(std::move(has)) {}

    std::vector<PluginCapability> capabilities;
    std::vector<std::string> calls;
    bool bAnswer = true;

    bool HasCapability(PluginCapability capability) override;
    uint32_t Invoke(uint32_t dwOperation, CApiPDL*, CApiPDLHost*, uint32_t a, void*, void*, float, uint32_t d,
                    void*) override;
    bool InvokeJobQuery(CApiPDLHost*) override;
    void ApplyOptions1(uint8_t bPdlSelector, MainPrivateData*, uint32_t a, uint32_t b) override;
    void ApplyOptions10(uint8_t bPdlSelector, MainPrivateData*, uint32_t a, uint32_t b) override;
};

class TestLayout final : public CApiLayoutInfo {
public:
    bool bActive = false;
    bool bPending = false;
    uint32_t dwPaperCodes = 0;

    bool IsActive() override { return bActive; }
    uint32_t GetPaperCodes() override { return dwPaperCodes; }
    bool IsPending() override { return bPending; }
};

// The one in-memory driver core of the unit tests. Its records start zeroed. It reads the machine's registry, so a
// test that depends on that also needs a TestMachine.
class TestHost : public printhost::Host {
public:
    TestSettings settings;
    TestRenderer renderer;
    TestLayout layout;

    std::string stream;
    size_t nStreamLimit = SIZE_MAX; // what would go beyond it is refused

    bool bHasSettings = true;
    bool bHasRenderer = true;
    bool bHasTextTransform = true;
    std::optional<JobInfo> jobInfo;
    std::vector<PluginEntry> plugins;
    std::map<char16_t, CApiGlyphOutline*> glyphOutlines;
    CApiObjBitmap* pNoticeSurface = nullptr;

    std::optional<uint32_t> hostEnvironmentCode; // the host object's own, where it differs from the settings'

    std::optional<uint32_t> reportedColorPages;
    std::optional<uint32_t> reportedMonoPages;

    // What was written since the last call.
    std::string TakeStream() { return std::exchange(stream, {}); }

    uint32_t WriteJobData(const void* pData, uint32_t dwSize) override;
    uint32_t GetEnvironmentCode() override { return hostEnvironmentCode.value_or(Host::GetEnvironmentCode()); }
    CApiSettings* GetSettings() override { return bHasSettings ? &settings : nullptr; }
    const char16_t* GetDocumentName() override;
    int16_t GetCopyCount() override;
    CApiRender* GetRender() override { return bHasRenderer ? &renderer : nullptr; }
    const TextTransform* GetTextTransform() override { return bHasTextTransform ? &textTransform : nullptr; }
    const JobInfo* GetJobInfo() override { return jobInfo ? &*jobInfo : nullptr; }
    const PluginList* GetPluginList() override;
    CApiLayoutInfo* GetLayoutInfo() override { return &layout; }
    CApiObjBitmap* GetNoticeSurface() override { return pNoticeSurface; }
    CApiGlyphOutline* GetGlyphOutline(uint32_t, char16_t code) override;
    void ReportColorPageCount(uint32_t nPages) override { reportedColorPages = nPages; }
    void ReportMonoPageCount(uint32_t nPages) override { reportedMonoPages = nPages; }

private:
    PluginList m_pluginList{};
};

} // namespace dodezo::test
