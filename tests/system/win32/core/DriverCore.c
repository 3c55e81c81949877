// A driver core written in C, which knows the module only by its exports, slot numbers and record offsets, as a core
// built with another compiler does. It shares no header with the module. test_driver_core.py runs each part:
//
//     driver_core LIBRARY pdl | control-set | dialog | exports | memory | job TARGET | printed-job STREAM CLIENT
//
// TARGET is the file of a saved job, STREAM the file that takes a printed job's stream, and CLIENT the library of the
// print-management client.
//
// Each fault is one line on standard output; the exit status is 0 when there was none, 1 when there were, 3 after a
// crash, and 2 when the command line or the library is wrong.

#include "Module.h"

#include <stdio.h>
#include <string.h>

static wchar_t* full_path(const char* path)
{
    static wchar_t buffers[2][MAX_PATH];
    static int next;
    wchar_t* full = buffers[next++ % 2];
    wchar_t given[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, path, -1, given, MAX_PATH) || !GetFullPathNameW(given, MAX_PATH, full, NULL))
        return NULL;
    return full;
}

static int load(const char* path, Module* module)
{
    const wchar_t* file = full_path(path);
    module->handle = file ? LoadLibraryW(file) : NULL;
    if (!module->handle) {
        fprintf(stderr, "driver_core: cannot load %s (error %lu)\n", path, GetLastError());
        return 0;
    }
    module->get_class = (GetClassExport)(void (*)(void))GetProcAddress(module->handle, "GetClass");
    module->run_command = (RunModuleCommandExport)(void (*)(void))GetProcAddress(module->handle, "RunQVModuleCmd");
    module->install = (InstallModuleExport)(void (*)(void))GetProcAddress(module->handle, "InstallModule");
    if (!module->get_class || !module->run_command || !module->install) {
        fprintf(stderr, "driver_core: %s lacks an export\n", path);
        return 0;
    }
    return 1;
}

int main(int argc, char** argv)
{
    static const struct {
        const char* name;
        void (*run)(const Module*);
    } Parts[] = {
        {"pdl", check_pdl_slots},       {"control-set", check_control_set_slots},
        {"dialog", check_dialog_slots}, {"exports", check_exports},
        {"memory", check_memory},
    };

    report_crashes();
    Module module;
    if (argc < 3 || !load(argv[1], &module))
        return 2;
    if (strcmp(argv[2], "job") == 0 && argc == 4) {
        const wchar_t* target = full_path(argv[3]);
        if (!target)
            return 2;
        play_saved_job(&module, target);
        return report_status();
    }
    if (strcmp(argv[2], "printed-job") == 0 && argc == 5) {
        const wchar_t* stream = full_path(argv[3]);
        const wchar_t* client = full_path(argv[4]);
        if (!stream || !client)
            return 2;
        play_printed_job(&module, stream, client);
        return report_status();
    }
    for (size_t n = 0; n < sizeof Parts / sizeof Parts[0]; ++n) {
        if (strcmp(argv[2], Parts[n].name) == 0 && argc == 3) {
            Parts[n].run(&module);
            return report_status();
        }
    }
    fprintf(stderr, "driver_core: no part named %s\n", argv[2]);
    return 2;
}
