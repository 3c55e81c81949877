// One whole job, saved to a file: a page with a red rectangle, half of it clipped away, and a blue line.
//
// The host offers what a saved job reads and nothing more. In particular it has no job stream, since a document that is
// only saved must not go to the printer. Its settings are zeroed records of the module's sizes, in which the job sets
// the few fields that it needs, at the offsets that the module's documentation gives.

#include "Module.h"

#include <string.h>
#include <wchar.h>

DEFINE_UNEXPECTED_SLOTS(CApiPDLHost)
DEFINE_UNEXPECTED_SLOTS(CApiSettings)
DEFINE_UNEXPECTED_SLOTS(CApiRender)
DEFINE_UNEXPECTED_SLOTS(CApiObjBrush)
DEFINE_UNEXPECTED_SLOTS(CApiObjClip)

// ModulePrivateData
enum {
    ModulePrivateSize = 6936,
    PdfFlagsAt = 412,    // u16: bit 2 compress
    PdfOutputAt = 416,   // u16: bit 0 save to file
    SaveOptionsAt = 492, // u32: save mode 0 (save only), the target named by the host
    TargetFileAt = 1396, // wchar_t[260]
};
enum {
    CompressStreams = 1 << 2,
    SaveToFile = 1
};

// MainPrivateData
enum {
    MainPrivateSize = 4652,
    CopiesAt = 436
};

// MdBase
enum {
    ModelDataSize = 312,
    ModelCaps1At = 190
};
enum {
    ColorDevice = 1
};

// The resolution record, and a paper record.
enum {
    ResolutionSize = 30,
    DpiXAt = 14,
    DpiYAt = 16,
    ColorKindAt = 28
};
enum {
    PrintsInColor = 2
};
enum {
    PaperRecordSize = 46,
    PaperCodeAt = 16
};

// The host's driver information: the driver module's path lies at byte 800.
enum {
    DriverInfoSize = 1320,
    DriverPathAt = 800
};

// Settings items, by kind.
enum {
    MainPrivateItem = 1,
    ModelBaseItem = 1,
    PaperItem = 3
};

enum {
    Dpi = 600,
    PaperWidth = 5100,
    PaperHeight = 6600
}; // US Letter in dots

static void put_u16(uint8_t* record, size_t offset, uint16_t value)
{
    memcpy(record + offset, &value, sizeof value);
}

static void put_u32(uint8_t* record, size_t offset, uint32_t value)
{
    memcpy(record + offset, &value, sizeof value);
}

static struct Records {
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
        wchar_t port[8];
    } printer;
} g_records;

_Static_assert(sizeof(DEVMODEW) == 220, "the public device mode without the driver's part");

static void fill_records(const wchar_t* target)
{
    struct Records* r = &g_records;
    put_u16(r->module_private, PdfFlagsAt, CompressStreams);
    put_u16(r->module_private, PdfOutputAt, SaveToFile);
    put_u32(r->module_private, SaveOptionsAt, 0);
    wcsncpy((wchar_t*)(void*)(r->module_private + TargetFileAt), target, MAX_PATH - 1);

    put_u16(r->main_private, CopiesAt, 1);
    put_u32(r->model, ModelCaps1At, ColorDevice);

    r->dev_mode.dmSize = sizeof r->dev_mode;
    r->dev_mode.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_PRINTQUALITY;
    r->dev_mode.dmOrientation = DMORIENT_PORTRAIT;
    r->dev_mode.dmPaperSize = DMPAPER_LETTER;
    r->dev_mode.dmCopies = 1;
    r->dev_mode.dmPrintQuality = Dpi;

    put_u16(r->resolution, DpiXAt, Dpi);
    put_u16(r->resolution, DpiYAt, Dpi);
    r->resolution[ColorKindAt] = PrintsInColor;
    put_u16(r->paper, PaperCodeAt, DMPAPER_LETTER);

    const wchar_t driver[] = L"C:\\Windows\\System32\\spool\\drivers\\x64\\3\\CORE6064.DLL";
    memcpy(r->driver_info + DriverPathAt, driver, sizeof driver);
    r->page_state[0] = 1; // the page is complete, upright

    wcscpy(r->printer.port, L"USB001");
    r->printer.info.pPortName = r->printer.port;
}

// CApiSettings

typedef struct Settings {
    const Slot* table;
} Settings;

static const wchar_t* settings_producer_name(Settings* self)
{
    (void)self;
    return L"Driver core in C";
}

static DEVMODEW* settings_dev_mode(Settings* self)
{
    (void)self;
    return &g_records.dev_mode;
}

static void* settings_private_item(Settings* self, uint32_t kind, uint32_t index)
{
    (void)self;
    return kind == MainPrivateItem && index == 0 ? g_records.main_private : NULL;
}

