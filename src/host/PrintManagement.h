#pragma once

#include "host/FixedText.h"
#include "host/MainPrivateData.h"
#include "host/Slots.h"
#include "platform/Handles.h"

#include <cstdint>

namespace dodezo {

enum class PolicyValue : uint32_t {
    RegistryPath = 8,      // set: a wide text
    UserName = 11,         // get: a wide text
    PasswordBytes = 16,    // get: the scrambled password for the job header
    Interactive = 18,      // set: a byte
    RegistryPassword = 19, // get: a wide text
};

// The object of the print-management client, a sibling module of the driver, slot by slot (see host/Slots.h). See
// PolicyClient.
class QvPolicyMgrDlg {
public:
    /* 0 */ virtual void* Release(uint32_t dwFlags) = 0;

    // *pSize is the buffer's size in bytes, and comes back as the value's.
    /* 1 */ virtual bool GetValue(PolicyValue id, void* pBuffer, uint32_t* pSize) = 0;
    /* 2 */ virtual bool SetValue(PolicyValue id, const void* pValue) = 0;

    /* 3 */ virtual bool ShowDialog(platform::WindowHandle hOwner, const char16_t* pszUserId,
                                    const char16_t* pszUserInfo, const char16_t* pszUserName,
                                    const char16_t* pszPassword, const char16_t* pszRegistryPath, uint8_t bOption,
                                    uint32_t dwReserved1, uint32_t dwReserved2) = 0;
    /* 4 */ virtual bool GetResult(uint32_t dwKind, uint32_t* pResult, uint32_t dwReserved) = 0;
    /* 5 */ virtual void Close() = 0;
    /* 6 */ virtual bool ShowDialogEx(platform::WindowHandle hOwner, const char16_t* pszUserId,
                                      const char16_t* pszUserInfo, const char16_t* pszRegistryPath, uint8_t bOption,
                                      uint32_t dwReserved1, uint32_t dwReserved2) = 0;

protected:
    ~QvPolicyMgrDlg() = default;
};

// The client's export "GetClass".
using PolicyClientFactory = QvPolicyMgrDlg*(const char16_t* pszModuleName);

struct CachedPolicyBits {
    uint32_t bPolicyFlag : 1;       // bit 0
    uint32_t bForceMono : 1;        // bit 1
    uint32_t bNoLargePaper : 1;     // bit 2
    uint32_t nOtherPolicyFlags : 6; // bits 3-8
    uint32_t : 23;
};

#pragma pack(push, 4)

// The shared value "VazUvuviraCachedInfo": the last login, so that the user is not asked again.
struct CachedLogin {
    FixedText<char16_t, 322> wszUserName;
    uint8_t reserved644[130];
    uint8_t abPassword[130];
    uint8_t reserved904[4];
    CachedPolicyBits flags;
    uint16_t wPolicyValue1;
    uint8_t bPolicyValue2;
    uint8_t reserved915[1];
    uint16_t wPolicyValue3;
    uint8_t reserved918[2];
    TesvQuota Quota;
    uint8_t reserved952[792];
};

#pragma pack(pop)

} // namespace dodezo
