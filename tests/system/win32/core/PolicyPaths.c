#include "PolicyPaths.h"

#include "Host.h"
#include "Log.h"
#include "Policy.h"

#include <limits.h>
#include <stdio.h>
#include <string.h>

#define SETTINGS "CApiSettings"

// Where the client keeps its values for the printer: the printer's name, with each backslash a comma, under the key
// of the driver's maker in the current user's hive.
#define POLICY_PATH L"HKEY_CURRENT_USER\\SOFTWARE\\Varanda Lume\\,,server,queue\\PolicyManager"
#define ROOT L"HKEY_CURRENT_USER\\"

typedef struct Step {
    unsigned slot;
    const char* name;
    const wchar_t* text; // the text that the call is given, where it tells the step apart
} Step;

#define STEP(slot)                                                                                                     \
    {                                                                                                                  \
        slot, #slot, NULL                                                                                              \
    }
#define STEP_WITH(slot, text)                                                                                          \
    {                                                                                                                  \
        slot, #slot, text                                                                                              \
    }

enum {
    MostSteps = 8
};

typedef struct PolicyPath {
    const char* name;
    unsigned during; // the slot of CDodEzo within which it runs
    const char* during_name;
    Step named[MostSteps]; // in the order of the steps; the list ends at a step without a name
    Step siblings[MostSteps];
} PolicyPath;

static const PolicyPath Paths[] = {
    {"the printer's policy path",
     EmitStartDoc,
     "EmitStartDoc",
     {STEP(GetPortNameW), STEP(GetPrinterInfo), STEP_WITH(CopyWideString, PRINTER_NAME), STEP(ToMultiByteStringN),
      STEP(MakeKeyName), STEP(ToWideStringN), STEP_WITH(CopyWideString, ROOT)},
     {STEP(PrependRootW), STEP(ToWideString), STEP(ToMultiByteString)}},
    {"the policy path of the job header's login",
     EmitEndDoc,
     "EmitEndDoc",
     {STEP(GetPrinterNameW), STEP(ToMultiByteString), STEP(MakeKeyName), STEP(ToWideString),
      STEP_WITH(PrependRootW, ROOT)},
     {STEP(ToMultiByteStringN), STEP(ToWideStringN), STEP(CopyWideString)}},
};

static int is_client_call(const LogEntry* entry, unsigned slot, uint32_t argument)
{
    return strcmp(entry->api, POLICY_API) == 0 && entry->slot == slot && entry->argument == argument;
}

static int is_step(const LogEntry* entry, const Step* step)
{
    return strcmp(entry->api, SETTINGS) == 0 && entry->slot == step->slot &&
           (!step->text || wcscmp(entry->text, step->text) == 0);
}

// The first call of the step in [from, to), or to.
static size_t find_step(size_t from, size_t to, const Step* step)
{
    while (from < to && !is_step(log_entry(from), step))
        ++from;
    return from;
}

static const char* quoted(const Step* step)
{
    static char text[2 * LogTextUnits];
    text[0] = 0;
    if (step->text)
        snprintf(text, sizeof text, " for \"%ls\"", step->text);
    return text;
}

// The calls from the client's GetClass at begin to its SetValue of the registry path at end.
static void check_way(const PolicyPath* path, size_t begin, size_t end)
{
    size_t next = begin;
    for (const Step* step = path->named; step->name; ++step) {
        const size_t found = find_step(next, end, step);
        if (found < end)
            next = found + 1;
        else if (find_step(begin, end, step) < end)
            fail("%s called %s slot %u (%s)%s out of the order of its steps", path->name, SETTINGS, step->slot,
                 step->name, quoted(step));
        else
            fail("%s did not call %s slot %u (%s)%s, which its step names", path->name, SETTINGS, step->slot,
                 step->name, quoted(step));
    }
    for (const Step* sibling = path->siblings; sibling->name; ++sibling) {
        if (find_step(begin, end, sibling) < end)
            fail("%s called %s slot %u (%s), which its step does not name", path->name, SETTINGS, sibling->slot,
                 sibling->name);
    }
    const wchar_t* handed = log_entry(end)->text;
    if (wcscmp(handed, POLICY_PATH) != 0)
        fail("%s handed the client the registry path \"%ls\", not \"%ls\"", path->name, handed, POLICY_PATH);
}

static void check_path(const PolicyPath* path)
{
    unsigned during = UINT_MAX, ways = 0; // during no call of the module yet
    for (size_t n = 0; n < log_size(); ++n) {
        const LogEntry* entry = log_entry(n);
        if (strcmp(entry->api, "CDodEzo") == 0)
            during = entry->slot;
        if (during != path->during || strcmp(entry->api, POLICY_EXPORT) != 0)
            continue;

        ++ways;
        size_t end = n + 1;
        while (end < log_size() && !is_client_call(log_entry(end), PolicySetValue, RegistryPathValue))
            ++end;
        if (end == log_size()) {
            fail("%s: the client's GetClass was not followed by its SetValue of the registry path (value %d)",
                 path->name, RegistryPathValue);
            return;
        }
        check_way(path, n, end);
        n = end;
    }
    if (!ways)
        fail("%s: the client's GetClass was not called during %s", path->name, path->during_name);
}

// Each object that the client's GetClass makes is released through slot 0 with 1 before the next one is made.
static void check_releases(void)
{
    unsigned made = 0;
    int alive = 0;
    for (size_t n = 0; n < log_size(); ++n) {
        const LogEntry* entry = log_entry(n);
        if (strcmp(entry->api, POLICY_EXPORT) == 0) {
            if (alive)
                fail("the client's object %u was not released before GetClass made the next", made);
            ++made, alive = 1;
        } else if (strcmp(entry->api, POLICY_API) == 0 && entry->slot == PolicyRelease) {
            if (entry->argument != 1)
                fail("the client's object %u was released through slot 0 with %u, not 1", made, entry->argument);
            if (!alive)
                fail("the client's slot 0 was called with no object of GetClass alive (after object %u)", made);
            alive = 0;
        }
    }
    if (alive)
        fail("the client's object %u was never released", made);
}

void check_policy_paths(void)
{
    for (size_t n = 0; n < sizeof Paths / sizeof Paths[0]; ++n)
        check_path(&Paths[n]);
    check_releases();
}
