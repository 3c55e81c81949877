#pragma once

#include "host/FixedText.h"

#include <cstdint>

namespace dodezo {

// The units installed in the device, and how the driver uses them.
struct JobOptionBits {
    uint32_t bDuplexUnit : 1;  // bit 0
    uint32_t bStorageUnit : 1; // bit 1
    uint32_t bSpoolMemory : 1; // bit 2
    uint32_t : 4;
    uint32_t bTandem : 1;       // bit 7
    uint32_t bMapInputSlot : 1; // bit 8: the host translates the input tray
    uint32_t : 1;
    uint32_t bColorOff : 1; // bit 10
    uint32_t : 1;
    uint32_t bModuleCollates : 1; // bit 12: collation follows the main settings, and the module repeats the job
    uint32_t : 8;
    uint32_t bAuxiliaryStorage : 1; // bit 21
    uint32_t : 10;

    // With room for a whole job, the device makes collated copies itself.
    [[nodiscard]] bool CanStoreJobs() const { return bStorageUnit || bSpoolMemory || bAuxiliaryStorage; }
};

enum class CopySource : uint32_t {
    DevMode = 2, // any other value: MainPrivateData::nCopies
};

struct JobFlagBits {
    uint32_t : 2;
    uint32_t bJobAccounting : 1; // bit 2
    uint32_t bReadyMessage : 1;  // bit 3
    uint32_t : 1;
    uint32_t bCountColorPages : 1; // bit 5: read from the user's stored setup only
    uint32_t bJobInfoComment : 1;  // bit 6
    uint32_t bPrintMonochrome : 1; // bit 7
    CopySource copySource : 2;     // bits 8-9
    uint32_t : 11;
    uint32_t bApplicationComment : 1; // bit 21
    uint32_t : 10;
};

enum class OwnerNameSource : uint16_t {
    UserName1 = 1,
    UserName2 = 2, // any other value: the job name
};

struct RenderOptionBits {
    uint32_t bRasterized : 1; // bit 0: no super resolution, and colour adjustment is always sent
    uint32_t : 31;
};

struct MediaOptionBits {
    uint32_t : 2;
    uint32_t bOmitDefaultMediaType : 1; // bit 2
    uint32_t : 29;
};

struct ProfileOptionBits {
    uint16_t : 2;
    uint16_t bProfileAdjustsColor : 1; // bit 2
    uint16_t : 13;
};

struct PdfFlagBits {
    uint16_t bEmbedFonts : 1; // bit 0
    uint16_t bSecurity : 1;   // bit 1
    uint16_t bCompress : 1;   // bit 2
    uint16_t : 13;
};

struct PdfOutputBits {
    uint16_t bSaveToFile : 1; // bit 0
    uint16_t : 15;
};

// Any other value counts as Rc4With40Bits.
enum class SecurityLevel : uint16_t {
    Rc4With40Bits = 1,
    Rc4With128Bits = 2,
    Aes128 = 3,
    Aes256 = 5,
};

struct SecurityOptionBits {
    uint16_t bUserPassword : 1;       // bit 0: a password opens the document
    uint16_t bOwnerPassword : 1;      // bit 1: a password guards the permissions
    uint16_t nPermissionSwitches : 4; // bits 2-5
    uint16_t : 10;
};

// Values of the encryption dictionary's /P entry.
inline constexpr int32_t AllPermissions = -4;
inline constexpr int32_t NoPermissions = 192;

enum class SaveMode : uint32_t {
    SaveOnly = 0,
    SaveAndPrint = 2,
};

enum class FileNameChoice : uint32_t {
    Replace = 0,
    DateAndTime = 1,
};

struct SaveOptionBits {
    SaveMode mode : 8;           // bits 0-7
    FileNameChoice fileName : 8; // bits 8-15
    uint32_t bAutoSave : 1;      // bit 16
    uint32_t bSaveGray : 1;      // bit 17: a saved file gets gray output; the dialogs call it "save as colour"
    uint32_t : 14;
};

struct OutputModeBits {
    uint16_t bBareDocument : 1; // bit 0: the PDF goes into the job stream without header and footer
    uint16_t : 15;
};

struct TurnOptionBits {
    uint32_t bTurnLargePaper : 1; // bit 0
    uint32_t : 31;
};

// Values of ModulePrivateData::bPdlSelector that the senders tell apart.
namespace PdlSelector {
constexpr uint8_t Vrse = 3;
constexpr uint8_t Pdf = 7;
constexpr uint8_t WithoutQuietMode = 11;
} // namespace PdlSelector

#pragma pack(push, 4)

// The driver's private part of the job's device mode, shared by all of its language modules. The host owns and stores
// it; the module changes it in place and leaves every reserved byte and unnamed bit as it is.
struct ModulePrivateData {
    uint8_t reserved0[8];
    JobOptionBits dwJobOptionBits;
    uint16_t wPunchUnit; // 1 to 4
    uint8_t reserved14[2];
    JobFlagBits dwJobFlags;
    uint8_t bJobAccountFromUser;
    uint8_t reserved21[1];
    FixedText<char, 10> szAccountId;
    OwnerNameSource wPanelUserSource;
    uint8_t reserved34[14];
    RenderOptionBits dwRenderOptions;
    uint8_t reserved52[40];
    uint32_t dwPdlOptionBits;
    uint8_t reserved96[97];
    uint8_t bPdlSelector;
    uint8_t reserved194[18];
    MediaOptionBits dwMediaOptions;
    uint8_t reserved216[16];
    ProfileOptionBits wProfileOptions;
    uint16_t wMetricPaperNames;
    uint8_t reserved236[16];
    uint8_t bFixedUILanguage;
    uint8_t reserved253[3];
    uint32_t dwUILanguage;
    uint8_t reserved260[152];
    PdfFlagBits wPdfFlags;
    uint16_t wPdfCompression;
    PdfOutputBits wPdfOutput;
    SecurityLevel wSecurityLevel;
    SecurityOptionBits wSecurityOptions;
    FixedText<char, 32> szOwnerPassword;
    FixedText<char, 32> szUserPassword;
    uint8_t reserved486[2];
    int32_t lPermissions;
    SaveOptionBits dwSaveOptions;
    uint8_t reserved496[2];
    FixedText<char16_t, 260> wszDefaultFolder; // ends in a backslash
    uint8_t reserved1018[2];
    uint8_t bUserLogin;
    uint8_t bLoginNameFromSettings;
    uint8_t bLoginPasswordFromSettings;
    FixedText<char, 17> szShortLoginName;
    FixedText<char, 130> szShortLoginPassword;
    uint8_t reserved1170[226];
    FixedText<char16_t, 260> wszTargetFile;
    OutputModeBits wOutputMode;
    uint8_t reserved1918[6];
    FixedText<char, 129> szLongLoginName;
    FixedText<char, 129> szLongLoginPassword;
    FixedText<char, 322> szExtendedLoginName;
    uint8_t reserved2504[328];
    uint8_t bTesvEnabled; // print management is installed
    uint8_t bTesvLogin;   // and its login is in use
    FixedText<char16_t, 322> wszTesvClientName;
    uint8_t reserved3478[130];
    FixedText<char16_t, 261> wszTesvUserId;
    FixedText<char16_t, 21> wszTesvUserInfo;
    uint32_t dwPolicyDialogForm; // not 0: the second form of the dialog, and no per-user login values
    uint8_t reserved4176[8];
    uint8_t bFinishNotice;
    uint8_t bNoticeAddressFromUser;
    uint8_t bNoticeAddressFromSettings;
    uint8_t reserved4187[1];
    FixedText<char16_t, 132> wszNoticeAddress;
    uint8_t bReportPageCounts;
    uint8_t reserved4453[531];
    uint8_t bPolicyDialogOption; // also asks for the site-server line
    uint8_t bSuspendMode;
    FixedText<char, 260> szUserName1;
    FixedText<char, 260> szUserName2;
    FixedText<char16_t, 257> wszLongNoticeAddress;
    TurnOptionBits dwTurnOptions;
    uint8_t bUseWideUserName;
    uint8_t reserved6025[1];
    FixedText<char16_t, 322> wszUserName;
    FixedText<char, 18> szDateStamp;
    uint8_t reserved6688[248];

    [[nodiscard]] bool UsesPrintManagement() const { return bTesvEnabled && bTesvLogin; }
    [[nodiscard]] bool TakesLoginFromSettings() const { return bLoginNameFromSettings || bLoginPasswordFromSettings; }
};

// The per-user value "Setup".
struct UserSetup {
    uint8_t reserved0[16];
    JobFlagBits dwJobFlags;
    uint8_t reserved20[6916];
};

#pragma pack(pop)

} // namespace dodezo
