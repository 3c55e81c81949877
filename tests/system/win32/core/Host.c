/*
 * Plays the printing host for the module and prints one page with a rectangle and a line on it.
 * fill_host_records sets up the shared records and build_host the slot tables; both must have run
 * before play_document, which creates the CDodEzo object, attaches the host and makes the document
 * calls in order. During those calls the module calls back through the tables. The functions there
 * log each call and answer mostly from g_records or with fixed values.
 */
#include "Host.h"

#include "Log.h"

#include <wchar.h>

DEFINE_UNEXPECTED_SLOTS(CApiPDLHost)
DEFINE_UNEXPECTED_SLOTS(CApiSettings)
DEFINE_UNEXPECTED_SLOTS(CApiRender)
DEFINE_UNEXPECTED_SLOTS(CApiObjBrush)
DEFINE_UNEXPECTED_SLOTS(CApiObjClip)

#define HOST "CApiPDLHost"
#define SETTINGS "CApiSettings"

// ModulePrivateData
enum {
    PdfFlagsAt = 412 // u16: bit 2 compress
};
enum {
    CompressStreams = 1 << 2
};

// MainPrivateData
enum {
    CopiesAt = 436
};

// MdBase
enum {
    ModelCaps1At = 190
};
enum {
    ColorDevice = 1
};

// The resolution record, and a paper record.
enum {
    DpiXAt = 14,
    DpiYAt = 16,
    ColorKindAt = 28
};
enum {
    PrintsInColor = 2
};
enum {
    PaperCodeAt = 16
};

// The host's driver information: the driver module's path lies at byte 800.
enum {
    DriverPathAt = 800
};

// Settings items, by kind.
enum {
    MainPrivateItem = 1,
    ModelBaseItem = 1,
    PaperItem = 3
};

enum {
    // The sizes depend on the resolution: 8.5 inches * 600 = 5100 and 11 inches * 600 = 6600. A
    // change of Dpi needs new ones.
    Dpi = 600,
    PaperWidth = 5100,
    PaperHeight = 6600
}; // US Letter in dots

// Many callbacks return pointers into these records, so whatever the module writes through them
// stays until fill_host_records runs again.
Records g_records;

// Stops the build if the Windows headers give another layout; the size also goes into dmSize.
_Static_assert(sizeof(DEVMODEW) == 220, "the public device mode without the driver's part");

void fill_host_records(void)
{
    Records* r = &g_records;
    // Everything not set below reads as zero, dmDriverExtra included, so no driver part is
    // announced after the device mode.
    memset(r, 0, sizeof *r);
    put_u16(r->module_private, PdfFlagsAt, CompressStreams);
    put_u16(r->main_private, CopiesAt, 1);
    put_u32(r->model, ModelCaps1At, ColorDevice);

    r->dev_mode.dmSize = sizeof r->dev_mode;
    // Names the members that hold a value. One that is set below needs its flag here, or a reader
    // that follows the flags passes it over.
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
    // The size of the array includes the terminating zero.
    memcpy(r->driver_info + DriverPathAt, driver, sizeof driver);
    r->page_state[0] = 1; // the page is complete, upright

    wcscpy(r->printer.server, SERVER_NAME);
    wcscpy(r->printer.printer, PRINTER_NAME);
    wcscpy(r->printer.port, L"USB001");
}

// CApiSettings

static const wchar_t* settings_producer_name(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetProducerNameW);
    return L"Driver core in C";
}

static DEVMODEW* settings_dev_mode(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetDevMode);
    return &g_records.dev_mode;
}

static void* settings_private_item(Settings* self, uint32_t kind, uint32_t index)
{
    (void)self;
    log_argument(SETTINGS, GetPrivateItem, kind);
    // Any other kind or index gets a null pointer.
    return kind == MainPrivateItem && index == 0 ? g_records.main_private : NULL;
}

static const void* settings_model_item(Settings* self, uint32_t kind, uint32_t index)
{
    (void)self;
    log_argument(SETTINGS, GetModelItem, kind);
    // Kind 1 is the model here but the main private data in settings_private_item, as each of the
    // two calls has its own numbering.
    if (kind == ModelBaseItem && index == 0)
        return g_records.model;
    return kind == PaperItem && index == 0 ? g_records.paper : NULL;
}