static const void* settings_model_item(Settings* self, uint32_t kind, uint32_t index)
{
    (void)self;
    if (kind == ModelBaseItem && index == 0)
        return g_records.model;
    return kind == PaperItem && index == 0 ? g_records.paper : NULL;
}

static uint32_t settings_model_item_count(Settings* self, uint32_t kind)
{
    (void)self;
    return kind == PaperItem ? 1 : 0;
}

static uint8_t settings_read_user_value(Settings* self, const char* name, void* buffer, uint32_t* size)
{
    (void)self, (void)name, (void)buffer, (void)size;
    return 0;
}

static uint8_t settings_printer_info(Settings* self, uint32_t level, void* buffer, uint32_t size, uint32_t* needed)
{
    (void)self;
    if (level != 2 || !needed)
        return 0;
    *needed = sizeof g_records.printer;
    if (!buffer || size < sizeof g_records.printer)
        return 0;
    memcpy(buffer, &g_records.printer, sizeof g_records.printer);
    ((PRINTER_INFO_2W*)buffer)->pPortName = ((wchar_t*)((PRINTER_INFO_2W*)buffer + 1));
    return 1;
}

static uint8_t* settings_module_private(Settings* self)
{
    (void)self;
    return g_records.module_private;
}

// The paper fills the page: its printable area is all of it, from the corner.
static void settings_printable_area(Settings* self, int32_t* size, uint32_t orientation, uint32_t flags)
{
    (void)self, (void)orientation, (void)flags;
    size[0] = PaperWidth, size[1] = PaperHeight;
}

static void settings_paper_size(Settings* self, int32_t* size, uint32_t orientation)
{
    (void)self, (void)orientation;
    size[0] = PaperWidth, size[1] = PaperHeight;
}

static void settings_printable_offset(Settings* self, int32_t* offset, uint32_t orientation)
{
    (void)self, (void)orientation;
    offset[0] = 0, offset[1] = 0;
}

static uint8_t* settings_main_private(Settings* self)
{
    (void)self;
    return g_records.main_private;
}

static uint8_t* settings_model_data(Settings* self)
{
    (void)self;
    return g_records.model;
}

static uint8_t* settings_resolution(Settings* self)
{
    (void)self;
    return g_records.resolution;
}

static uint32_t settings_ui_language(Settings* self)
{
    (void)self;
    return LANG_ENGLISH;
}

static uint32_t settings_code_page(Settings* self)
{
    (void)self;
    return 1252;
}

// CApiPDLHost

typedef struct PdlHost {
    const Slot* table;
    Settings* settings;
    void* render;
} PdlHost;

static const uint8_t* host_driver_info(PdlHost* self)
{
    (void)self;
    return g_records.driver_info;
}

static const wchar_t* host_document_name(PdlHost* self)
{
    (void)self;
    return L"Slots";
}

static const uint32_t* host_page_state(PdlHost* self)
{
    (void)self;
    return g_records.page_state;
}

static void* host_render(PdlHost* self)
{
    return self->render;
}

static Settings* host_settings(PdlHost* self)
{
    return self->settings;
}

// The drawing objects: a solid brush, and a clip of one rectangle.

typedef struct Brush {
    const Slot* table;
    uint32_t description[2]; // kind (0 solid), COLORREF
} Brush;

static const uint32_t* brush_description(Brush* self)
{
    return self->description;
}

typedef struct Clip {
    const Slot* table;
    RECT rect;
} Clip;

static uint8_t clip_is_path_form(Clip* self)
{
    (void)self;
    return 0;
}

static uint8_t clip_is_single_rect(Clip* self)
{
    (void)self;
    return 1;
}

static const RECT* clip_rect(Clip* self)
{
    return &self->rect;
}

// The drawing records of EmitFillRect and EmitLineTo.
typedef struct RectRecord {
    uint64_t reserved;
    Brush* brush; // at byte 8
    Clip* clip;   // 16
    uint8_t unused[16];
    const RECT* rects; // 40
    uint32_t count;    // 48
    uint32_t padding;
} RectRecord;

typedef struct LineRecord {
    uint64_t reserved;
    Clip* clip;   // at byte 8
    Brush* brush; // 16
    uint8_t unused[16];
    int32_t count; // 40
    uint32_t padding;
    const POINT* points; // 48
} LineRecord;

_Static_assert(offsetof(RectRecord, rects) == 40 && offsetof(RectRecord, count) == 48, "the rectangle record");
_Static_assert(offsetof(LineRecord, count) == 40 && offsetof(LineRecord, points) == 48, "the line record");

