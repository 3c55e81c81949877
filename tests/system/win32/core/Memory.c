// Slot 0 of each object, as Microsoft's ABI has it: with bit 0 of the flags the object is destroyed and its memory
// freed, without it the object is destroyed where it lies and its memory stays the caller's.
//
// The memory in use is the sum of the busy blocks of all the process's heaps, which the C runtime of the module
// allocates from.
//
// A new CDodEzo owns little more than the cluster library that it loads, so the one that is destroyed where it lies has
// first started a document: then it owns a PDF printer, a writer and a temporary file, and only its destructor lets go
// of them.

#include "Host.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

DEFINE_UNEXPECTED_SLOTS(CApiPDLHost)
DEFINE_UNEXPECTED_SLOTS(CApiSettings)

static const char* const Classes[] = {"CDodEzo", "CDodEzoControlSet", "PDLDLG"};

enum {
    WarmUpRounds = 200,
    Rounds = 5000
};

// Far below a leak of the smallest object in every round (a control set is a table pointer and an identifier).
enum {
    MostGrowth = 4096
};

typedef BOOL (*BlockVisitor)(const PROCESS_HEAP_ENTRY* block, void* context);

static void visit_busy_blocks(BlockVisitor visit, void* context)
{
    HANDLE heaps[256];
    const DWORD count = GetProcessHeaps(sizeof heaps / sizeof heaps[0], heaps);
    for (DWORD n = 0; n < count && n < sizeof heaps / sizeof heaps[0]; ++n) {
        if (!HeapLock(heaps[n]))
            continue;
        PROCESS_HEAP_ENTRY block = {0};
        BOOL more = TRUE;
        while (more && HeapWalk(heaps[n], &block))
            if (block.wFlags & PROCESS_HEAP_ENTRY_BUSY)
                more = visit(&block, context);
        HeapUnlock(heaps[n]);
    }
}

static BOOL add_size(const PROCESS_HEAP_ENTRY* block, void* total)
{
    *(uint64_t*)total += block->cbData;
    return TRUE;
}

static uint64_t bytes_in_use(void)
{
    uint64_t total = 0;
    visit_busy_blocks(add_size, &total);
    return total;
}

typedef struct Search {
    const uint8_t* address;
    uint64_t size; // of the busy block that holds the address, 0 when there is none
} Search;

static BOOL find_block(const PROCESS_HEAP_ENTRY* block, void* context)
{
    Search* search = context;
    const uint8_t* start = block->lpData;
    if (search->address >= start && search->address < start + block->cbData)
        search->size = block->cbData;
    return !search->size;
}

static uint64_t busy_block_size(const void* address)
{
    Search search = {address, 0};
    visit_busy_blocks(find_block, &search);
    return search.size;
}

// A host with a resolution, which is all that a document needs to start. It has none of the other records that the
// start asks for, and answers as a core does that has no such record: with nothing. Unlike the host of the jobs
// (Host.c) it logs no call, so that the heap holds only what the module allocates. It takes the slots' names from
// there, and nothing else.

enum {
    DpiXAt = 14,
    DpiYAt = 16
};
enum {
    Dpi = 600
};

typedef struct QuietSettings {
    const Slot* table;
    uint8_t resolution[ResolutionSize];
} QuietSettings;

typedef struct QuietHost {
    const Slot* table;
    QuietSettings* settings;
} QuietHost;

static uint64_t answer_nothing(void)
{
    return 0;
}

static uint8_t* settings_resolution(QuietSettings* self)
{
    return self->resolution;
}

static QuietSettings* host_settings(QuietHost* self)
{
    return self->settings;
}

static Slot g_quiet_host_table[HostSlots], g_quiet_settings_table[SettingsSlots];

static void build_quiet_host(QuietHost* host, QuietSettings* settings)
{
    static const enum PdlHostSlot HostNothing[] = {GetDriverInfo, GetDocumentName, GetRender};
    static const enum SettingsSlot SettingsNothing[] = {
        GetProducerNameW,     GetDevMode,         ReadUserValue, GetPrinterInfo,
        GetModulePrivateData, GetMainPrivateData, GetModelData,
    };

    FILL_UNEXPECTED(g_quiet_host_table, CApiPDLHost);
    for (size_t n = 0; n < sizeof HostNothing / sizeof HostNothing[0]; ++n)
        g_quiet_host_table[HostNothing[n]] = (Slot)answer_nothing;
    g_quiet_host_table[GetSettings] = (Slot)host_settings;

    FILL_UNEXPECTED(g_quiet_settings_table, CApiSettings);
    for (size_t n = 0; n < sizeof SettingsNothing / sizeof SettingsNothing[0]; ++n)
        g_quiet_settings_table[SettingsNothing[n]] = (Slot)answer_nothing;
    g_quiet_settings_table[GetResolutionInfo] = (Slot)settings_resolution;

    memset(settings, 0, sizeof *settings);
    settings->table = g_quiet_settings_table;
    const uint16_t dpi = Dpi;
    memcpy(settings->resolution + DpiXAt, &dpi, sizeof dpi);
    memcpy(settings->resolution + DpiYAt, &dpi, sizeof dpi);
    host->table = g_quiet_host_table;
    host->settings = settings;
}

