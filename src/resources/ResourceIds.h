#pragma once

#include <cstdint>

// The numbers of what the build puts into the library. dialogs.py reads those of the templates and controls from here.

namespace dodezo {

enum class TemplateId : uint16_t {
    Options = 136,
    OptionsInSegoeUI = 148,
    OptionsRightToLeft = 141,
    Security = 139,
    SecurityRightToLeft = 140,
    SaveToFile = 147,
    SaveToFileRightToLeft = 146,
};

namespace Control {
enum Id : uint16_t {
    Ok = 1,
    Cancel = 2,

    // PDF options
    EmbedFonts = 1047,
    Compress = 1049,
    Security = 1048,
    SecuritySettings = 1050,
    SaveToFile = 1070,
    SaveSettings = 1051,
    SaveAsColor = 1082, // in no template
    OptionsUpperLine = 1037,
    OptionsLowerLine = 1038,

    // Security
    EncryptionLabel = 1062,
    Encryption = 1063,
    PasswordsHeading = 1078,
    RequireOwnerPassword = 1054,
    OwnerPasswordLabel = 1069,
    OwnerPassword = 1055,
    OwnerConfirmLabel = 1067,
    OwnerConfirm = 1064,
    RequireUserPassword = 1052,
    UserPasswordLabel = 1068,
    UserPassword = 1053,
    UserConfirmLabel = 1066,
    UserConfirm = 1061,
    PermissionsHeading = 1056, // in no template
    SecurityUpperLine = 1079,
    SecurityLowerLine = 1080,

    // Save to file
    SaveOnly = 1071,
    PromptForName = 1072, // in no template
    SaveAndPrint = 1073,
    AutoSave = 1081,
    FileName = 1074,
    FolderLabel = 1076,
    Folder = 1075,
    Browse = 1077,
};
} // namespace Control

// The texts that the module asks for. The files in texts/ hold more, for the rest of the driver.
enum class TextId : uint16_t {
    Ok = 915,
    Cancel = 916,
    PasswordsDiffer = 994,
    SimplifiedChineseFace = 1886, // in none of the files; a deployment may add it
    Security = 2605,
    Compress = 2606,
    SaveToFile = 2607,
    EmbedFonts = 2610,
    OptionsTitle = 2611,
    RequireUserPassword = 2612,
    RequireOwnerPassword = 2613,
    Encryption = 2617,
    SecurityTitle = 2618,
    Plain40Bits = 2619,
    Plain128Bits = 2620,
    ConfirmPassword = 2621,
    UserPassword = 2622,
    OwnerPassword = 2623,
    Permissions = 2626,
    Passwords = 2627,
    SecuritySettings = 2628,
    SaveTitle = 2629,
    Settings = 2630,
    AutoSave = 2632,
    ReplaceFile = 2633,
    AddDateAndTime = 2634,
    DefaultFolder = 2635,
    Browse = 2636,
    SelectLocation = 2637,
    FolderMissing = 2641,
    FolderUnreachable = 2643,
    OwnerPasswordTitle = 2644,
    UserPasswordTitle = 2645,
    PasswordEmpty = 2646,
    PasswordsEqual = 2647,
    SaveOnly = 2648,
    SaveAndPrint = 2649,
    FolderInvalid = 2650,
    SaveSettings = 2651,
    Aes128 = 2652,
    Aes256 = 2653,
    Rc4With40Bits = 2654,
    Rc4With128Bits = 2655,
};

} // namespace dodezo
