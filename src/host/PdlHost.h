#pragma once

#include "host/DeviceRecords.h"
#include "host/DrawingObjects.h"
#include "host/Settings.h"
#include "host/Slots.h"

#include <cstdint>

// The driver core's side of a print job, slot by slot (see host/Slots.h).

namespace dodezo {

class CApiPDL;
class CApiPDLHost;

class CApiRender {
public:
    DODEZO_UNUSED_SLOTS(0, 1)
    /*  1 */ virtual void BitBlt(const BlitRecord* pRecords, uint32_t nRecords) = 0;

    // Negative when nothing within the bounds is visible.
    /*  2 */ virtual int32_t CheckClip(CApiObjClip* pClip, const Rect* pBounds) = 0;

    // EncodeJpeg takes the pixels of the picture that BeginJpeg announced, row by row without padding. It writes at
    // most JpegBufferSize(dwSize) bytes and returns their number, 0 on failure.
    /*  3 */ virtual void BeginJpeg(uint32_t nWidth, uint32_t nHeight, uint32_t nComponents, uint32_t dwReserved1,
                                    uint32_t dwReserved2, uint32_t dwReserved3, uint32_t dwReserved4, float fLoss,
                                    uint32_t dwReserved5, uint32_t dwFlags) = 0;
    /*  4 */ virtual uint32_t EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut) = 0;
    DODEZO_UNUSED_SLOTS(5, 46)

    // Called before the module draws into a host bitmap itself.
    /* 51 */ virtual void Synchronize() = 0;

protected:
    ~CApiRender() = default;
};

constexpr size_t JpegBufferSize(size_t nPixelBytes)
{
    return (nPixelBytes + 640) * 2;
}

enum class PluginCapability : uint32_t {
    Options1 = 1,
    Drawing = 2,
    JobQuery = 5,
    Options10 = 10,
};

class CApiPlugin {
public:
    /*  0 */ virtual bool HasCapability(PluginCapability capability) = 0;
    /*  1 */ virtual uint32_t Invoke(uint32_t dwOperation, CApiPDL* pPdl, CApiPDLHost* pHost, uint32_t a, void* b,
                                     void* c, float f, uint32_t d, void* e) = 0;
    /*  2 */ virtual bool InvokeJobQuery(CApiPDLHost* pHost) = 0;
    /*  3 */ virtual void ApplyOptions1(uint8_t bPdlSelector, MainPrivateData* pMain, uint32_t a, uint32_t b) = 0;
    /*  4 */ virtual void ApplyOptions10(uint8_t bPdlSelector, MainPrivateData* pMain, uint32_t a, uint32_t b) = 0;

protected:
    ~CApiPlugin() = default;
};

struct PluginEntry {
    CApiPlugin* pPlugin; // may be null
    uint64_t reserved;
};

struct PluginList {
    const PluginEntry* pEntries;
    int32_t nEntries;
};

// How pages are laid out on the sheet.
class CApiLayoutInfo {
public:
    DODEZO_UNUSED_SLOTS(0, 9)
    /*  9 */ virtual bool IsActive() = 0;
    DODEZO_UNUSED_SLOTS(10, 2)
    /* 12 */ virtual uint32_t GetPaperCodes() = 0; // two codes of 16 bits
    DODEZO_UNUSED_SLOTS(13, 15)
    /* 28 */ virtual bool IsPending() = 0;

protected:
    ~CApiLayoutInfo() = default;
};

enum class RegistryRoot : uint32_t {
    LocalMachine = 0x80000002,
};

// The host's object for one job. Any pointer that it returns may be null.
class CApiPDLHost {
public:
    DODEZO_UNUSED_SLOTS(0, 1)

    // Appends to the job stream, and returns the number of bytes taken.
    /*  1 */ virtual uint32_t WriteJobData(const void* pData, uint32_t dwSize) = 0;

    /*  2 */ virtual const DriverInfo* GetDriverInfo() = 0;
    /*  3 */ virtual const JobInfo* GetJobInfo() = 0;
    /*  4 */ virtual const char16_t* GetDocumentName() = 0;
    /*  5 */ virtual int16_t GetCopyCount() = 0;
    /*  6 */ virtual const TextTransform* GetTextTransform() = 0;
    DODEZO_UNUSED_SLOTS(7, 4)
    /* 11 */ virtual uint32_t GetEnvironmentCode() = 0;
    /* 12 */ virtual const PageState* GetPageState() = 0;
    DODEZO_UNUSED_SLOTS(13, 3)
    /* 16 */ virtual CApiRender* GetRender() = 0;
    /* 17 */ virtual CApiSettings* GetSettings() = 0; // to be asked again at every use
    /* 18 */ virtual const PluginList* GetPluginList() = 0;
    /* 19 */ virtual CApiLayoutInfo* GetLayoutInfo() = 0;
    DODEZO_UNUSED_SLOTS(20, 3)
    /* 23 */ virtual CApiObjBitmap* GetNoticeSurface() = 0;

    // The caller owns what these two make, and ends it through its slot 0. The bitmap's pixels follow whatever the
    // caller makes of its header.
    /* 24 */ virtual CApiObjBitmap* CreateBitmapLike(uint32_t dwFlags, CApiObjBitmap* pModel) = 0;
    /* 25 */ virtual CApiObjBrush* CreateBrush(CApiObjBrush* pModel) = 0;

    // *pSize is the buffer's size in bytes, and comes back as the value's. Texts come in the ANSI code page.
    /* 26 */ virtual bool ReadRegistryValue(RegistryRoot root, const char* pszKey, const char* pszName, void* pBuffer,
                                            uint32_t* pSize) = 0;

    /* 27 */ virtual uint32_t GetSettingsContext() = 0;
    /* 28 */ virtual void SetSettingsContext(uint32_t dwContext) = 0;
    /* 29 */ virtual CApiGlyphOutline* GetGlyphOutline(uint32_t dwFontId, char16_t code) = 0;
    /* 30 */ virtual void ReportColorPageCount(uint32_t nPages) = 0;
    /* 31 */ virtual void ReportMonoPageCount(uint32_t nPages) = 0;

protected:
    ~CApiPDLHost() = default;
};

// The host's object for the settings dialogs.
class CApiDlgEnvironment {
public:
    DODEZO_UNUSED_SLOTS(0, 24)
    /* 24 */ virtual uint32_t GetEnvironmentCode() = 0;

protected:
    ~CApiDlgEnvironment() = default;
};

class CApiDlgHost {
public:
    DODEZO_UNUSED_SLOTS(0, 6)
    /*  6 */ virtual CApiDlgEnvironment* GetEnvironment() = 0;
    DODEZO_UNUSED_SLOTS(7, 1)
    /*  8 */ virtual CApiSettings* GetSettings() = 0;

protected:
    ~CApiDlgHost() = default;
};

} // namespace dodezo
