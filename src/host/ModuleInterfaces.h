#pragma once

#include "host/DrawingRecords.h"
#include "platform/Handles.h"

#include <cstdint>

// The interfaces of the three objects that GetClass hands out. The host owns the objects and deletes them through
// these interfaces. The order of the operations is binding, and no exception may leave any of them.

namespace dodezo {

class CApiDlgHost;
class CApiPDLHost;
class CApiSettings;

// The results of the job and drawing calls.
inline constexpr uint32_t Success = 0;
inline constexpr uint32_t Failure = 1;

// A page-description language. dwContext is the host's; EmitEndPage ignores a call in which it is 0.
class CApiPDL {
public:
    virtual ~CApiPDL() = default;

    virtual void AttachHost(CApiPDLHost* pHost) = 0;
    virtual void RefreshHostObject() = 0;
    virtual void SetParam(uint32_t dwValue) = 0;
    virtual uint32_t GetParam() = 0;

    virtual uint32_t EmitStartDoc(uint32_t dwContext) = 0;
    virtual uint32_t EmitStartPage(uint32_t dwContext, void* pPageInfo) = 0;
    virtual uint32_t EmitEndPage(uint32_t dwContext, uint8_t bFlag) = 0;
    virtual uint32_t EmitEndDoc(uint32_t dwContext) = 0;

    virtual uint32_t EmitTextOut(uint32_t dwContext, const TextRecord* pRecord) = 0;
    virtual uint32_t EmitStretchBlt(uint32_t dwContext, const StretchRecord* pRecord, uint8_t bFlag) = 0;
    virtual uint32_t EmitBitBlt(uint32_t dwContext, const BlitRecord* pRecord) = 0;
    virtual uint32_t EmitUnhandledA(uint32_t dwContext, void* pRecord) = 0;
    virtual uint32_t EmitLineTo(uint32_t dwContext, const LineRecord* pRecord) = 0;
    virtual uint32_t EmitFillRect(uint32_t dwContext, const RectRecord* pRecord) = 0;
    virtual uint32_t EmitFillPath(uint32_t dwContext, const FillRecord* pRecord) = 0;
    virtual uint32_t EmitStrokePath(uint32_t dwContext, const StrokeRecord* pRecord) = 0;
    virtual uint32_t EmitStrokeAndFillPath(uint32_t dwContext, const StrokeAndFillRecord* pRecord) = 0;
    virtual uint32_t EmitUnhandledB(uint32_t dwContext, void* pRecord) = 0;
    virtual uint32_t EmitUnhandledC(uint32_t dwContext, void* pRecord) = 0;
    virtual uint32_t EmitUnhandledD(uint32_t dwContext, void* pRecord) = 0;

    virtual uint32_t ForwardToPlugin(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    virtual uint32_t ForwardUnhandledA(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    virtual uint32_t QueryTrueA() = 0;
    virtual void NotifyA() = 0;
    virtual uint32_t QueryTrueB() = 0;
    virtual uint32_t QueryFalseA() = 0;
    virtual uint32_t QueryTrueC() = 0;
    virtual void NotifyB() = 0;
    virtual uint32_t QueryTrueD() = 0;
    virtual void NotifyC() = 0;
    virtual void NotifyD() = 0;
    virtual uint32_t ForwardUnhandledB(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    virtual uint32_t QueryTrueE() = 0;
    virtual void NotifyE() = 0;
    virtual uint32_t QueryFalseB() = 0;
    virtual void NotifyPair(uint32_t a, uint32_t b) = 0;
};

// The controls that a language adds to the driver's own pages.
class CApiCtrlSetCollection {
public:
    virtual ~CApiCtrlSetCollection() = default;

    virtual void SetId(uint32_t dwId) = 0;
    virtual uint32_t GetId() = 0;
    virtual uint32_t QueryControl(uint32_t a) = 0;
    virtual void NotifyA(void* a) = 0;
    virtual void* GetControlA(uint32_t a, uint32_t b) = 0;
    virtual void* GetControlB() = 0;
    virtual void NotifyB(void* a) = 0;
    virtual void* GetControlC() = 0;
    virtual void NotifyC(void* a) = 0;
    virtual void NotifyD(void* a) = 0;
    virtual void ResetPdlOptions(CApiSettings* pSettings) = 0;
    virtual void NotifyE(void* a) = 0;
    virtual void NotifyF(uint32_t a) = 0;
    virtual void NotifyG() = 0;
    virtual void NotifyH() = 0;
    virtual void NotifyI(void* a) = 0;
    virtual void NotifyJ(void* a, void* b, void* c) = 0;
    virtual void NotifyK() = 0;
    virtual void* GetControlD() = 0;
};

// The five operations of CApiPDLDlg, which is all that the host sees of a dialog.
class CApiDialog {
public:
    virtual ~CApiDialog() = default;

    // For the dialog's own procedure, which catches their exceptions.
    virtual intptr_t OnCommand(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;
    virtual intptr_t OnInitDialog(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;
    virtual intptr_t ApplySettings(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;

    // 1 for OK, 0 for Cancel, -1 when the dialog could not be shown.
    virtual intptr_t DoModal(platform::WindowHandle hParent, platform::ModuleHandle hModule, uint64_t qwContext,
                             CApiDlgHost* pHost) = 0;
};

} // namespace dodezo