static Slot g_host_table[32], g_settings_table[248], g_render_table[52], g_brush_table[9], g_clip_table[9];

static void build_tables(void)
{
    FILL_UNEXPECTED(g_host_table, CApiPDLHost);
    g_host_table[2] = (Slot)host_driver_info;
    g_host_table[4] = (Slot)host_document_name;
    g_host_table[12] = (Slot)host_page_state;
    g_host_table[16] = (Slot)host_render;
    g_host_table[17] = (Slot)host_settings;

    FILL_UNEXPECTED(g_settings_table, CApiSettings);
    g_settings_table[5] = (Slot)settings_producer_name;
    g_settings_table[12] = (Slot)settings_dev_mode;
    g_settings_table[13] = (Slot)settings_private_item;
    g_settings_table[14] = (Slot)settings_model_item;
    g_settings_table[15] = (Slot)settings_model_item_count;
    g_settings_table[36] = (Slot)settings_read_user_value;
    g_settings_table[54] = (Slot)settings_printer_info;
    g_settings_table[68] = (Slot)settings_module_private;
    g_settings_table[71] = (Slot)settings_printable_area;
    g_settings_table[72] = (Slot)settings_paper_size;
    g_settings_table[73] = (Slot)settings_printable_offset;
    g_settings_table[76] = (Slot)settings_main_private;
    g_settings_table[77] = (Slot)settings_model_data;
    g_settings_table[80] = (Slot)settings_resolution;
    g_settings_table[93] = (Slot)settings_ui_language;
    g_settings_table[117] = (Slot)settings_code_page;

    FILL_UNEXPECTED(g_render_table, CApiRender);

    FILL_UNEXPECTED(g_brush_table, CApiObjBrush);
    g_brush_table[1] = (Slot)brush_description;

    FILL_UNEXPECTED(g_clip_table, CApiObjClip);
    g_clip_table[2] = (Slot)clip_is_path_form;
    g_clip_table[5] = (Slot)clip_is_single_rect;
    g_clip_table[6] = (Slot)clip_rect;
}

enum {
    Context = 1
};

static void draw(void* pdl)
{
    static Brush red = {g_brush_table, {0, RGB(255, 0, 0)}};
    static Brush blue = {g_brush_table, {0, RGB(0, 0, 255)}};
    static Clip left_half = {g_clip_table, {600, 600, 1800, 1800}};
    static const RECT rect = {600, 600, 3000, 1800};
    static const POINT line[] = {{600, 3000}, {4200, 3000}};

    const RectRecord fill = {.brush = &red, .clip = &left_half, .rects = &rect, .count = 1};
    const char* call = report_slot("CDodEzo", EmitFillRect, "EmitFillRect");
    expect(call, 0, SLOT(pdl, EmitFillRect, DrawFn)(pdl, Context, &fill));

    const LineRecord stroke = {.brush = &blue, .count = 2, .points = line};
    call = report_slot("CDodEzo", EmitLineTo, "EmitLineTo");
    expect(call, 0, SLOT(pdl, EmitLineTo, DrawFn)(pdl, Context, &stroke));
}

void play_saved_job(const Module* module, const wchar_t* target)
{
    fill_records(target);
    build_tables();
    const Slot* render = g_render_table;
    Settings settings = {g_settings_table};
    PdlHost host = {g_host_table, &settings, &render};

    report_call("GetClass(\"CDodEzo\")");
    void* pdl = module->get_class("CDodEzo", InterfaceVersion);
    if (!pdl) {
        fail("GetClass(\"CDodEzo\", %d): no object", InterfaceVersion);
        return;
    }

    report_slot("CDodEzo", AttachHost, "AttachHost");
    SLOT(pdl, AttachHost, AttachHostFn)(pdl, &host);
    const char* call = report_slot("CDodEzo", EmitStartDoc, "EmitStartDoc");
    expect(call, 0, SLOT(pdl, EmitStartDoc, DocumentCallFn)(pdl, Context));
    call = report_slot("CDodEzo", EmitStartPage, "EmitStartPage");
    expect(call, 0, SLOT(pdl, EmitStartPage, PageCallFn)(pdl, Context, NULL));
    draw(pdl);
    call = report_slot("CDodEzo", EmitEndPage, "EmitEndPage");
    expect(call, 0, SLOT(pdl, EmitEndPage, EndPageFn)(pdl, Context, 0));
    call = report_slot("CDodEzo", EmitEndDoc, "EmitEndDoc");
    expect(call, 0, SLOT(pdl, EmitEndDoc, DocumentCallFn)(pdl, Context));

    report_slot("CDodEzo", Destroy, "deleting destructor");
    SLOT(pdl, Destroy, DestroyFn)(pdl, FreeMemory);
}
