// The module as a driver core sees it: four exports, and three kinds of object whose operations are slots.
#pragma once

#include "Slots.h"

#include <windows.h>

enum {
    InterfaceVersion = 14
};

typedef void* (*GetClassExport)(const char* name, uint32_t version);
typedef uint32_t (*RunModuleCommandExport)(uint32_t command, void* manager, uint32_t argument, ...);
typedef uint32_t (*InstallModuleExport)(void* manager, uint32_t argument);

typedef struct Module {
    HMODULE handle;
    GetClassExport get_class;
    RunModuleCommandExport run_command;
    InstallModuleExport install;
} Module;

// Slot 0 of each of the three: the deleting destructor of Microsoft's C++ ABI, which frees when bit 0 is set.
enum {
    Destroy = 0
};
enum {
    FreeMemory = 1,
    KeepMemory = 0
};
typedef void* (*DestroyFn)(void* self, uint32_t flags);

// CApiPDL, the object of "CDodEzo".
enum PdlSlot {
    AttachHost = 1,
    RefreshHostObject = 2,
    SetParam = 3,
    GetParam = 4,
    EmitStartDoc = 5,
    EmitStartPage = 6,
    EmitEndPage = 7,
    EmitEndDoc = 8,
    EmitTextOut = 9,
    EmitStretchBlt = 10,
    EmitBitBlt = 11,
    EmitUnhandledA = 12,
    EmitLineTo = 13,
    EmitFillRect = 14,
    EmitFillPath = 15,
    EmitStrokePath = 16,
    EmitStrokeAndFillPath = 17,
    EmitUnhandledB = 18,
    EmitUnhandledC = 19,
    EmitUnhandledD = 20,
    ForwardToPlugin = 21,
    ForwardUnhandledA = 22,
    QueryTrueA = 23,
    NotifyA = 24,
    QueryTrueB = 25,
    QueryFalseA = 26,
    QueryTrueC = 27,
    NotifyB = 28,
    QueryTrueD = 29,
    NotifyC = 30,
    NotifyD = 31,
    ForwardUnhandledB = 32,
    QueryTrueE = 33,
    NotifyE = 34,
    QueryFalseB = 35,
    NotifyPair = 36,
};
typedef void (*AttachHostFn)(void* self, void* host);
typedef void (*ActionFn)(void* self);
typedef void (*SetValueFn)(void* self, uint32_t value);
typedef uint32_t (*GetValueFn)(void* self);
typedef uint32_t (*DocumentCallFn)(void* self, uint32_t context);
typedef uint32_t (*PageCallFn)(void* self, uint32_t context, void* page);
typedef uint32_t (*EndPageFn)(void* self, uint32_t context, uint8_t flag);
typedef uint32_t (*DrawFn)(void* self, uint32_t context, const void* record);
typedef uint32_t (*StretchBltFn)(void* self, uint32_t context, const void* record, uint8_t flag);
typedef uint32_t (*ForwardFn)(void* self, uint32_t a, void* b, void* c, float f, uint32_t d, void* e);
typedef void (*NotifyPairFn)(void* self, uint32_t a, uint32_t b);

// CApiCtrlSetCollection, the object of "CDodEzoControlSet".
enum ControlSetSlot {
    SetId = 1,
    GetId = 2,
    QueryControl = 3,
    ControlNotifyA = 4,
    GetControlA = 5,
    GetControlB = 6,
    ControlNotifyB = 7,
    GetControlC = 8,
    ControlNotifyC = 9,
    ControlNotifyD = 10,
    ResetPdlOptions = 11,
    ControlNotifyE = 12,
    ControlNotifyF = 13,
    ControlNotifyG = 14,
    ControlNotifyH = 15,
    ControlNotifyI = 16,
    ControlNotifyJ = 17,
    ControlNotifyK = 18,
    GetControlD = 19,
};
typedef uint32_t (*QueryControlFn)(void* self, uint32_t a);
typedef void (*NotifyPointerFn)(void* self, void* a);
typedef void* (*GetControlPairFn)(void* self, uint32_t a, uint32_t b);
typedef void* (*GetControlFn)(void* self);
typedef void (*ResetPdlOptionsFn)(void* self, void* settings);
typedef void (*NotifyThreeFn)(void* self, void* a, void* b, void* c);

// CApiPDLDlg, the object of "PDLDLG".
enum DialogSlot {
    OnCommand = 1,
    OnInitDialog = 2,
    ApplySettings = 3,
    DoModal = 4,
};
typedef intptr_t (*DialogMessageFn)(void* self, HWND dialog, WPARAM wParam, LPARAM lParam);
typedef intptr_t (*DoModalFn)(void* self, HWND parent, HINSTANCE module, uint64_t context, void* host);

// The parts of the test, each run in a process of its own. Each reports what it finds, and returns nothing.
void check_pdl_slots(const Module* module);
void check_control_set_slots(const Module* module);
void check_dialog_slots(const Module* module);
void check_exports(const Module* module);
void check_memory(const Module* module);
void play_saved_job(const Module* module, const wchar_t* target);
void play_printed_job(const Module* module, const wchar_t* stream, const wchar_t* client);
