/*
 * Keeps logged calls in arrival order in one growing array; the other writers all go through
 * log_text, and readers index from 0.
 */
#include "Log.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static LogEntry* g_entries;
static size_t g_size, g_capacity;

void log_text(const char* api, unsigned slot, uint32_t argument, const wchar_t* text)
{
    if (g_size == g_capacity) {
        // Capacity runs 1024, 2048, 4096 and so on.
        const size_t capacity = g_capacity ? 2 * g_capacity : 1024;
        LogEntry* entries = realloc(g_entries, capacity * sizeof *entries);
        if (!entries) {
            fputs("driver_core: the log of calls is full\n", stderr);
            abort();
        }
        g_entries = entries, g_capacity = capacity;
    }
    LogEntry* entry = &g_entries[g_size++];
    // realloc leaves new memory unset, and the zeros also terminate a text cut at 159 units.
    memset(entry, 0, sizeof *entry);
    snprintf(entry->api, sizeof entry->api, "%s", api);
    entry->slot = slot;
    entry->argument = argument;
    if (text)
        wcsncpy(entry->text, text, LogTextUnits - 1);
}

void log_call(const char* api, unsigned slot)
{
    log_text(api, slot, 0, NULL);
}

void log_argument(const char* api, unsigned slot, uint32_t argument)
{
    log_text(api, slot, argument, NULL);
}

// Narrow texts are kept byte for byte, one unit each: the checks compare them with ASCII.
void log_narrow_text(const char* api, unsigned slot, const char* text)
{
    wchar_t wide[LogTextUnits] = {0};
    // A null text logs as empty; the cast keeps byte 0xE9 from sign-extending to 0xFFE9.
    for (size_t n = 0; text && text[n] && n < LogTextUnits - 1; ++n)
        wide[n] = (unsigned char)text[n];
    log_text(api, slot, 0, wide);
}

size_t log_size(void)
{
    return g_size;
}

// The pointer holds only until the next logged call, which may move the array.
const LogEntry* log_entry(size_t n)
{
    return n < g_size ? &g_entries[n] : NULL;
}
