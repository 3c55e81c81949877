// The exports: the class names that GetClass knows, and the module commands with a module table of the host's.

#include "Module.h"

#include <stdio.h>
#include <string.h>
#include <wchar.h>

DEFINE_UNEXPECTED_SLOTS(CApiModuleManager)

enum {
    InstallCommand = 601,
    UninstallCommand = 602,
    QueryCommand = 604
};
enum {
    Done = 0,
    Unsupported = 10,
    NoRecord = 65535
};
enum {
    Installed = 901
};

// ModuleRegistryEntry
enum {
    EntrySize = 160,
    // The four names lie 32 bytes apart and fill bytes 4 to 131, so the type follows directly at
    // 132.
    LanguageModuleAt = 4,
    PdlClassAt = 36,
    LanguageModule2At = 68,
    ControlSetClassAt = 100,
    EntryTypeAt = 132,
    EntryFlagsAt = 136,
    ModuleValueAt = 144,
};
enum {
    ModuleEntryType = 1216
};

// ModuleQueryRecord
enum {
    QueryRecordSize = 552,
    // A path of MAX_PATH wide characters takes 260 * 2 = 520 bytes and ends before the value at
    // 528.
    ModulePathAt = 0,
    QueryModuleValueAt = 528,
    StatusAt = 536,
    EntryValueAt = 544
};

// Copies the bytes instead of casting the pointer, since a byte array promises no alignment for
// wider types.
static uint32_t u32_at(const uint8_t* record, size_t offset)
{
    uint32_t value;
    memcpy(&value, record + offset, sizeof value);
    return value;
}

static uint64_t u64_at(const uint8_t* record, size_t offset)
{
    uint64_t value;
    memcpy(&value, record + offset, sizeof value);
    return value;
}

// A module table whose entry PDL1 belongs to another module, with room from PDL2 on. Its signature asks for the
// language modules' names to be formatted by it.
typedef struct ModuleManager {
    // Has to stay first: the module finds the slots through the object's first pointer. That
    // pointer takes 8 bytes, which puts the signature at 8; fields of the test's own belong after
    // format_names.
    const Slot* table;
    uint32_t signature;    // at byte 8
    uint32_t format_names; // at byte 12
    uint8_t stored[EntrySize];
    // Empty while no entry is stored.
    char stored_name[32];
    char removed_name[32];
    uint32_t removed_index;
    unsigned formats;
    wchar_t valued_path[MAX_PATH];
} ModuleManager;

enum {
    // The first letter lands in the top byte, which gives 0x57744D4D.
    ManagerSignature = 'W' << 24 | 't' << 16 | 'M' << 8 | 'M'
};
// All eight bytes differ, so a value cut to 32 bits (0x89ABCDEF) or with its halves swapped does
// not pass.
static const uint64_t ModuleValue = 0x0123456789ABCDEF;

// Reports PDL1 as taken, the stored entry under its own name, and any other name as free. For PDL1
// only the type is written, and 5 is not the module's 1216, so the installation has to move on to
// PDL2.
static uint8_t manager_get_entry(ModuleManager* self, const char* name, uint8_t* entry)
{
    if (strcmp(name, "PDL1") == 0) {
        const uint32_t other_type = 5;
        memcpy(entry + EntryTypeAt, &other_type, sizeof other_type);
        return 1;
    }
    if (self->stored_name[0] && strcmp(name, self->stored_name) == 0) {
        memcpy(entry, self->stored, EntrySize);
        return 1;
    }
    return 0;
}

// Holds a single entry; another call replaces the one before.
static uint8_t manager_set_entry(ModuleManager* self, const char* name, const uint8_t* entry)
{
    snprintf(self->stored_name, sizeof self->stored_name, "%s", name);
    memcpy(self->stored, entry, EntrySize);
    return 1;
}

// The removal has no result. This one leaves a value in the return register whose low byte, read as a bool, says
// false.
static uint32_t manager_remove_entry(ModuleManager* self, const char* name, uint32_t index)
{
    snprintf(self->removed_name, sizeof self->removed_name, "%s", name);
    self->removed_index = index;
    // From here on manager_get_entry no longer finds the entry.
    self->stored_name[0] = 0;
    return 0xABCDEF00;
}

static uint8_t manager_is_ansi(ModuleManager* self)
{
    (void)self;
    return 0;
}

static uint64_t manager_get_file_value(ModuleManager* self, const wchar_t* path)
{
    // Copies at most 259 characters; the last one stays zero from the reset in check_installation
    // and ends the text.
    wcsncpy(self->valued_path, path, MAX_PATH - 1);
    return ModuleValue;
}

static const char* manager_format_name(ModuleManager* self, const char* pattern)
{
    ++self->formats;
    // An unexpected pattern yields a text that the later comparison of the language modules' names
    // reports.
    return strcmp(pattern, "ZODI60_%s.dll") == 0 ? "Languages\\ZODI60_%s.dll" : "unknown pattern";
}

static void expect_text(const char* what, const char* expected, const char* got)
{
    // A name that fills its 32-byte field has no terminator, so both the comparison and the
    // message stop at 32 characters.
    if (strncmp(expected, got, 32) != 0)
        fail("%s: expected \"%s\", got \"%.32s\"", what, expected, got);
}

