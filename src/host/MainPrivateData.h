#pragma once

#include "host/FixedText.h"

#include <cstdint>
#include <iterator>

namespace dodezo {

struct MainFlagBits {
    uint32_t : 2;
    uint32_t bPageTurned : 1;      // bit 2
    uint32_t bFlipOnDuplex : 1;    // bit 3
    uint32_t bImageRefinement : 1; // bit 4
    uint32_t : 1;
    uint32_t bRotatedCollation : 1; // bit 6
    uint32_t bCollate : 1;          // bit 7
    uint32_t : 2;
    uint32_t bJobOffset : 1;    // bit 10: also called jog
    uint32_t bFinisherPath : 1; // bit 11
    uint32_t bLowerTray : 1;    // bit 12
    uint32_t : 7;
    uint32_t nEcoLevel : 4;          // bits 20-23
    uint32_t bEnvironmentReport : 1; // bit 24
    uint32_t : 1;
    uint32_t bSelectFirstMailbox : 1; // bit 26
    uint32_t : 1;
    uint32_t bKeepColorAdjustment : 1; // bit 28
    uint32_t : 1;
    uint32_t bPrintGrays : 1; // bit 30
    uint32_t : 1;
};

struct DuplexBits {
    uint16_t bOn : 1;     // bit 0
    uint16_t bManual : 1; // bit 1
    uint16_t : 1;
    uint16_t bAllowed : 1; // bit 3
    uint16_t : 12;

    [[nodiscard]] bool IsTwoSided() const { return bOn || bManual; }
};

enum class BindingEdge : uint16_t {
    Long = 2,
    Short = 3,
};

struct BindingBits {
    BindingEdge edge : 14; // bits 0-13
    uint16_t : 2;
};

struct BookletBits {
    uint16_t bOn : 1; // bit 0
    uint16_t : 1;
    uint16_t nDirection : 2;  // bits 2-3: 0 opens to the left, anything else to the right
    uint16_t nSheetCount : 8; // bits 4-11
    uint16_t nFoldKind : 2;   // bits 12-13
    uint16_t nMaker : 2;      // bits 14-15

    static constexpr uint16_t FoldInTwo = 2;    // of nFoldKind
    static constexpr uint16_t MadeByDriver = 1; // of nMaker