static uint32_t settings_model_item_count(Settings* self, uint32_t kind)
{
    (void)self;
    log_argument(SETTINGS, GetModelItemCount, kind);
    // Must agree with settings_model_item, which has one paper, at index 0.
    return kind == PaperItem ? 1 : 0;
}

// Reports every value as absent and leaves buffer and size untouched; the name asked for still
// goes to the log.
static uint8_t settings_read_user_value(Settings* self, const char* name, void* buffer, uint32_t* size)
{
    (void)self, (void)buffer, (void)size;
    log_narrow_text(SETTINGS, ReadUserValue, name);
    return 0;
}

// The texts follow the record in the block, as the spooler's do.
static uint8_t settings_printer_info(Settings* self, uint32_t level, void* buffer, uint32_t size, uint32_t* needed)
{
    (void)self;
    log_argument(SETTINGS, GetPrinterInfo, level);
    if (level != 2 || !needed)
        return 0;
    *needed = sizeof g_records.printer;
    // The needed size is already set at this point, so a first call without a buffer fails but
    // tells the caller how much to allocate for the second.
    if (!buffer || size < sizeof g_records.printer)
        return 0;
    memcpy(buffer, &g_records.printer, sizeof g_records.printer);
    PRINTER_INFO_2W* info = buffer;
    uint8_t* block = buffer;
    // The pointers must lead into the caller's copy, not into g_records. The difference of the two
    // offsets is the text's place within the printer block, and is added to the start of the
    // buffer.
    info->pServerName = (wchar_t*)(void*)(block + offsetof(Records, printer.server) - offsetof(Records, printer));
    info->pPrinterName = (wchar_t*)(void*)(block + offsetof(Records, printer.printer) - offsetof(Records, printer));
    info->pPortName = (wchar_t*)(void*)(block + offsetof(Records, printer.port) - offsetof(Records, printer));
    return 1;
}

static uint8_t* settings_module_private(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetModulePrivateData);
    return g_records.module_private;
}

// The paper fills the page: its printable area is all of it, from the corner.
static void settings_printable_area(Settings* self, int32_t* size, uint32_t orientation, uint32_t flags)
{
    (void)self, (void)orientation, (void)flags;
    log_call(SETTINGS, GetPageMetricsA);
    // Width first, then height, in dots. The orientation is ignored, so a landscape query gets the
    // upright size too.
    size[0] = PaperWidth, size[1] = PaperHeight;
}

// Gives the same 5100 by 6600 as the printable area, which together with the offset of 0, 0 leaves
// no margins. The three functions have to change together.
static void settings_paper_size(Settings* self, int32_t* size, uint32_t orientation)
{
    (void)self, (void)orientation;
    log_call(SETTINGS, GetPageMetricsB);
    size[0] = PaperWidth, size[1] = PaperHeight;
}

static void settings_printable_offset(Settings* self, int32_t* offset, uint32_t orientation)
{
    (void)self, (void)orientation;
    log_call(SETTINGS, GetPageMetricsC);
    offset[0] = 0, offset[1] = 0;
}

static uint8_t* settings_main_private(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetMainPrivateData);
    // The same block that settings_private_item gives out, so a change made through one is seen
    // through the other.
    return g_records.main_private;
}

static uint8_t* settings_model_data(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetModelData);
    // Likewise the block that settings_model_item returns for kind 1.
    return g_records.model;
}

static uint8_t* settings_resolution(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetResolutionInfo);
    return g_records.resolution;
}

static uint32_t settings_ui_language(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetUILanguage);
    // The primary language alone, 9, without a sublanguage.
    return LANG_ENGLISH;
}

static uint32_t settings_code_page(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetCodePage);
    return 1252;
}

// CApiPDLHost

static const uint8_t* host_driver_info(PdlHost* self)
{
    (void)self;
    log_call(HOST, GetDriverInfo);
    return g_records.driver_info;
}

static const wchar_t* host_document_name(PdlHost* self)
{
    (void)self;
    log_call(HOST, GetDocumentName);
    return L"Slots";
}

static const uint32_t* host_page_state(PdlHost* self)
{
    (void)self;
    log_call(HOST, GetPageState);
    return g_records.page_state;
}

