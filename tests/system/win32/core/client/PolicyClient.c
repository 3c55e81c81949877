// The print-management client that the driver core installs beside the driver: a library of its own, which the module
// loads from the driver's folder. Its export "GetClass" makes the object that the module asks for the user's login and
// hands the policy registry path.
//
// The driver core loads the library before the module does and hands it a recorder, so that every call of the module
// lands in the core's log among the host's slots. The module's own LoadLibraryW of the same path gets the same
// instance.

#include "../Policy.h"

#include <stdlib.h>
#include <string.h>
#include <windows.h>

// GetResult with this kind answers the colour policy: 1 would allow monochrome only.
enum {
    ColorPolicy = 2,
    ColorAllowed = 0
};

static PolicyRecorder g_record;

static void record(unsigned slot, uint32_t argument, const wchar_t* text)
{
    if (g_record)
        g_record(POLICY_API, slot, argument, text);
}

typedef void (*Slot)(void);

typedef struct PolicyDialog {
    const Slot* table;
} PolicyDialog;

static void* dialog_release(PolicyDialog* self, uint32_t flags)
{
    record(PolicyRelease, flags, NULL);
    if (flags & 1)
        free(self);
    return self;
}

// Copies a text with its terminator as far as the buffer takes it; *size comes back as the value's size in bytes, so
// that a caller whose buffer was short can tell.
static uint8_t give_text(const wchar_t* text, void* buffer, uint32_t* size)
{
    const uint32_t bytes = (uint32_t)((wcslen(text) + 1) * sizeof(wchar_t));
    const uint32_t room = *size / sizeof(wchar_t) * sizeof(wchar_t);
    const uint8_t fits = buffer && room >= bytes;
    if (buffer && room >= sizeof(wchar_t)) {
        const uint32_t copied = fits ? bytes : room;
        memcpy(buffer, text, copied);
        ((wchar_t*)buffer)[copied / sizeof(wchar_t) - 1] = 0;
    }
    *size = bytes;
    return fits;
}

// The store keeps no scrambled password for the main settings, so the password bytes are empty.
static uint8_t dialog_get_value(PolicyDialog* self, uint32_t id, void* buffer, uint32_t* size)
{
    (void)self;
    record(PolicyGetValue, id, NULL);
    if (!size)
        return 0;
    if (id == UserNameValue)
        return give_text(POLICY_USER_NAME, buffer, size);
    if (id == RegistryPasswordValue)
        return give_text(POLICY_PASSWORD, buffer, size);
    *size = 0;
    return 0;
}

static uint8_t dialog_set_value(PolicyDialog* self, uint32_t id, const void* value)
{
    (void)self;
    record(PolicySetValue, id, id == RegistryPathValue ? value : NULL);
    return id == RegistryPathValue || id == InteractiveValue;
}

// Neither form of the dialog shows a window: the user confirms the login at once, so that the module goes on to the
// colour policy and closes the dialog, and all of its way through the client is seen.
static uint8_t dialog_show(PolicyDialog* self, HWND owner, const wchar_t* user_id, const wchar_t* user_info,
                           const wchar_t* user_name, const wchar_t* password, const wchar_t* registry_path,
                           uint8_t option, uint32_t reserved1, uint32_t reserved2)
{
    (void)self, (void)owner, (void)user_id, (void)user_info, (void)user_name, (void)password, (void)reserved1;
    (void)reserved2;
    record(PolicyShowDialog, option, registry_path);
    return 1;
}

static uint8_t dialog_get_result(PolicyDialog* self, uint32_t kind, uint32_t* result, uint32_t reserved)
{
    (void)self, (void)reserved;
    record(PolicyGetResult, kind, NULL);
    if (kind != ColorPolicy || !result)
        return 0;
    *result = ColorAllowed;
    return 1;
}

static void dialog_close(PolicyDialog* self)
{
    (void)self;
    record(PolicyClose, 0, NULL);
}

static uint8_t dialog_show_ex(PolicyDialog* self, HWND owner, const wchar_t* user_id, const wchar_t* user_info,
                              const wchar_t* registry_path, uint8_t option, uint32_t reserved1, uint32_t reserved2)
{
    (void)self, (void)owner, (void)user_id, (void)user_info, (void)reserved1, (void)reserved2;
    record(PolicyShowDialogEx, option, registry_path);
    return 1;
}

static const Slot Table[] = {
    [PolicyRelease] = (Slot)dialog_release,      [PolicyGetValue] = (Slot)dialog_get_value,
    [PolicySetValue] = (Slot)dialog_set_value,   [PolicyShowDialog] = (Slot)dialog_show,
    [PolicyGetResult] = (Slot)dialog_get_result, [PolicyClose] = (Slot)dialog_close,
    [PolicyShowDialogEx] = (Slot)dialog_show_ex,
};

__declspec(dllexport) void SetRecorder(PolicyRecorder recorder)
{
    g_record = recorder;
}

__declspec(dllexport) void* GetClass(const wchar_t* module_name)
{
    if (g_record)
        g_record(POLICY_EXPORT, EXPORT_CALL, 0, module_name);
    PolicyDialog* dialog = malloc(sizeof *dialog);
    if (dialog)
        dialog->table = Table;
    return dialog;
}