    [[nodiscard]] bool IsMadeByDevice() const { return bOn && nMaker != MadeByDriver; }
    [[nodiscard]] bool IsMadeByDriver() const { return bOn && nMaker == MadeByDriver; }
};

struct CoverBits {
    uint32_t bOn : 1;      // bit 0
    uint32_t bFront : 1;   // bit 1
    uint32_t bBack : 1;    // bit 2
    uint32_t bPrinted : 1; // bit 3
    uint32_t : 28;
};

struct BookletCoverBits {
    uint32_t bPrinted : 1;       // bit 0
    uint32_t bPrintedInside : 1; // bit 1
    uint32_t : 30;
};

struct InsertBits {
    uint32_t bOn : 1;      // bit 0
    uint32_t bByPages : 1; // bit 1
    uint32_t nSheet1 : 9;  // bits 2-10
    uint32_t nSheet2 : 9;  // bits 11-19
    uint32_t nSheet3 : 9;  // bits 20-28
    uint32_t : 3;
};

struct InsertSheetBits {
    uint32_t nFirst : 9;  // bits 0-8
    uint32_t nSecond : 9; // bits 9-17
    uint32_t nThird : 9;  // bits 18-26
    uint32_t : 5;
};

// Separator sheets between transparencies.
struct InterleafBits {
    uint32_t bOn : 1;   // bit 0
    uint32_t bCopy : 1; // bit 1
    uint32_t : 30;
};

// A word of which the module knows only the lowest bit.
struct SwitchBits {
    uint32_t bOn : 1; // bit 0
    uint32_t : 31;
};

struct ShortSwitchBits {
    uint16_t bOn : 1; // bit 0
    uint16_t : 15;
};

struct SourceBits {
    uint16_t : 1;
    uint16_t nTray : 15; // bits 1-15
};

enum class StorageMode : uint32_t {
    PublicHold = 0,
    Proof = 1,
    Stored = 2,
    Private = 3,
    Temporary = 5,
    Permanent = 6,
    VirtualMailbox = 7,
    PrivateDataBox = 8,
    FormGallery = 9,
    UserBox = 10,
};

struct StorageBits {
    StorageMode mode : 20;        // bits 0-19
    uint32_t bOn : 1;             // bit 20
    uint32_t bAccessCode : 1;     // bit 21: a stored job may carry one
    uint32_t bSecondUserName : 1; // bit 22
    uint32_t : 9;
};

// Job storage as the devices that take it in Dictaline know it.
struct SeparationBits {
    StorageMode mode : 30; // bits 0-29
    uint32_t bOn : 1;      // bit 30
    uint32_t : 1;
};

enum class JobProcess : uint32_t {
    QuickPrint = 0,
    SharedData = 1,
    PrivateData = 2,
    FormGallery = 3,
};

struct JobProcessBits {
    JobProcess kind : 30; // bits 0-29
    uint32_t bOn : 1;     // bit 30
    uint32_t : 1;
};

struct TandemBits {
    uint32_t bOn : 1;               // bit 0
    uint32_t bNoJobReservation : 1; // bit 1
    uint32_t : 30;
};

struct UnitBits {
    uint32_t nMetric : 4; // bits 0-3: not 0: tenths of a millimetre; 0: thousandths of an inch
    uint32_t : 28;
};

struct CustomSize {
    uint32_t dwWidth;
    uint32_t dwLength;
    uint8_t reserved8[4];
    UnitBits unit;
};

struct ScalingBits {
    uint32_t : 7;
    uint32_t nPercentX : 12; // bits 7-18
    uint32_t nPercentY : 12; // bits 19-30
    uint32_t bOff : 1;       // bit 31

    [[nodiscard]] bool IsUnscaled() const { return bOff || (nPercentX == 100 && nPercentY == 100); }
};

struct OutputTrayBits {
    uint16_t nIndex : 12;     // bits 0-11: of the tray or mailbox, from 0
    uint16_t bIndexGiven : 1; // bit 12
    uint16_t bFaceDown : 1;   // bit 13
    uint16_t : 2;
};

enum class PrintColor : uint16_t {
    Automatic = 0,
    QuickColor = 1,
    Monochrome = 2,
    Custom = 3, // colour, unless ColorOptionBits::bMonochrome says otherwise
    FullColor = 4,
    DualColor = 5,
};

struct ColorModeBits {
    PrintColor wColorMode : 3; // bits 0-2
    uint16_t : 13;
};

struct ColorMatchingBits {
    uint32_t : 1;
    uint32_t bNoSimulation : 1;  // bit 1
    uint32_t bDeviceDefault : 1; // bit 2
    uint32_t : 29;
};

struct SimulationKindBits {
    uint16_t nKind : 4; // bits 0-3
    uint16_t : 12;
};

struct ColorOptionBits {
    uint16_t nScreen : 3;           // bits 0-2
    uint16_t bGray : 1;             // bit 3
    uint16_t bFourBitsPerPixel : 1; // bit 4
    uint16_t bHighGloss : 1;        // bit 5
    uint16_t bMonochrome : 1;       // bit 6
    uint16_t bMatchColors : 1;      // bit 7
    uint16_t : 8;
};

enum class StaplePosition : uint16_t {
    Saddle = 1,
    UpperLeft = 2,
    Two = 3,
    UpperRight = 4,
    LeftTwo = 5,
    RightTwo = 6,
    UpperTwo = 7,
    LowerLeft = 8,
    LowerRight = 9,
};

struct StapleBits {
    StaplePosition position : 8; // bits 0-7
    uint16_t bAvailable : 1;     // bit 8
    uint16_t bWanted : 1;        // bit 9
    uint16_t nCount : 6;         // bits 10-15

