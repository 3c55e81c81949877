#pragma once

#include "host/DrawingRecords.h"
#include "host/Slots.h"
#include "platform/Handles.h"

#include <cstdint>

// The interfaces of the three objects that GetClass hands out, slot by slot (see host/Slots.h). The host owns the
// objects and ends them through slot 0. No exception may leave any operation.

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
    /*  0 */ virtual void* Release(uint32_t dwFlags) = 0;

    /*  1 */ virtual void AttachHost(CApiPDLHost* pHost) = 0;
    /*  2 */ virtual void RefreshHostObject() = 0;
    /*  3 */ virtual void SetParam(uint32_t dwValue) = 0;
    /*  4 */ virtual uint32_t GetParam() = 0;

    /*  5 */ virtual uint32_t EmitStartDoc(uint32_t dwContext) = 0;
    /*  6 */ virtual uint32_t EmitStartPage(uint32_t dwContext, void* pPageInfo) = 0;
    /*  7 */ virtual uint32_t EmitEndPage(uint32_t dwContext, uint8_t bFlag) = 0;
    /*  8 */ virtual uint32_t EmitEndDoc(uint32_t dwContext) = 0;

    /*  9 */ virtual uint32_t EmitTextOut(uint32_t dwContext, const TextRecord* pRecord) = 0;
    /* 10 */ virtual uint32_t EmitStretchBlt(uint32_t dwContext, const StretchRecord* pRecord, uint8_t bFlag) = 0;
    /* 11 */ virtual uint32_t EmitBitBlt(uint32_t dwContext, const BlitRecord* pRecord) = 0;
    /* 12 */ virtual uint32_t EmitUnhandledA(uint32_t dwContext, void* pRecord) = 0;
    /* 13 */ virtual uint32_t EmitLineTo(uint32_t dwContext, const LineRecord* pRecord) = 0;
    /* 14 */ virtual uint32_t EmitFillRect(uint32_t dwContext, const RectRecord* pRecord) = 0;
    /* 15 */ virtual uint32_t EmitFillPath(uint32_t dwContext, const FillRecord* pRecord) = 0;
    /* 16 */ virtual uint32_t EmitStrokePath(uint32_t dwContext, const StrokeRecord* pRecord) = 0;
    /* 17 */ virtual uint32_t EmitStrokeAndFillPath(uint32_t dwContext, const StrokeAndFillRecord* pRecord) = 0;
    /* 18 */ virtual uint32_t EmitUnhandledB(uint32_t dwContext, void* pRecord) = 0;
    /* 19 */ virtual uint32_t EmitUnhandledC(uint32_t dwContext, void* pRecord) = 0;
    /* 20 */ virtual uint32_t EmitUnhandledD(uint32_t dwContext, void* pRecord) = 0;

    /* 21 */ virtual uint32_t ForwardToPlugin(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    /* 22 */ virtual uint32_t ForwardUnhandledA(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    /* 23 */ virtual uint32_t QueryTrueA() = 0;
    /* 24 */ virtual void NotifyA() = 0;
    /* 25 */ virtual uint32_t QueryTrueB() = 0;
    /* 26 */ virtual uint32_t QueryFalseA() = 0;
    /* 27 */ virtual uint32_t QueryTrueC() = 0;
    /* 28 */ virtual void NotifyB() = 0;
    /* 29 */ virtual uint32_t QueryTrueD() = 0;
    /* 30 */ virtual void NotifyC() = 0;
    /* 31 */ virtual void NotifyD() = 0;
    /* 32 */ virtual uint32_t ForwardUnhandledB(uint32_t a, void* b, void* c, float f, uint32_t d, void* e) = 0;
    /* 33 */ virtual uint32_t QueryTrueE() = 0;
    /* 34 */ virtual void NotifyE() = 0;
    /* 35 */ virtual uint32_t QueryFalseB() = 0;
    /* 36 */ virtual void NotifyPair(uint32_t a, uint32_t b) = 0;

protected:
    ~CApiPDL() = default;
};

// The controls that a language adds to the driver's own pages.
class CApiCtrlSetCollection {
public:
    /*  0 */ virtual void* Release(uint32_t dwFlags) = 0;

    /*  1 */ virtual void SetId(uint32_t dwId) = 0;
    /*  2 */ virtual uint32_t GetId() = 0;
    /*  3 */ virtual uint32_t QueryControl(uint32_t a) = 0;
    /*  4 */ virtual void NotifyA(void* a) = 0;
    /*  5 */ virtual void* GetControlA(uint32_t a, uint32_t b) = 0;
    /*  6 */ virtual void* GetControlB() = 0;
    /*  7 */ virtual void NotifyB(void* a) = 0;
    /*  8 */ virtual void* GetControlC() = 0;
    /*  9 */ virtual void NotifyC(void* a) = 0;
    /* 10 */ virtual void NotifyD(void* a) = 0;
    /* 11 */ virtual void ResetPdlOptions(CApiSettings* pSettings) = 0;
    /* 12 */ virtual void NotifyE(void* a) = 0;
    /* 13 */ virtual void NotifyF(uint32_t a) = 0;
    /* 14 */ virtual void NotifyG() = 0;
    /* 15 */ virtual void NotifyH() = 0;
    /* 16 */ virtual void NotifyI(void* a) = 0;
    /* 17 */ virtual void NotifyJ(void* a, void* b, void* c) = 0;
    /* 18 */ virtual void NotifyK() = 0;
    /* 19 */ virtual void* GetControlD() = 0;

protected:
    ~CApiCtrlSetCollection() = default;
};

// The five operations of CApiPDLDlg, which is all that the host sees of a dialog.
class CApiDialog {
public:
    /*  0 */ virtual void* Release(uint32_t dwFlags) = 0;

    // For the dialog's own procedure, which catches their exceptions.
    /*  1 */ virtual intptr_t OnCommand(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;
    /*  2 */ virtual intptr_t OnInitDialog(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;
    /*  3 */ virtual intptr_t ApplySettings(platform::WindowHandle hDialog, uintptr_t wParam, intptr_t lParam) = 0;

    // 1 for OK, 0 for Cancel, -1 when the dialog could not be shown.
    /*  4 */ virtual intptr_t DoModal(platform::WindowHandle hParent, platform::ModuleHandle hModule,
                                      uint64_t qwContext, CApiDlgHost* pHost) = 0;

protected:
    ~CApiDialog() = default;
};

} // namespace dodezo