// Installs, queries and uninstalls with one manager, in that order: the query needs the entry that
// the installation stored, and the removal clears it.
static void check_installation(const Module* module)
{
    static Slot table[8];
    // Fills the whole table before the answers go in; slots 4 and 7 keep the filler.
    FILL_UNEXPECTED(table, CApiModuleManager);
    table[0] = (Slot)manager_get_entry;
    table[1] = (Slot)manager_set_entry;
    table[2] = (Slot)manager_remove_entry;
    table[3] = (Slot)manager_is_ansi;
    table[5] = (Slot)manager_get_file_value;
    table[6] = (Slot)manager_format_name;
    static ModuleManager manager;
    // The assignment also zeroes the members not named, so names and counters start empty.
    manager = (ModuleManager){.table = table, .signature = ManagerSignature, .format_names = 1};

    report_call("InstallModule");
    expect("InstallModule", Done, module->install(&manager, 0));
    expect_text("InstallModule: the entry's name", "PDL2", manager.stored_name);
    const uint8_t* entry = manager.stored;
    expect("InstallModule: the entry's size", EntrySize, u32_at(entry, 0));
    expect_text("InstallModule: the language module", "Languages\\ZODI60_%s.dll",
                (const char*)entry + LanguageModuleAt);
    expect_text("InstallModule: the second language module", "Languages\\ZODI60_%s.dll",
                (const char*)entry + LanguageModule2At);
    // One call for each of the two language module fields.
    expect("InstallModule: the names formatted", 2, manager.formats);
    expect_text("InstallModule: the PDL class", "CDodEzo", (const char*)entry + PdlClassAt);
    expect_text("InstallModule: the control set class", "CDodEzoControlSet", (const char*)entry + ControlSetClassAt);
    expect("InstallModule: the entry's type", ModuleEntryType, u32_at(entry, EntryTypeAt));
    expect("InstallModule: the entry's flags", 0x107, u32_at(entry, EntryFlagsAt));
    expect("InstallModule: the module's value", ModuleValue, u64_at(entry, ModuleValueAt));
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(module->handle, path, MAX_PATH);
    // Compared without regard to case, as Windows file names are.
    expect_true("InstallModule: the module's own path valued", _wcsicmp(path, manager.valued_path) == 0);

    static uint8_t record[QueryRecordSize];
    report_call("RunQVModuleCmd(604)");
    expect("RunQVModuleCmd(604)", Done, module->run_command(QueryCommand, &manager, 0, record));
    expect("RunQVModuleCmd(604): the status", Installed, u32_at(record, StatusAt));
    expect("RunQVModuleCmd(604): the module's value", ModuleValue, u64_at(record, QueryModuleValueAt));
    expect("RunQVModuleCmd(604): the entry's value", ModuleValue, u64_at(record, EntryValueAt));
    expect_true("RunQVModuleCmd(604): the module's path",
                _wcsicmp(path, (const wchar_t*)(const void*)(record + ModulePathAt)) == 0);

    report_call("RunQVModuleCmd(602)");
    expect("RunQVModuleCmd(602)", Done, module->run_command(UninstallCommand, &manager, 0));
    // The entry is named in two pieces, the stem here and the number in the index: "PDL" and 2 for
    // PDL2.
    expect_text("RunQVModuleCmd(602): the entries removed", "PDL", manager.removed_name);
    expect("RunQVModuleCmd(602): the entry removed", 2, manager.removed_index);
}

void check_exports(const Module* module)
{
    expect_true("the export DllMain", GetProcAddress(module->handle, "DllMain") != NULL);

    // Case does not matter, but the length does: one letter more or fewer, or an empty name, must
    // give no object.
    static const struct {
        const char* name;
        int known;
    } Names[] = {
        {"CDodEzo", 1}, {"cdodezo", 1}, {"CDODEZOCONTROLSET", 1}, {"PdlDlg", 1}, {"CDodEzoX", 0},
        {"CDodEz", 0},  {"", 0},
    };
    for (size_t n = 0; n < sizeof Names / sizeof Names[0]; ++n) {
        report_call("GetClass");
        void* object = module->get_class(Names[n].name, InterfaceVersion);
        // Both sides are reduced to 0 or 1, so this catches an object for an unknown name as well
        // as none for a known one.
        if (!object != !Names[n].known)
            fail("GetClass(\"%s\", %d): %s", Names[n].name, InterfaceVersion, object ? "an object" : "no object");
        // The object is freed through its own table, by the module that allocated it.
        if (object)
            SLOT(object, Destroy, DestroyFn)(object, FreeMemory);
    }

    // 600, 603 and 605 are direct neighbours of the commands that exist.
    static const uint32_t Others[] = {0, 600, 603, 605};
    static Slot table[8];
    FILL_UNEXPECTED(table, CApiModuleManager);
    // The address of this pointer serves as the manager object, which here consists of its table
    // alone.
    const Slot* manager = table;
    for (size_t n = 0; n < sizeof Others / sizeof Others[0]; ++n) {
        report_call("RunQVModuleCmd");
        if (module->run_command(Others[n], &manager, 0) != Unsupported)
            fail("RunQVModuleCmd(%u): not reported as unsupported", Others[n]);
    }
    report_call("RunQVModuleCmd(604) without a record");
    expect("RunQVModuleCmd(604) without a record", NoRecord, module->run_command(QueryCommand, &manager, 0, NULL));

    check_installation(module);
}