    [[nodiscard]] bool IsOn() const { return bAvailable && bWanted; }
};

struct PunchBits {
    uint16_t nKind : 14;     // bits 0-13: 2 to 4 are numbers of holes
    uint16_t bAvailable : 1; // bit 14
    uint16_t bWanted : 1;    // bit 15

    [[nodiscard]] bool IsOn() const { return bAvailable && bWanted; }
};

struct BarcodeBits {
    uint32_t bOn : 1;                // bit 0
    uint32_t bEveryPage : 1;         // bit 1
    uint32_t bAlternatePosition : 1; // bit 2: adds 128 to the position
    uint32_t nPosition : 4;          // bits 3-6
    uint32_t : 25;
};

struct LayoutBits {
    uint32_t : 3;
    uint32_t bReversedOrder : 1; // bit 3: of several pages on a sheet
    uint32_t : 28;
};

enum class AdjustmentMode : uint32_t {
    RgbLevels = 1,
    HueAndTone = 3, // hue, saturation, lightness and contrast
};

struct AdjustmentBits {
    AdjustmentMode mode : 2; // bits 0-1
    uint32_t nHueMode : 3;   // bits 2-4
    uint32_t : 27;

    [[nodiscard]] bool HasOverallHue() const { return nHueMode == 0; }
    [[nodiscard]] bool HasHueForEachColor() const { return nHueMode >= 1 && nHueMode <= 6; }
};

struct MonitorBits {
    uint16_t nKind : 4;       // bits 0-3
    uint16_t nWhitePoint : 4; // bits 4-7
    uint16_t : 8;
};

struct QualityBits {
    uint16_t : 11;
    uint16_t nFactorMode : 3; // bits 11-13
    uint16_t : 2;
};

struct SpoolBits {
    uint16_t : 1;
    uint16_t bSpoolPrint : 1; // bit 1
    uint16_t : 14;
};

// A feed edge of 0 or 1 is a long edge, 2 or 3 a short one.
struct FeedEdgeBits {
    uint16_t nMode : 8; // bits 0-7: a feed edge, or ByOrientation
    uint16_t : 1;
    uint16_t bChosen : 1;               // bit 9
    uint16_t nReferenceOrientation : 2; // bits 10-11: 1 portrait, 2 landscape
    uint16_t nPortraitEdge : 2;         // bits 12-13
    uint16_t nLandscapeEdge : 2;        // bits 14-15

