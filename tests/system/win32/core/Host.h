// The host of a job: zeroed settings records of the module's sizes, in which a job sets the few fields that it needs at
// the offsets that the module's documentation gives, the host objects that hand them out, and the page that is drawn.
// Every offered slot enters itself in the log (Log.h) before it answers.
#pragma once

#include "Module.h"

#include <string.h>

// The slots of CApiPDLHost and CApiSettings that a job may be offered.
enum PdlHostSlot {
    WriteJobData = 1,
    GetDriverInfo = 2,
    GetDocumentName = 4,
    GetPageState = 12,
    GetRender = 16,
    GetSettings = 17,
};
enum SettingsSlot {
    GetDriverDirectoryW = 4,
    GetProducerNameW = 5,
    GetPortNameW = 8,
    GetPrinterNameW = 9,
    GetPrinterNameAltW = 10,
    GetDevMode = 12,
    GetPrivateItem = 13,
    GetModelItem = 14,
    GetModelItemCount = 15,
    ReadUserValue = 36,
    GetPrinterInfo = 54,
    GetModulePrivateData = 68,
    GetPageMetricsA = 71,
    GetPageMetricsB = 72,
    GetPageMetricsC = 73,
    GetMainPrivateData = 76,
    GetModelData = 77,
    GetFormRecord = 78,
    GetResolutionInfo = 80,
    GetUILanguage = 93,
    MakeKeyName = 105,
    ToMultiByteStringN = 109,
    ToWideStringN = 110,
    CopyWideString = 111,
    PrependRootW = 112,
    ToWideString = 113,
    ToMultiByteString = 114,
    ReadSharedValue = 115,
    GetCodePage = 117,
    HasDictalineSetting = 151,
    IsDictaline = 152,
    ApplyDevMode = 153,
    GetModuleManager = 212,
};
// The slots of the drawing objects that a job's calls hand over.
enum BrushSlot {
    GetBrushDescription = 1,
};
enum ClipSlot {
    IsPathForm = 2,
    IsSingleRect = 5,
    GetClipRect = 6,
};
enum {
    HostSlots = 32,
    SettingsSlots = 248
};

// The sizes of the module's records.
enum {
    ModulePrivateSize = 6936,
    MainPrivateSize = 4652,
    ModelDataSize = 312,
    ResolutionSize = 30,
    PaperRecordSize = 46,
    DriverInfoSize = 1320
};

// The printer, as the spooler names it: a queue of a print server.
#define PRINTER_NAME L"\\\\server\\queue"
#define SERVER_NAME L"\\\\server"

typedef struct Records {
    uint8_t module_private[ModulePrivateSize];
    uint8_t main_private[MainPrivateSize];
    uint8_t model[ModelDataSize];
    DEVMODEW dev_mode;
    uint8_t resolution[ResolutionSize];
    uint8_t paper[PaperRecordSize];
    uint8_t driver_info[DriverInfoSize];
    uint32_t page_state[2];
    struct {
        PRINTER_INFO_2W info;
        wchar_t server[16];
        wchar_t printer[32];
        wchar_t port[8];
    } printer;
} Records;

extern Records g_records;

typedef struct Settings {
    const Slot* table;
} Settings;

typedef struct PdlHost {
    const Slot* table;
    Settings* settings;
    void* render;
} PdlHost;

// The tables of the host objects. A job adds its own slots to them after build_host.
extern Slot g_host_table[HostSlots], g_settings_table[SettingsSlots];

// Sets what every job has: a colour device, one upright page of US Letter at 600 dpi, one copy, compressed streams.
void fill_host_records(void);

// The host object, its settings and its renderer, offering what every job reads.
PdlHost* build_host(void);

// Plays the document: a page with a red rectangle, half of it clipped away, and a blue line. Each call of the module
// enters itself in the log under "CDodEzo", and must return 0.
void play_document(const Module* module, PdlHost* host);

static inline void put_u16(uint8_t* record, size_t offset, uint16_t value)
{
    memcpy(record + offset, &value, sizeof value);
}

static inline void put_u32(uint8_t* record, size_t offset, uint32_t value)
{
    memcpy(record + offset, &value, sizeof value);
}
