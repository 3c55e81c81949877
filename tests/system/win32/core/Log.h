// What crossed the boundary, in order: every slot of a host object that the module called, offered or not, the calls
// of the driver core into the module, and the calls of the module into the print-management client. A check reads it
// afterwards, so that it can say which operation the module chose for a step and which it passed over.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <wchar.h>

enum {
    LogApiSize = 32,
    LogTextUnits = 160
};

typedef struct LogEntry {
    char api[LogApiSize];
    unsigned slot;
    uint32_t argument;          // where the call has one that tells it apart, as the id of a value
    wchar_t text[LogTextUnits]; // the text that the call was given, cut, or empty
} LogEntry;

void log_call(const char* api, unsigned slot);
void log_argument(const char* api, unsigned slot, uint32_t argument);
void log_text(const char* api, unsigned slot, uint32_t argument, const wchar_t* text);
void log_narrow_text(const char* api, unsigned slot, const char* text);

size_t log_size(void);
const LogEntry* log_entry(size_t n);
