#pragma once

#include "host/PdlHost.h"
#include "printhost/core/Drawing.h"

#include <string>

namespace printhost {

// Copies between the bitmaps of Drawing.h. JPEG is left to whoever derives from it.
class Renderer : public CApiRender {
public:
    virtual ~Renderer() = default;

    // Knows the two transfers that the module asks for: whitening a 24-bit bitmap, and copying into one.
    void BitBlt(const BlitRecord* pRecords, uint32_t nRecords) override;
    int32_t CheckClip(CApiObjClip* pClip, const Rect* pBounds) override;
    void BeginJpeg(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, float, uint32_t,
                   uint32_t) override
    {
    }
    uint32_t EncodeJpeg(const uint8_t*, uint32_t, uint8_t*) override { return 0; }
    void Synchronize() override {}
};

// What any stand-in for the driver core answers alike. The job stream, the settings and the renderer are left to
// whoever derives from it.
class Host : public CApiPDLHost, public CApiDlgHost, public CApiDlgEnvironment {
public:
    Host();
    virtual ~Host() = default;

    std::optional<std::u16string> documentName;
    DriverInfo driverInfo = DriverInfo();
    PageState page = PageState(); // complete and upright
    TextTransform textTransform = TextTransform();

    CApiSettings* GetSettings() override = 0;
    CApiDlgEnvironment* GetEnvironment() override { return this; }
    uint32_t GetEnvironmentCode() override { return GetSettings()->GetEnvironmentCode(); }

    const DriverInfo* GetDriverInfo() override { return &driverInfo; }
    const char16_t* GetDocumentName() override { return documentName ? documentName->c_str() : nullptr; }
    int16_t GetCopyCount() override { return GetSettings()->GetDevMode()->dmCopies; }
    const TextTransform* GetTextTransform() override { return &textTransform; }
    const PageState* GetPageState() override { return &page; }
    CApiObjBitmap* CreateBitmapLike(uint32_t dwFlags, CApiObjBitmap* pModel) override;
    CApiObjBrush* CreateBrush(CApiObjBrush* /*pModel*/) override { return new Brush(); }
    bool ReadRegistryValue(RegistryRoot root, const char* pszKey, const char* pszName, void* pBuffer,
                           uint32_t* pSize) override;

    const JobInfo* GetJobInfo() override { return nullptr; }
    const PluginList* GetPluginList() override { return nullptr; }
    CApiLayoutInfo* GetLayoutInfo() override { return nullptr; }
    CApiObjBitmap* GetNoticeSurface() override { return nullptr; }
    uint32_t GetSettingsContext() override { return 0; }
    void SetSettingsContext(uint32_t) override {}
    CApiGlyphOutline* GetGlyphOutline(uint32_t, char16_t) override { return nullptr; }
    void ReportColorPageCount(uint32_t) override {}
    void ReportMonoPageCount(uint32_t) override {}
};

} // namespace printhost
