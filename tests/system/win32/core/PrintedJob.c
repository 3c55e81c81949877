// A job printed under print management: the document goes to the printer through the job stream, behind a PJL header
// that carries the login of the print-management user. The module runs the client's policy dialog (Policy.h) at the
// start of the document and asks the client again for the password in the header; the host answers the calls of both
// ways, and check_policy_paths then reads the log for the slots that each way called.
//
// The model keeps the login in the client's policy store, which sends the header's way to the client too, and the
// settings choose the second form of the dialog, whose login reads no per-user values: so the host calls that each
// way makes for its registry path stand alone between the client's GetClass and its SetValue of that path.

#include "Host.h"
#include "Log.h"
#include "Policy.h"
#include "PolicyPaths.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>

#define HOST "CApiPDLHost"
#define SETTINGS "CApiSettings"
#define MANAGER "CApiModuleManager"

DEFINE_UNEXPECTED_SLOTS(CApiModuleManager)

// ModulePrivateData
enum {
    TesvEnabledAt = 2832,     // u8: print management is supported: load the client
    TesvLoginAt = 2833,       // u8: the print-management login is in use
    PolicyDialogFormAt = 4172 // u32: not 0: the second form of the dialog, and no per-user values
};

// MdBase: colour class 2 and model class 18 make a model that keeps the login in the policy store.
enum {
    ModelCaps2At = 194, // u32: bits 5-8 the colour class
    ModelCaps3At = 198, // u32: bit 30, the model class is the model code
    ModelCodeAt = 250   // u16
};
enum {
    PolicyColorClass = 2,
    PolicyModelClass = 18,
    ColorClassShift = 5,
    ModelClassIsCode = 1u << 30
};

enum {
    FormatModuleFileNameW = 7
};

static struct Printing {
    FILE* stream;
    wchar_t driver_folder[MAX_PATH];
    wchar_t port_buffer[MAX_PATH];
} g_printing;

// CApiPDLHost

static uint32_t host_write_job_data(PdlHost* self, const void* data, uint32_t size)
{
    (void)self;
    log_argument(HOST, WriteJobData, size);
    if (fwrite(data, 1, size, g_printing.stream) != size)
        fail("%s slot %u (WriteJobData): the job stream could not be written", HOST, WriteJobData);
    return size;
}

// CApiModuleManager: the "%s" of a module's file-name pattern stands for the language of the driver's texts.

typedef struct ModuleManager {
    const Slot* table;
} ModuleManager;

static void manager_format_file_name(ModuleManager* self, const wchar_t* pattern, wchar_t* out, uint32_t units)
{
    (void)self;
    log_text(MANAGER, FormatModuleFileNameW, 0, pattern);
    wchar_t name[MAX_PATH] = {0};
    const wchar_t* marker = wcsstr(pattern, L"%s");
    if (marker && wcslen(pattern) < MAX_PATH - 2) {
        wcsncpy(name, pattern, (size_t)(marker - pattern));
        wcscat(name, L"EN");
        wcscat(name, marker + 2);
    }
    if (units) {
        wcsncpy(out, name, units - 1);
        out[units - 1] = 0;
    }
}

// CApiSettings: the names and the text conversions, in the code page that GetCodePage gives.

static const wchar_t* settings_driver_directory(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetDriverDirectoryW);
    return g_printing.driver_folder;
}

static wchar_t* settings_port_name(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetPortNameW);
    return g_printing.port_buffer;
}

static const wchar_t* settings_printer_name(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetPrinterNameW);
    return PRINTER_NAME;
}

static const wchar_t* settings_printer_name_alt(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetPrinterNameAltW);
    return PRINTER_NAME;
}

// A driver's host may change a name before the module turns its backslashes into commas. This one makes each comma
// "_", so that the key of a printer "a,b" is not the key of "a\b". The printer's own name has no comma: it keeps its
// key only where the module's commas come after this.
static void settings_make_key_name(Settings* self, char* name)
{
    (void)self;
    log_narrow_text(SETTINGS, MakeKeyName, name);
    for (char* comma = strchr(name, ','); comma; comma = strchr(comma, ','))
        *comma = '_';
}

static void to_multi_byte(char* out, uint32_t bytes, const wchar_t* in)
{
    if (bytes && !WideCharToMultiByte(1252, 0, in, -1, out, (int)bytes, NULL, NULL))
        out[0] = 0;
}

static void to_wide(wchar_t* out, uint32_t units, const char* in)
{
    if (units && !MultiByteToWideChar(1252, 0, in, -1, out, (int)units))
        out[0] = 0;
}

static void copy_wide(wchar_t* out, const wchar_t* in)
{
    wcsncpy(out, in, MAX_PATH - 1);
    out[MAX_PATH - 1] = 0;
}

static void settings_to_multi_byte_n(Settings* self, char* out, uint32_t bytes, const wchar_t* in, uint32_t flags)
{
    (void)self, (void)flags;
    log_text(SETTINGS, ToMultiByteStringN, 0, in);
    to_multi_byte(out, bytes, in);
}

static void settings_to_wide_n(Settings* self, wchar_t* out, uint32_t units, const char* in, uint32_t flags)
{
    (void)self, (void)flags;
    log_narrow_text(SETTINGS, ToWideStringN, in);
    to_wide(out, units, in);
}

static void settings_copy_wide_string(Settings* self, wchar_t* out, const wchar_t* in)
{
    (void)self;
    log_text(SETTINGS, CopyWideString, 0, in);
    copy_wide(out, in);
}

static void settings_prepend_root(Settings* self, wchar_t* out, const wchar_t* root)
{
    (void)self;
    log_text(SETTINGS, PrependRootW, 0, root);
    copy_wide(out, root);
}