static void* host_render(PdlHost* self)
{
    log_call(HOST, GetRender);
    return self->render;
}

static Settings* host_settings(PdlHost* self)
{
    log_call(HOST, GetSettings);
    return self->settings;
}

// The drawing objects: a solid brush, and a clip of one rectangle.

typedef struct Brush {
    // The table pointer comes first in each drawing object, where the module looks for it.
    const Slot* table;
    uint32_t description[2]; // kind (0 solid), COLORREF
} Brush;

static const uint32_t* brush_description(Brush* self)
{
    log_call("CApiObjBrush", 1);
    // Points into the brush itself, so the brush has to outlive the use of the result; those in
    // draw are static.
    return self->description;
}

typedef struct Clip {
    const Slot* table;
    RECT rect;
} Clip;

static uint8_t clip_is_path_form(Clip* self)
{
    (void)self;
    log_call("CApiObjClip", 2);
    // Fits the answer of clip_is_single_rect: no path but one rectangle, so clip_rect describes
    // the whole clip.
    return 0;
}

static uint8_t clip_is_single_rect(Clip* self)
{
    (void)self;
    log_call("CApiObjClip", 5);
    return 1;
}

static const RECT* clip_rect(Clip* self)
{
    log_call("CApiObjClip", 6);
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
    // Clip and brush stand the other way round than in RectRecord.
    Clip* clip;   // at byte 8
    Brush* brush; // 16
    uint8_t unused[16];
    int32_t count; // 40
    // Fills bytes 44 to 47, so that the pointer starts at 48.
    uint32_t padding;
    const POINT* points; // 48
} LineRecord;

// The offsets hold with 8-byte pointers only: 8 + 8 + 8 + 16 = 40. With 4-byte pointers rects
// would lie at 32 and the build stops.
_Static_assert(offsetof(RectRecord, rects) == 40 && offsetof(RectRecord, count) == 48, "the rectangle record");
_Static_assert(offsetof(LineRecord, count) == 40 && offsetof(LineRecord, points) == 48, "the line record");

Slot g_host_table[HostSlots], g_settings_table[SettingsSlots];
static Slot g_render_table[52], g_brush_table[9], g_clip_table[9];

PdlHost* build_host(void)
{
    // An object that is nothing but its table pointer; the host hands out the address of this
    // variable.
    static const Slot* render = g_render_table;
    static Settings settings = {g_settings_table};
    // Static, so the pointers stay valid after the return. A second call gives out the same host
    // again.
    static PdlHost host = {g_host_table, &settings, &render};

    // The filler has to go in first, as it would overwrite the answers below.
    FILL_UNEXPECTED(g_host_table, CApiPDLHost);
    g_host_table[GetDriverInfo] = (Slot)host_driver_info;
    g_host_table[GetDocumentName] = (Slot)host_document_name;
    g_host_table[GetPageState] = (Slot)host_page_state;
    g_host_table[GetRender] = (Slot)host_render;
    g_host_table[GetSettings] = (Slot)host_settings;

    FILL_UNEXPECTED(g_settings_table, CApiSettings);
    g_settings_table[GetProducerNameW] = (Slot)settings_producer_name;
    g_settings_table[GetDevMode] = (Slot)settings_dev_mode;
    g_settings_table[GetPrivateItem] = (Slot)settings_private_item;
    g_settings_table[GetModelItem] = (Slot)settings_model_item;
    g_settings_table[GetModelItemCount] = (Slot)settings_model_item_count;
    g_settings_table[ReadUserValue] = (Slot)settings_read_user_value;
    g_settings_table[GetPrinterInfo] = (Slot)settings_printer_info;
    g_settings_table[GetModulePrivateData] = (Slot)settings_module_private;
    g_settings_table[GetPageMetricsA] = (Slot)settings_printable_area;
    g_settings_table[GetPageMetricsB] = (Slot)settings_paper_size;
    g_settings_table[GetPageMetricsC] = (Slot)settings_printable_offset;
    g_settings_table[GetMainPrivateData] = (Slot)settings_main_private;
    g_settings_table[GetModelData] = (Slot)settings_model_data;
    g_settings_table[GetResolutionInfo] = (Slot)settings_resolution;
    g_settings_table[GetUILanguage] = (Slot)settings_ui_language;
    g_settings_table[GetCodePage] = (Slot)settings_code_page;

    // No slot gets an answer: the module may ask for the render object, but is not expected to
    // call it.
    FILL_UNEXPECTED(g_render_table, CApiRender);

    // The brushes and clips of draw use these tables, so build_host must run before anything is
    // drawn.
    FILL_UNEXPECTED(g_brush_table, CApiObjBrush);
    g_brush_table[GetBrushDescription] = (Slot)brush_description;

    FILL_UNEXPECTED(g_clip_table, CApiObjClip);
    g_clip_table[IsPathForm] = (Slot)clip_is_path_form;
    g_clip_table[IsSingleRect] = (Slot)clip_is_single_rect;
    g_clip_table[GetClipRect] = (Slot)clip_rect;
    return &host;
}

