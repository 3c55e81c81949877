#pragma once

#include "host/DeviceRecords.h"
#include "host/Slots.h"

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
    DODEZO_UNUSED_SLOTS(0, 4)
    /*   4 */ virtual const char16_t* GetDriverDirectoryW() = 0; // ends in a separator
    /*   5 */ virtual const char16_t* GetProducerNameW() = 0;
    DODEZO_UNUSED_SLOTS(6, 2)
    /*   8 */ virtual char16_t* GetPortNameW() = 0; // a writable buffer of MaxPath units
    /*   9 */ virtual const char16_t* GetPrinterNameW() = 0;
    /*  10 */ virtual const char16_t* GetPrinterNameAltW() = 0;
    /*  11 */ virtual uint32_t GetEnvironmentCode() = 0;
    /*  12 */ virtual DevMode* GetDevMode() = 0;
    /*  13 */ virtual void* GetPrivateItem(PrivateItem kind, uint32_t nIndex) = 0;
    /*  14 */ virtual const void* GetModelItem(ModelItem kind, uint32_t nIndex) = 0;
    /*  15 */ virtual uint32_t GetModelItemCount(ModelItem kind) = 0;
    DODEZO_UNUSED_SLOTS(16, 20)
    /*  36 */ virtual bool ReadUserValue(const char* pszName, void* pBuffer, uint32_t* pSize) = 0;
    DODEZO_UNUSED_SLOTS(37, 16)
    /*  53 */ virtual bool IsSharedValueStore() = 0;
    /*  54 */ virtual bool GetPrinterInfo(uint32_t dwLevel, void* pBuffer, uint32_t dwSize, uint32_t* pNeeded) = 0;
    DODEZO_UNUSED_SLOTS(55, 13)
    /*  68 */ virtual ModulePrivateData* GetModulePrivateData() = 0;
    DODEZO_UNUSED_SLOTS(69, 2)
    // The size of the printable area, the size of the paper, and the offset of the one in the other.
    /*  71 */ virtual void GetPageMetricsA(PageMetrics* pSize, uint32_t nOrientation, uint32_t dwFlags) = 0;
    /*  72 */ virtual void GetPageMetricsB(PageMetrics* pSize, uint32_t nOrientation) = 0;
    /*  73 */ virtual void GetPageMetricsC(PageMetrics* pOffset, uint32_t nOrientation) = 0;
    /*  74 */ virtual Orientation GetOrientationForSetting(uint32_t nOrientation) = 0;
    DODEZO_UNUSED_SLOTS(75, 1)
    /*  76 */ virtual MainPrivateData* GetMainPrivateData() = 0;
    /*  77 */ virtual const MdBase* GetModelData() = 0;
    /*  78 */ virtual const PaperRecord* GetFormRecord() = 0;
    /*  79 */ virtual const FinisherInfo* GetFinisherInfo() = 0;
    /*  80 */ virtual const ResolutionInfo* GetResolutionInfo() = 0;
    /*  81 */ virtual const OptionTable* GetOptionTable() = 0;
    DODEZO_UNUSED_SLOTS(82, 11)
    /*  93 */ virtual uint32_t GetUILanguage() = 0;
    /*  94 */ virtual uint32_t LoadHostString(uint32_t nId, char16_t* pBuffer, uint32_t nUnits, uint32_t dwFlags) = 0;
    DODEZO_UNUSED_SLOTS(95, 4)
    /*  99 */ virtual const EnvironmentReport* GetEnvironmentReport() = 0;
    DODEZO_UNUSED_SLOTS(100, 5)
    // Where these take no size, the buffer has MaxPath units.
    /* 105 */ virtual void MakeKeyName(char* pszName) = 0;
    DODEZO_UNUSED_SLOTS(106, 3)
    /* 109 */ virtual void ToMultiByteStringN(char* pOut, uint32_t nBytes, const char16_t* pszIn, uint32_t dwFlags) = 0;
    /* 110 */ virtual void ToWideStringN(char16_t* pOut, uint32_t nUnits, const char* pszIn, uint32_t dwFlags) = 0;
    /* 111 */ virtual void CopyWideString(char16_t* pOut, const char16_t* pszIn) = 0;
    /* 112 */ virtual void PrependRootW(char16_t* pOut, const char16_t* pszRoot) = 0;
    /* 113 */ virtual void ToWideString(char16_t* pOut, const char* pszIn, uint32_t dwFlags) = 0;
    /* 114 */ virtual void ToMultiByteString(char* pOut, const char16_t* pszIn, uint32_t dwFlags) = 0;
    /* 115 */ virtual bool ReadSharedValue(const char* pszName, void* pBuffer, uint32_t* pSize) = 0;
    /* 116 */ virtual bool WriteSharedValue(const char* pszName, const void* pData, uint32_t dwSize,
                                            uint32_t dwType) = 0;
    /* 117 */ virtual uint32_t GetCodePage() = 0;
    DODEZO_UNUSED_SLOTS(118, 1)
    /* 119 */ virtual uint32_t MapPdlSelector(uint8_t bSelector) = 0;
    /* 120 */ virtual uint32_t MapInputSlot(uint32_t nSource) = 0;
    /* 121 */ virtual bool LookUpMediaCode(uint32_t dwKind, uint32_t dwGroup, uint32_t nCode, uint32_t* pResult,
                                           uint32_t dwFlags) = 0;
    /* 122 */ virtual const char* GetJobIdString(const char* pszName) = 0;
    DODEZO_UNUSED_SLOTS(123, 9)
    /* 132 */ virtual bool DeleteUserValue(const char* pszName) = 0;
    DODEZO_UNUSED_SLOTS(133, 15)
    /* 148 */ virtual bool IsUserValueStoreDisabled() = 0;
    /* 149 */ virtual bool IsExcelDocument() = 0;
    /* 150 */ virtual bool IsCustomBoxPerUser() = 0;
    /* 151 */ virtual bool HasDictalineSetting() = 0;
    /* 152 */ virtual bool IsDictaline() = 0;
    /* 153 */ virtual void ApplyDevMode(DevMode* pDevMode) = 0;
    DODEZO_UNUSED_SLOTS(154, 52)
    /* 206 */ virtual bool QueryFlag206() = 0; // a device below the full colour level prints this job in colour
    DODEZO_UNUSED_SLOTS(207, 5)
    /* 212 */ virtual CApiModuleManager* GetModuleManager() = 0;
    /* 213 */ virtual bool GetFeatureSet(const char* pszName, FeatureSet* pRecord) = 0;
    DODEZO_UNUSED_SLOTS(214, 28)
    /* 242 */ virtual bool QueryFlag242() = 0; // staple and punch follow the newer rules
    DODEZO_UNUSED_SLOTS(243, 3)
    /* 246 */ virtual void ReleaseCachedInfo() = 0;
    /* 247 */ virtual bool ReadHostValue(const char16_t* pszName, void* pBuffer, uint32_t* pSize, uint32_t dwFlags) = 0;

protected:
    ~CApiSettings() = default;
};

} // namespace dodezo
