#pragma once

#include "host/DeviceRecords.h"

#include <cstdint>

namespace dodezo {

class CApiModuleManager;
struct EnvironmentReport;
struct MainPrivateData;
struct MdBase;
struct ModulePrivateData;

// The environment code of a host that works with ANSI texts and the system calls that go with them.
inline constexpr uint32_t AnsiEnvironment = 3;

enum class PrivateItem : uint32_t {
    Main = 1,                  // MainPrivateData
    SecurityWatermark = 60003, // WatermarkSettings
};

enum class ModelItem : uint32_t {
    Base = 1,        // MdBase
    Paper = 3,       // PaperRecord
    MediaType = 4,   // only its presence counts
    InputTray = 5,   // CodeRecord
    OutputMedia = 6, // CodeRecord
};

// The host's settings accessor. What it returns belongs to the host, is good for the current call only, and may be
// null; JobRecords and host/Queries.h take care of that. Sizes of values are in bytes: a call without a buffer asks
// for the size.
class CApiSettings {
public:
    virtual const char16_t* GetDriverDirectoryW() = 0; // ends in a separator
    virtual const char16_t* GetProducerNameW() = 0;
    virtual char16_t* GetPortNameW() = 0; // a writable buffer of MaxPath units
    virtual const char16_t* GetPrinterNameW() = 0;
    virtual const char16_t* GetPrinterNameAltW() = 0;
    virtual uint32_t GetEnvironmentCode() = 0;
    virtual DevMode* GetDevMode() = 0;

    virtual void* GetPrivateItem(PrivateItem kind, uint32_t nIndex) = 0;
    virtual const void* GetModelItem(ModelItem kind, uint32_t nIndex) = 0;
    virtual uint32_t GetModelItemCount(ModelItem kind) = 0;

    virtual bool ReadUserValue(const char* pszName, void* pBuffer, uint32_t* pSize) = 0;
    virtual bool IsSharedValueStore() = 0;
    virtual bool GetPrinterInfo(uint32_t dwLevel, void* pBuffer, uint32_t dwSize, uint32_t* pNeeded) = 0;
    virtual ModulePrivateData* GetModulePrivateData() = 0;

    // The size of the printable area, the size of the paper, and the offset of the one in the other.
    virtual void GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t dwFlags) = 0;
    virtual void GetPageMetricsB(PageMetrics* pSize, uint32_t nOrientation) = 0;
    virtual void GetPageMetricsC(PageMetrics* pOffset, uint32_t nOrientation) = 0;
    virtual Orientation GetOrientationForSetting(uint32_t nOrientation) = 0;

    virtual MainPrivateData* GetMainPrivateData() = 0;
    virtual const MdBase* GetModelData() = 0;
    virtual const PaperRecord* GetFormRecord() = 0;
    virtual const FinisherInfo* GetFinisherInfo() = 0;
    virtual const ResolutionInfo* GetResolutionInfo() = 0;
    virtual const OptionTable* GetOptionTable() = 0;

    virtual uint32_t GetUILanguage() = 0;
    virtual uint32_t LoadHostString(uint32_t nId, char16_t* pBuffer, uint32_t nUnits, uint32_t dwFlags) = 0;
    virtual const EnvironmentReport* GetEnvironmentReport() = 0;

    // Where these take no size, the buffer has MaxPath units.
    virtual void MakeKeyName(char* pszName) = 0;
    virtual void ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t dwFlags) = 0;
    virtual void ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t dwFlags) = 0;
    virtual void CopyWideString(char16_t* pOut, const char16_t* pszIn) = 0;
    virtual void PrependRootW(char16_t* pOut, const char16_t* pszRoot) = 0;
    virtual void ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags) = 0;
    virtual void ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags) = 0;

    virtual bool ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize) = 0;
    virtual bool WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize, uint32_t dwType) = 0;
    virtual uint32_t GetCodePage() = 0;
    virtual uint32_t MapPdlSelector(uint8_t bSelector) = 0;
    virtual uint32_t MapInputSlot(uint32_t nSource) = 0;
    virtual bool LookUpMediaCode(uint32_t dwKind, uint32_t dwGroup, uint32_t nCode, uint32_t* pResult,
                                 uint32_t dwFlags) = 0;
    virtual const char* GetJobIdString(const char* pszName) = 0;
    virtual bool DeleteUserValue(const char* pszName) = 0;
    virtual bool IsUserValueStoreDisabled() = 0;
    virtual bool IsExcelDocument() = 0;
    virtual bool IsCustomBoxPerUser() = 0;

    virtual bool HasDictalineSetting() = 0;
    virtual bool IsDictaline() = 0;
    virtual void ApplyDevMode(DevMode* pDevMode) = 0;
    virtual bool QueryFlag206() = 0; // a device below the full colour level prints this job in colour
    virtual CApiModuleManager* GetModuleManager() = 0;
    virtual bool GetFeatureSet(const char* pszName, FeatureSet* pRecord) = 0;
    virtual bool QueryFlag242() = 0; // staple and punch follow the newer rules
    virtual bool ReadHostValue(const char16_t* pszName, void* pBuffer, uint32_t* pSize, uint32_t dwFlags) = 0;
    virtual void ReleaseCachedInfo() = 0;

protected:
    ~CApiSettings() = default;
};

} // namespace dodezo