    static constexpr uint16_t ByOrientation = 4;
};

// The two edges of FeedEdgeBits again, for paper that is not fed long edge first.
struct ShortFeedEdgeBits {
    uint16_t nPortraitEdge : 2;  // bits 0-1
    uint16_t nLandscapeEdge : 2; // bits 2-3
    uint16_t : 12;
};

struct FoldBits {
    uint32_t bTwoFold : 1;         // bit 0
    uint32_t bThreeFold : 1;       // bit 1
    uint32_t nTwoFoldSheets : 6;   // bits 2-7
    uint32_t nThreeFoldSheets : 6; // bits 8-13
    uint32_t bLeftUp : 1;          // bit 14
    uint32_t bOutside : 1;         // bit 15
    uint32_t : 16;
};

struct StapleCountBits {
    uint16_t nCount : 8; // bits 0-7
    uint16_t : 8;
};

struct StorageCodeBits {
    uint16_t : 2;
    uint16_t bOn : 1; // bit 2
    uint16_t : 13;
};

struct ScreenBits {
    uint16_t nMode : 4; // bits 0-3
    uint16_t : 12;
};

struct QuotaBits {
    uint32_t nState : 2; // bits 0-1
    uint32_t : 30;
};

#pragma pack(push, 4)

// What the print-management client left for this job.
struct TesvSettings {
    FixedText<char16_t, 322> wszUsernameTesv;
    uint8_t abPassword[130]; // scrambled
    uint8_t reserved774[2];
    uint32_t bPolicyFlag : 1;       // bit 0
    uint32_t bForceMono : 1;        // bit 1
    uint32_t bNoLargePaper : 1;     // bit 2
    uint32_t nOtherPolicyFlags : 6; // bits 3-8
    uint32_t : 23;
    uint16_t wPolicyValue1;
    uint8_t bPolicyValue2;
    uint8_t reserved783[1];
    uint16_t wPolicyValue3;
    uint8_t reserved786[2];
};

// Copied from the cached print-management login, and not read by this module.
struct TesvQuota {
    QuotaBits flags;
    uint8_t reserved4[4];
    double adAmounts[2];
    uint8_t abDetails[6];
    uint8_t reserved30[2];
};

struct CarbonCopySet {
    uint32_t dwCopies;
    uint8_t reserved4[8];
};

// The driver's main settings. The host owns them; a few senders correct them in place.
struct MainPrivateData {
    uint8_t reserved0[16];
    MainFlagBits dwMainFlags;
    uint8_t reserved20[44];
    DuplexBits wDuplex;
    BindingBits wBinding;
    BookletBits wBooklet;
    uint8_t reserved70[6];
    CoverBits dwCover; // from here to wInterleafTrayIndex: the special sheets of the "M" dialect
    uint16_t wCoverTray;
    uint8_t reserved82[2];
    BookletCoverBits dwBookletCover;
    InsertBits dwInsert;
    InsertSheetBits adwInsertSheets[3]; // sheets 4 to 10
    uint16_t wInsertTrayIndex;
    uint8_t reserved106[2];
    InterleafBits dwInterleaf;
    uint16_t wInterleafTrayIndex;
    uint8_t reserved114[2];
    CoverBits dwSheetOption1; // covers
    uint8_t reserved120[2];
    SourceBits wCoverSource;
    uint8_t reserved124[4];
    SwitchBits dwSheetOption2; // inserts
    uint8_t reserved132[14];
    SourceBits wInsertSource;
    SwitchBits dwSheetOption3; // interleaves
    ShortSwitchBits wInterleafFromDefaultSource;
    SourceBits wInterleafSource;
    SwitchBits dwJobNameEntered;
    FixedText<char, 80> szJobName;
    StorageBits dwStorage;
    FixedText<char, 8> szPrivateDataBox;
    SeparationBits dwSeparation;
    JobProcessBits dwJobProcess;
    FixedText<char, 8> szJobProcessBox;
    TandemBits dwTandem;
    CustomSize UnscaledCustomSize;
    uint8_t reserved288[32];
    CustomSize ScaledCustomSize;
    uint8_t reserved336[40];
    uint16_t wPaperIndex;
    uint8_t reserved378[2];
    ScalingBits dwScaling;
    uint8_t reserved384[18];
    OutputTrayBits wOutputTray;
    uint16_t wMediaIndex;
    uint8_t reserved406[2];
    ColorModeBits ColorMode;
    uint8_t reserved410[2];
    ColorMatchingBits dwColorMatching;
    uint8_t reserved416[4];
    SwitchBits dwSimulation;
    SimulationKindBits wSimulation;
    uint8_t reserved426[2];
    ColorOptionBits wColorOptions;
    StapleBits wStaple;
    PunchBits wPunch;
    uint8_t reserved434[2];
    uint16_t nCopies;
    uint8_t reserved438[6];
    uint32_t adwMailboxSelection[9]; // bit i selects mailbox record i
    BarcodeBits dwBarcode;
    uint8_t reserved484[16];
    uint16_t wPagesPerSheet;
    uint8_t reserved502[2];
    LayoutBits dwLayout;
    uint8_t reserved508[20];
    SwitchBits dwSecondGrayLevel;
    uint8_t reserved532[8];
    uint32_t dwForceResolutionConversion;
    uint8_t reserved544[5];
    uint8_t bResolutionEnhancement;
    uint8_t reserved550[2];
    AdjustmentBits dwAdjustment;
    uint8_t reserved556[4];
    int32_t nHue;
    float fHueRed;
    float fHueYellow;
    float fHueGreen;
    float fHueCyan;
    float fHueBlue;
    float fHueMagenta;
    float fLightness;
    float fContrast;
    float fSaturation;
    float afRgbLevels[3];
    uint32_t dwAdjustmentOn;
    MonitorBits wMonitor;
    uint8_t reserved618[2];
    int32_t anMonitorValues[6]; // in thousandths
    int32_t nMonitorGamma;      // in tenths
    QualityBits wQuality;
    uint8_t reserved650[26];
    uint16_t wPdlId;
    uint16_t wColorPreset;
    SwitchBits dwStatusReports;
    uint32_t dwStatusPort;
    FixedText<char, 16> szStatusAddress; // twelve digits
    FixedText<char, 33> szOperatorMessage;
    FixedText<char, 81> szJobNameOverride;
    uint8_t reserved818[2];
    SwitchBits dwLockKey;
    uint8_t reserved824[24];
    SpoolBits wSpool;
    uint16_t wBoxSource; // 1: a specific box; else it is asked for when printing
    uint16_t wBoxNumber;
    FixedText<char, 33> szBoxPassword;
    uint8_t reserved887[11];
    ShortSwitchBits wStripApplicationName;
    uint8_t reserved900[2];
    FeedEdgeBits wFeedEdge;
    ShortFeedEdgeBits wShortFeedEdge;
    uint8_t reserved906[32];
    uint8_t bPlainJobName; // neither shortened nor stamped
    uint8_t reserved939[1];
    uint16_t wTrappingLevel;
    uint8_t reserved942[10];
    uint8_t bHalfSpeed;
    uint8_t reserved953[47];
    uint8_t bColorModeFixed; // forced monochrome does not apply
    uint8_t reserved1001[27];
    uint8_t bSaveSettingsContext; // also makes every finishing edge 0
    uint8_t reserved1029[3];
    FoldBits dwFold;
    StapleCountBits wStapleCount;
    uint8_t reserved1038[2];
    TesvSettings Tesv;
    uint8_t reserved1828[184];
    ShortSwitchBits wTypedPrivateCode; // the code typed for this job comes first
    uint8_t reserved2014[6];
    StorageCodeBits wTypedStorageCode; // likewise, for a stored job
    uint8_t bBarcodeWidthAdjustment;
    uint8_t reserved2023[173];
    uint16_t awInsertPages[50];
    uint8_t reserved2296[164];
    uint8_t bCarbonCopy;
    uint8_t reserved2461[3];
    CarbonCopySet aCarbonCopySets[16];
    uint16_t wCarbonCopyCopies;
    uint8_t reserved2658[2];
    ScreenBits wScreen;
    uint16_t wColorProfile;
    uint8_t bQuietMode;
    uint8_t reserved2665[7];
    TesvQuota Quota;
    uint8_t reserved2704[1652];
    FixedText<char, 260> szLongJobName;
    uint8_t reserved4616[2];
    uint8_t bExtraColorPreset;
    uint8_t reserved4619[1];
    uint32_t dwDualColorPlane;
    uint8_t reserved4624[14];
    uint16_t wMoirePrevention;
    uint16_t wSuperResolution;
    uint8_t reserved4642[2];
    SourceBits wSecondCoverSource;
    uint8_t reserved4646[2];
    SwitchBits dwBookletOutside;

    [[nodiscard]] bool HasSpecialSheets() const
    {
        return dwSheetOption1.bOn || dwSheetOption2.bOn || dwSheetOption3.bOn;
    }

    [[nodiscard]] bool PrintsMonochrome() const
    {
        return ColorMode.wColorMode == PrintColor::Monochrome ||
               (ColorMode.wColorMode == PrintColor::Custom && wColorOptions.bMonochrome);
    }

    [[nodiscard]] std::string_view EnteredJobName() const
    {
        return szJobName.IsEmpty() ? szLongJobName.View() : szJobName.View();
    }

    [[nodiscard]] bool SelectsMailbox(size_t nIndex) const
    {
        return nIndex / 32 < std::size(adwMailboxSelection) && (adwMailboxSelection[nIndex / 32] >> nIndex % 32 & 1);
    }

    void SelectFirstMailbox() { adwMailboxSelection[0] |= 1; }
};

#pragma pack(pop)

} // namespace dodezo