static void settings_to_wide(Settings* self, wchar_t* out, const char* in, uint32_t flags)
{
    (void)self, (void)flags;
    log_narrow_text(SETTINGS, ToWideString, in);
    to_wide(out, MAX_PATH, in);
}

static void settings_to_multi_byte(Settings* self, char* out, const wchar_t* in, uint32_t flags)
{
    (void)self, (void)flags;
    log_text(SETTINGS, ToMultiByteString, 0, in);
    to_multi_byte(out, MAX_PATH, in);
}

// No login is cached: the module asks the client.
static uint8_t settings_read_shared_value(Settings* self, const char* name, void* buffer, uint32_t* size)
{
    (void)self, (void)buffer;
    log_narrow_text(SETTINGS, ReadSharedValue, name);
    if (size)
        *size = 0;
    return 0;
}

static const uint8_t* settings_form_record(Settings* self)
{
    (void)self;
    log_call(SETTINGS, GetFormRecord);
    return g_records.paper;
}

// The printer takes no Dictaline commands, so the document carries no device comments.
static uint8_t settings_has_dictaline_setting(Settings* self)
{
    (void)self;
    log_call(SETTINGS, HasDictalineSetting);
    return 1;
}

static uint8_t settings_is_dictaline(Settings* self)
{
    (void)self;
    log_call(SETTINGS, IsDictaline);
    return 0;
}

static void settings_apply_dev_mode(Settings* self, DEVMODEW* dev_mode)
{
    (void)self, (void)dev_mode;
    log_call(SETTINGS, ApplyDevMode);
}

static Slot g_manager_table[8];

static ModuleManager* settings_module_manager(Settings* self)
{
    static ModuleManager manager = {g_manager_table};
    (void)self;
    log_call(SETTINGS, GetModuleManager);
    return &manager;
}

static PdlHost* build_printing_host(void)
{
    PdlHost* host = build_host();
    g_host_table[WriteJobData] = (Slot)host_write_job_data;

    g_settings_table[GetDriverDirectoryW] = (Slot)settings_driver_directory;
    g_settings_table[GetPortNameW] = (Slot)settings_port_name;
    g_settings_table[GetPrinterNameW] = (Slot)settings_printer_name;
    g_settings_table[GetPrinterNameAltW] = (Slot)settings_printer_name_alt;
    g_settings_table[MakeKeyName] = (Slot)settings_make_key_name;
    g_settings_table[ToMultiByteStringN] = (Slot)settings_to_multi_byte_n;
    g_settings_table[ToWideStringN] = (Slot)settings_to_wide_n;
    g_settings_table[CopyWideString] = (Slot)settings_copy_wide_string;
    g_settings_table[PrependRootW] = (Slot)settings_prepend_root;
    g_settings_table[ToWideString] = (Slot)settings_to_wide;
    g_settings_table[ToMultiByteString] = (Slot)settings_to_multi_byte;
    g_settings_table[ReadSharedValue] = (Slot)settings_read_shared_value;
    g_settings_table[GetFormRecord] = (Slot)settings_form_record;
    g_settings_table[HasDictalineSetting] = (Slot)settings_has_dictaline_setting;
    g_settings_table[IsDictaline] = (Slot)settings_is_dictaline;
    g_settings_table[ApplyDevMode] = (Slot)settings_apply_dev_mode;
    g_settings_table[GetModuleManager] = (Slot)settings_module_manager;

    FILL_UNEXPECTED(g_manager_table, CApiModuleManager);
    g_manager_table[FormatModuleFileNameW] = (Slot)manager_format_file_name;
    return host;
}

static void fill_printing_records(void)
{
    fill_host_records();
    uint8_t* module_private = g_records.module_private;
    module_private[TesvEnabledAt] = 1;
    module_private[TesvLoginAt] = 1;
    put_u32(module_private, PolicyDialogFormAt, 1);

    put_u32(g_records.model, ModelCaps2At, PolicyColorClass << ColorClassShift);
    put_u32(g_records.model, ModelCaps3At, ModelClassIsCode);
    put_u16(g_records.model, ModelCodeAt, PolicyModelClass);

    wcscpy(g_printing.port_buffer, L"USB001");
}

// Loads the client before the module does, and installs it: its folder is the driver's.
static HMODULE install_client(const wchar_t* client)
{
    const wchar_t* name = wcsrchr(client, L'\\');
    if (!name || _wcsicmp(name + 1, CLIENT_FILE_NAME) != 0 || (size_t)(name + 1 - client) >= MAX_PATH) {
        fail("the print-management client must be a file named %ls", CLIENT_FILE_NAME);
        return NULL;
    }
    wcsncpy(g_printing.driver_folder, client, (size_t)(name + 1 - client));

    HMODULE library = LoadLibraryW(client);
    SetRecorderExport set_recorder =
        library ? (SetRecorderExport)(void (*)(void))GetProcAddress(library, "SetRecorder") : NULL;
    if (!set_recorder) {
        fail("the print-management client %ls cannot be loaded (error %lu)", client, GetLastError());
        if (library)
            FreeLibrary(library);
        return NULL;
    }
    set_recorder(log_text);
    return library;
}

void play_printed_job(const Module* module, const wchar_t* stream, const wchar_t* client)
{
    fill_printing_records();
    HMODULE library = install_client(client);
    if (!library)
        return;
    g_printing.stream = _wfopen(stream, L"wb");
    if (!g_printing.stream) {
        fail("the job stream %ls cannot be created", stream);
        FreeLibrary(library);
        return;
    }

    play_document(module, build_printing_host());
    fclose(g_printing.stream);
    check_policy_paths();
    FreeLibrary(library);
}