enum {
    Context = 1
};

// Names the call under way for a crash, enters it in the log, and gives its name back for the check of its result.
static const char* begin(unsigned slot, const char* name)
{
    log_call("CDodEzo", slot);
    return report_slot("CDodEzo", slot, name);
}

static void draw(void* pdl)
{
    // A COLORREF keeps red in its lowest byte: this one is 0x0000FF, and the blue below 0xFF0000.
    static Brush red = {g_brush_table, {0, RGB(255, 0, 0)}};
    static Brush blue = {g_brush_table, {0, RGB(0, 0, 255)}};
    // The rectangle is 2400 dots wide, from 600 to 3000, and the clip ends at 1800, so 1200
    // remain. A fill that ignored the clip would come out twice as wide.
    static Clip left_half = {g_clip_table, {600, 600, 1800, 1800}};
    static const RECT rect = {600, 600, 3000, 1800};
    // Level, 5 inches down the page, from 1 inch to 7 inches across.
    static const POINT line[] = {{600, 3000}, {4200, 3000}};

    const RectRecord fill = {.brush = &red, .clip = &left_half, .rects = &rect, .count = 1};
    const char* call = begin(EmitFillRect, "EmitFillRect");
    expect(call, 0, SLOT(pdl, EmitFillRect, DrawFn)(pdl, Context, &fill));

    // The clip is not named and therefore null, so the line is drawn without one.
    const LineRecord stroke = {.brush = &blue, .count = 2, .points = line};
    call = begin(EmitLineTo, "EmitLineTo");
    expect(call, 0, SLOT(pdl, EmitLineTo, DrawFn)(pdl, Context, &stroke));
}

// Expects 0 from each of the Emit calls. The host is attached before the document starts, since
// the module gets settings and page state through it, and the page ends before the document does.
void play_document(const Module* module, PdlHost* host)
{
    report_call("GetClass(\"CDodEzo\")");
    void* pdl = module->get_class("CDodEzo", InterfaceVersion);
    if (!pdl) {
        fail("GetClass(\"CDodEzo\", %d): no object", InterfaceVersion);
        // The calls below go through the object's table, so there is nothing to go on with.
        return;
    }

    begin(AttachHost, "AttachHost");
    SLOT(pdl, AttachHost, AttachHostFn)(pdl, host);
    const char* call = begin(EmitStartDoc, "EmitStartDoc");
    expect(call, 0, SLOT(pdl, EmitStartDoc, DocumentCallFn)(pdl, Context));
    call = begin(EmitStartPage, "EmitStartPage");
    expect(call, 0, SLOT(pdl, EmitStartPage, PageCallFn)(pdl, Context, NULL));
    draw(pdl);
    call = begin(EmitEndPage, "EmitEndPage");
    expect(call, 0, SLOT(pdl, EmitEndPage, EndPageFn)(pdl, Context, 0));
    call = begin(EmitEndDoc, "EmitEndDoc");
    expect(call, 0, SLOT(pdl, EmitEndDoc, DocumentCallFn)(pdl, Context));

    begin(Destroy, "deleting destructor");
    // Ends the object's life and frees its memory in the module; pdl must not be used afterwards.
    SLOT(pdl, Destroy, DestroyFn)(pdl, FreeMemory);
}