static int start_document(void* pdl, QuietHost* host)
{
    report_slot("CDodEzo", AttachHost, "AttachHost");
    SLOT(pdl, AttachHost, AttachHostFn)(pdl, host);
    const char* call = report_slot("CDodEzo", EmitStartDoc, "EmitStartDoc");
    const uint32_t result = SLOT(pdl, EmitStartDoc, DocumentCallFn)(pdl, 1);
    expect(call, 0, result);
    return result == 0;
}

// The module's temporary files, in a folder that no other test uses, so that theirs do not count: the working folder.
static wchar_t g_temporary_folder[MAX_PATH];

static int use_own_temporary_folder(void)
{
    const DWORD length = GetCurrentDirectoryW(MAX_PATH - 1, g_temporary_folder);
    if (!length || length >= MAX_PATH - 1 || !SetEnvironmentVariableW(L"TMP", g_temporary_folder)) {
        fail("the temporary folder cannot be set (error %lu)", GetLastError());
        return 0;
    }
    return 1;
}

static int temporary_files(void)
{
    wchar_t pattern[MAX_PATH + 8];
    swprintf(pattern, sizeof pattern / sizeof pattern[0], L"%ls\\~QV*.tmp", g_temporary_folder);
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE)
        return 0;
    int count = 0;
    do
        ++count;
    while (FindNextFileW(search, &found));
    FindClose(search);
    return count;
}

static void create_and_free(const Module* module, const char* name, int rounds)
{
    for (int n = 0; n < rounds; ++n) {
        void* object = module->get_class(name, InterfaceVersion);
        if (!object) {
            fail("GetClass(\"%s\", %d): no object in round %d", name, InterfaceVersion, n);
            return;
        }
        SLOT(object, Destroy, DestroyFn)(object, FreeMemory);
    }
}

static void check_freed(const Module* module, const char* name)
{
    char call[96];
    snprintf(call, sizeof call, "%s slot 0 deleting destructor, flags %d", name, FreeMemory);
    report_call(call);

    create_and_free(module, name, WarmUpRounds);
    const uint64_t before = bytes_in_use();
    create_and_free(module, name, Rounds);
    const int64_t growth = (int64_t)(bytes_in_use() - before);
    fprintf(stderr, "%s: %d objects created and freed, heap in use grew by %" PRId64 " bytes\n", name, Rounds, growth);
    if (growth > MostGrowth)
        fail("%s: %d objects created and freed, and the heap in use grew by %" PRId64 " bytes", call, Rounds, growth);
}

// The object that stays behind is not freed here: the module's runtime owns that memory.
static void check_kept(const Module* module, const char* name, QuietHost* host)
{
    char call[96];
    snprintf(call, sizeof call, "%s slot 0 deleting destructor, flags %d", name, KeepMemory);
    report_call(call);

    const uint64_t before = bytes_in_use();
    void* object = module->get_class(name, InterfaceVersion);
    if (!object) {
        fail("GetClass(\"%s\", %d): no object", name, InterfaceVersion);
        return;
    }
    const uint64_t size = busy_block_size(object);
    if (!size) {
        fail("%s: the object lies in no block of the process's heaps", call);
        return;
    }
    const int files = host ? temporary_files() : 0;
    if (host && !start_document(object, host))
        return;
    const int started_files = host ? temporary_files() : 0;
    const uint64_t owned = bytes_in_use();

    report_call(call);
    SLOT(object, Destroy, DestroyFn)(object, KeepMemory);
    const uint64_t destroyed = bytes_in_use();
    fprintf(stderr, "%s: %" PRIu64 " bytes in use before slot 0 with flags 0, %" PRIu64 " after\n", name,
            owned - before, destroyed - before);
    const uint64_t kept = busy_block_size(object);
    if (!kept)
        fail("%s: the object's block of %" PRIu64 " bytes was freed", call, size);
    else if (kept != size)
        fail("%s: the object's block of %" PRIu64 " bytes now has %" PRIu64, call, size, kept);
    if (!host)
        return;
    // What the object owned goes with it: its document, and the cluster library that it loaded when created. What
    // stays is the object itself.
    if (destroyed > before + size)
        fail("%s: %" PRIu64 " bytes in use when the document had started, and %" PRIu64 " after, of which the object "
             "is %" PRIu64,
             call, owned - before, destroyed - before, size);
    const int destroyed_files = temporary_files();
    if (started_files != files + 1 || destroyed_files != files)
        fail("%s: %d temporary files before the document, %d when it had started, and %d after", call, files,
             started_files, destroyed_files);
}

void check_memory(const Module* module)
{
    for (size_t n = 0; n < sizeof Classes / sizeof Classes[0]; ++n)
        check_freed(module, Classes[n]);

    QuietHost host;
    QuietSettings settings;
    build_quiet_host(&host, &settings);
    if (!use_own_temporary_folder())
        return;
    for (size_t n = 0; n < sizeof Classes / sizeof Classes[0]; ++n)
        check_kept(module, Classes[n], strcmp(Classes[n], "CDodEzo") == 0 ? &host : NULL);
}
