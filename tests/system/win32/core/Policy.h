// The print-management client that the driver core installs beside the driver (client/PolicyClient.c), as the core and
// the client both know it: its file, its values and slots, and the recorder through which it reports to the core.
#pragma once

#include <stdint.h>
#include <wchar.h>

// The client's library, by the pattern "ZRPC60_%s.dll" that the module asks the module manager to fill in.
#define CLIENT_FILE_NAME L"ZRPC60_EN.dll"

// The names under which the client's calls enter the log of the core.
#define POLICY_API "QvPolicyMgrDlg"
#define POLICY_EXPORT "the client's GetClass"

// The slot of a log entry that is the call of an export.
#define EXPORT_CALL 0xFFFFFFFFu

// The values of the client, by id.
enum PolicyValue {
    RegistryPathValue = 8,
    UserNameValue = 11,
    PasswordBytesValue = 16,
    InteractiveValue = 18,
    RegistryPasswordValue = 19
};

// The slots of the client's object. Slot 0 is Microsoft's deleting destructor, as with every object that crosses.
enum PolicySlot {
    PolicyRelease = 0,
    PolicyGetValue = 1,
    PolicySetValue = 2,
    PolicyShowDialog = 3,
    PolicyGetResult = 4,
    PolicyClose = 5,
    PolicyShowDialogEx = 6
};

// What the user logs in as. The password is kept in the client's policy store and handed out as text.
#define POLICY_USER_NAME L"Zo\u00eb Policy"
#define POLICY_PASSWORD L"s3cr\\t"

// The client's export "SetRecorder" takes the recorder; every later call of the client goes through it.
typedef void (*PolicyRecorder)(const char* api, unsigned slot, uint32_t argument, const wchar_t* text);
typedef void (*SetRecorderExport)(PolicyRecorder recorder);
