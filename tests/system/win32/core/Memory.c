// Slot 0 of each object, as Microsoft's ABI has it: with bit 0 of the flags the object is destroyed and its memory
// freed, without it the object is destroyed where it lies and its memory stays the caller's.
//
// The memory in use is the sum of the busy blocks of all the process's heaps, which the C runtime of the module
// allocates from.

#include "Module.h"

#include <inttypes.h>
#include <stdio.h>
#include <string.h>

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
    int found;
} Search;

static BOOL find_block(const PROCESS_HEAP_ENTRY* block, void* context)
{
    Search* search = context;
    const uint8_t* start = block->lpData;
    search->found = search->address >= start && search->address < start + block->cbData;
    return !search->found;
}

static int lies_in_busy_block(const void* address)
{
    Search search = {address, 0};
    visit_busy_blocks(find_block, &search);
    return search.found;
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
static void check_kept(const Module* module, const char* name)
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
    const uint64_t created = bytes_in_use();
    if (!lies_in_busy_block(object)) {
        fail("%s: the object lies in no block of the process's heaps", call);
        return;
    }
    SLOT(object, Destroy, DestroyFn)(object, KeepMemory);
    const uint64_t destroyed = bytes_in_use();
    fprintf(stderr, "%s: %" PRIu64 " bytes in use when created, %" PRIu64 " after slot 0 with flags 0\n", name,
            created - before, destroyed - before);
    expect_true(call, lies_in_busy_block(object) && destroyed > before);
    // What a CDodEzo owns, its PDF printer, goes with it.
    if (strcmp(name, "CDodEzo") == 0)
        expect_true(call, destroyed < created);
}

void check_memory(const Module* module)
{
    for (size_t n = 0; n < sizeof Classes / sizeof Classes[0]; ++n)
        check_freed(module, Classes[n]);
    for (size_t n = 0; n < sizeof Classes / sizeof Classes[0]; ++n)
        check_kept(module, Classes[n]);
}
