// One whole job, saved to a file: the document of play_document (Host.h).
//
// The host offers what a saved job reads and nothing more. In particular it has no job stream, since a document that is
// only saved must not go to the printer.

#include "Host.h"

#include <wchar.h>

// ModulePrivateData
enum {
    PdfOutputAt = 416,   // u16: bit 0 save to file
    SaveOptionsAt = 492, // u32: save mode 0 (save only), the target named by the host
    TargetFileAt = 1396, // wchar_t[260]
};
enum {
    SaveToFile = 1
};

void play_saved_job(const Module* module, const wchar_t* target)
{
    fill_host_records();
    uint8_t* module_private = g_records.module_private;
    put_u16(module_private, PdfOutputAt, SaveToFile);
    put_u32(module_private, SaveOptionsAt, 0);
    wcsncpy((wchar_t*)(void*)(module_private + TargetFileAt), target, MAX_PATH - 1);

    play_document(module, build_host());
}
