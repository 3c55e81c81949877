#pragma once

#include <cstdint>

namespace dodezo {

// The place of a field in the capability words dwModelCaps1 to dwModelCaps8.
constexpr uint32_t CapBits(uint32_t nWord, uint32_t nFirstBit, uint32_t nWidth = 1)
{
    return (nWord - 1) << 16 | nFirstBit << 8 | nWidth;
}

enum class ModelCap : uint32_t {
    ColorDevice = CapBits(1, 0),
    SorterMakesCopies = CapBits(1, 7),
    OptionalDuplex = CapBits(1, 8), // with JobOptionBits::bDuplexUnit
    JobAccounting = CapBits(1, 12),
    DictalineBooklet = CapBits(1, 13),
    CopierFinisher = CapBits(1, 14), // takes no PJL finishing lines
    BuiltInDuplex = CapBits(1, 16),
    CopierCopies = CapBits(1, 17),
    CopierWithoutGrouping = CapBits(1, 18),
    NoTimeout = CapBits(1, 24),
    Tandem = CapBits(1, 26),
    HelpFamilyGO = CapBits(1, 27),

    AlternateTrayNumbers = CapBits(2, 17),
    LargePaper = CapBits(2, 19),
    DictalineReset = CapBits(2, 20),

    PjlBooklet = CapBits(3, 7),
    CassetteCommand = CapBits(3, 17),
    DeviceCollates = CapBits(3, 18),
    CustomSizeCommand = CapBits(3, 19),
    HoldInSpoolMemory = CapBits(3, 25),
    AccountCode = CapBits(3, 26),
    WideModelCode = CapBits(3, 30),

    LongEdgeLetterAndA4 = CapBits(4, 3),
    EcoPercentages = CapBits(4, 22),

    PjlJobControl = CapBits(5, 0), // hold, storage and finishing are sent in PJL
    PjlJobControl2 = CapBits(5, 1),
    ResetPaperSize = CapBits(5, 4),
    AnyReadyMessage = CapBits(5, 5),
    NamesWithoutStorage = CapBits(5, 6),
    Utf8Names = CapBits(5, 11),
    ManualDuplex = CapBits(5, 17),
    JobReference = CapBits(5, 18),
    LogonNameFromRegistry = CapBits(5, 19), // also strips application names off job names
    AutomaticCoverSource = CapBits(5, 20),
    CountsColorPages = CapBits(5, 22),
    NoReadyMessage = CapBits(5, 23),
    FontOffFirst = CapBits(5, 28),
    UserNameFromSystem = CapBits(5, 29),
    CustomBoxNames = CapBits(5, 30),

    ReverseFold = CapBits(6, 7),
    SpoolPrint = CapBits(6, 12),
    BareMailboxNumbers = CapBits(6, 13),
    FeedEdge = CapBits(6, 17),
    SecondPresetFamily = CapBits(6, 21),
    Trapping = CapBits(6, 22),
    PagesPerSheet = CapBits(6, 24),
    UnspecifiedMedia = CapBits(6, 27),
    NoPanelMessages = CapBits(6, 28),
    SecurityWatermark = CapBits(6, 29),
    HalfSpeed = CapBits(6, 30),

    NoDictaline = CapBits(7, 6),
    PrintGrays = CapBits(7, 12),
    BarcodeWidthAdjustment = CapBits(7, 17),
    FinishNotice = CapBits(7, 18),
    ScreenMode = CapBits(7, 20),
    ColorProfiles = CapBits(7, 21),
    QuietMode = CapBits(7, 23),
    SuspendMode = CapBits(7, 24),
    LongAccessCodes = CapBits(7, 31),

    MoirePrevention = CapBits(8, 0),
    SuperResolution = CapBits(8, 2),
};

enum class ModelField : uint32_t {
    ModelClass = CapBits(2, 5, 4),
    ShortModelCode = CapBits(2, 9, 4),
    ColorLevel = CapBits(2, 26, 4),
    FamilyCode = CapBits(4, 7, 8),
    DepthCode = CapBits(4, 24, 8),
};

// Values of ModelField::FamilyCode.
namespace ModelFamily {
constexpr uint32_t NumberedJobs = 7; // job names end in the time and a running number
constexpr uint32_t WithoutJobLines = 14;
constexpr uint32_t WithoutTimeout = 21;
} // namespace ModelFamily

#pragma pack(push, 2)

// What the device can do. The module only reads it; the setters are for whoever plays the host.
struct MdBase {
    uint8_t reserved0[178];
    uint16_t wPclXlVersion;
    uint8_t reserved180[4];
    uint16_t wDeviceKind;
    uint8_t reserved186[4];
    uint32_t dwModelCaps1;
    uint32_t dwModelCaps2;
    uint32_t dwModelCaps3;
    uint32_t dwModelCaps4;
    uint32_t dwModelCaps5;
    uint32_t dwModelCaps6;
    uint32_t dwModelCaps7;
    uint32_t dwModelCaps8;
    uint8_t reserved222[28];
    uint16_t wModelCode;
    uint8_t reserved252[6];
    uint16_t wLoginForm; // 0 the short login fields, 1 the long ones
    uint8_t reserved260[10];
    uint16_t awLongEdgePapers[2]; // bit i: paper record i is fed long edge first
    uint16_t wHelpModelCode;
    uint8_t reserved276[12];
    uint16_t wJobNameSize;
    uint8_t reserved290[4];
    uint16_t wPdfLevel; // 0 for PDF 1.4, which rules AES out, else 17 or 18
    uint16_t wEcoPrintLevels;
    uint16_t wExtendedLoginName;
    uint8_t reserved300[2];
    uint16_t wSeparateStapleCount;
    uint8_t reserved304[4];
    uint16_t wResolutionConversion;
    uint16_t wFaceDownTray;

    [[nodiscard]] bool Has(ModelCap cap) const;
    [[nodiscard]] uint32_t Get(ModelField field) const;
    void Set(ModelCap cap, bool bOn = true);
    void Set(ModelField field, uint32_t value);

    [[nodiscard]] uint32_t ModelClass() const { return Get(ModelField::ModelClass); }
    [[nodiscard]] uint32_t FamilyCode() const { return Get(ModelField::FamilyCode); }
    [[nodiscard]] uint32_t ColorLevel() const { return Get(ModelField::ColorLevel); }
    [[nodiscard]] uint32_t ModelCode() const;

    [[nodiscard]] bool IsOf51Series() const { return ModelClass() >= 3 && ModelCode() >= 51 && ModelCode() != 60; }
    [[nodiscard]] bool IsOf62Series() const { return ModelClass() >= 3 && ModelCode() >= 62; }
    [[nodiscard]] bool HasFullColorLevel() const { return ColorLevel() >= 4; }
    [[nodiscard]] bool IsFullColorDevice() const { return Has(ModelCap::ColorDevice) && HasFullColorLevel(); }
    [[nodiscard]] bool MakesBooklets() const { return Has(ModelCap::DictalineBooklet) || Has(ModelCap::PjlBooklet); }
    [[nodiscard]] bool TakesPjlJobControl() const
    {
        return Has(ModelCap::PjlJobControl) || Has(ModelCap::PjlJobControl2);
    }

    // Such a device is also called mailbox-class; every other one is stacker-class.
    [[nodiscard]] bool TakesPjlFinishing() const { return TakesPjlJobControl() && !Has(ModelCap::CopierFinisher); }
};

#pragma pack(pop)

} // namespace dodezo
