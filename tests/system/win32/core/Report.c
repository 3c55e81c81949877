#include "Report.h"

#include "Log.h"

#include <fcntl.h>
#include <inttypes.h>
#include <io.h>
#include <stdarg.h>
#include <stdio.h>
#include <windows.h>

static const char* g_call = "loading the module";
static int g_faults;

void report_call(const char* call)
{
    g_call = call;
}

const char* report_slot(const char* api, unsigned slot, const char* name)
{
    static char buffer[128];
    snprintf(buffer, sizeof buffer, "%s slot %u %s", api, slot, name);
    g_call = buffer;
    return buffer;
}

static LONG WINAPI report_crash(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD* record = exception->ExceptionRecord;
    printf("%s: crashed with exception 0x%08lX at %p\n", g_call, record->ExceptionCode, record->ExceptionAddress);
    fflush(stdout);
    ExitProcess(3);
}

void report_crashes(void)
{
    _setmode(_fileno(stdout), _O_BINARY);
    setvbuf(stdout, NULL, _IONBF, 0);
    SetUnhandledExceptionFilter(report_crash);
}

void expect(const char* what, uint64_t expected, uint64_t got)
{
    if (expected != got)
        fail("%s: expected %" PRIu64 " (0x%" PRIX64 "), got %" PRIu64 " (0x%" PRIX64 ")", what, expected, expected, got,
             got);
}

void expect_true(const char* what, int holds)
{
    if (!holds)
        fail("%s: does not hold", what);
}

void fail(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    vprintf(format, arguments);
    va_end(arguments);
    putchar('\n');
    ++g_faults;
}

void report_unexpected(const char* api, unsigned slot)
{
    log_call(api, slot);
    fail("%s slot %u: called unexpectedly, during %s", api, slot, g_call);
}

int report_status(void)
{
    return g_faults ? 1 : 0;
}
