#pragma once

#include "host/DeviceRecords.h"
#include "host/DrawingObjects.h"
#include "host/Settings.h"

#include <cstdint>

// The driver core's side of a print job.

namespace dodezo {

class CApiPDL;
class CApiPDLHost;

class CApiRender {
public:
    virtual void BitBlt(const BlitRecord* pRecords, uint32_t nRecords) = 0;

    // Negative when nothing within the bounds is visible.
    virtual int32_t CheckClip(CApiObjClip* pClip, const Rect* pBounds) = 0;

    // EncodeJpeg takes the pixels of the picture that BeginJpeg announced, row by row without padding. It writes at
    // most JpegBufferSize(dwSize) bytes and returns their number, 0 on failure.
    virtual void BeginJpeg(uint32_t nWidth, uint32_t nHeight, uint32_t nComponents, uint32_t dwReserved1,
                           uint32_t dwReserved2, uint32_t dwReserved3, uint32_t dwReserved4, float fLoss,
                           uint32_t dwReserved5, uint32_t dwFlags) = 0;
    virtual uint32_t EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut) = 0;

    // Called before the module draws into a host bitmap itself.
    virtual void Synchronize() = 0;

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
    virtual bool HasCapability(PluginCapability capability) = 0;
    virtual uint32_t Invoke(uint32_t dwOperation, CApiPDL* pPdl, CApiPDLHost* pHost, uint32_t a, void* b, void* c,
                            float f, uint32_t d, void* e) = 0;
    virtual bool Invoke(CApiPDLHost* pHost) = 0;
    virtual void ApplyOptions1(uint8_t bPdlSelector, MainPrivateData* pMain, uint32_t a, uint32_t b) = 0;
    virtual void ApplyOptions10(uint8_t bPdlSelector, MainPrivateData* pMain, uint32_t a, uint32_t b) = 0;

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
    virtual bool IsActive() = 0;
    virtual uint32_t GetPaperCodes() = 0; // two codes of 16 bits
    virtual bool IsPending() = 0;

protected:
    ~CApiLayoutInfo() = default;
};

enum class RegistryRoot : uint32_t {
    LocalMachine = 0x80000002,
};

// The host's object for one job. Any pointer that it returns may be null.
class CApiPDLHost {
public:
    // Appends to the job stream, and returns the number of bytes taken.
    virtual uint32_t WriteJobData(const void* pData, uint32_t dwSize) = 0;

    virtual const DriverInfo* GetDriverInfo() = 0;
    virtual const JobInfo* GetJobInfo() = 0;
    virtual const char16_t* GetDocumentName() = 0;
    virtual int16_t GetCopyCount() = 0;
    virtual const TextTransform* GetTextTransform() = 0;
    virtual uint32_t GetEnvironmentCode() = 0;
    virtual const PageState* GetPageState() = 0;
    virtual CApiRender* GetRender() = 0;
    virtual CApiSettings* GetSettings() = 0; // to be asked again at every use
    virtual const PluginList* GetPluginList() = 0;
    virtual CApiLayoutInfo* GetLayoutInfo() = 0;
    virtual CApiObjBitmap* GetNoticeSurface() = 0;

    // The caller owns what these two make. The bitmap's pixels follow whatever the caller makes of its header.
    virtual CApiObjBitmap* CreateBitmapLike(uint32_t dwFlags, CApiObjBitmap* pModel) = 0;
    virtual CApiObjBrush* CreateBrush(CApiObjBrush* pModel) = 0;

    // *pSize is the buffer's size in bytes, and comes back as the value's. Texts come in the ANSI code page.
    virtual bool ReadRegistryValue(RegistryRoot root, const char* pszKey, const char* pszName, void* pBuffer,
                                   uint32_t* pSize) = 0;

    virtual uint32_t GetSettingsContext() = 0;
    virtual void SetSettingsContext(uint32_t dwContext) = 0;
    virtual CApiGlyphOutline* GetGlyphOutline(uint32_t dwFontId, char16_t code) = 0;
    virtual void ReportColorPageCount(uint32_t nPages) = 0;
    virtual void ReportMonoPageCount(uint32_t nPages) = 0;

protected:
    ~CApiPDLHost() = default;
};

// The host's object for the settings dialogs.
class CApiDlgEnvironment {
public:
    virtual uint32_t GetEnvironmentCode() = 0;

protected:
    ~CApiDlgEnvironment() = default;
};

class CApiDlgHost {
public:
    virtual CApiDlgEnvironment* GetEnvironment() = 0;
    virtual CApiSettings* GetSettings() = 0;

protected:
    ~CApiDlgHost() = default;
};

} // namespace dodezo
