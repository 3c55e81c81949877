#pragma once

#include "host/FixedText.h"
#include "platform/Clock.h"

#include <cstdint>

// The smaller records that the host hands out about the job and the device.

namespace dodezo {

enum class Orientation : uint16_t {
    Portrait = 1,
    Landscape = 2,
};

// Paper codes are the Windows ones, and from 256 on the host's own.
namespace Paper {
constexpr uint16_t Letter = 1;
constexpr uint16_t Tabloid = 3;
constexpr uint16_t Ledger = 4;
constexpr uint16_t Legal = 5;
constexpr uint16_t Statement = 6;
constexpr uint16_t Executive = 7;
constexpr uint16_t A3 = 8;
constexpr uint16_t A4 = 9;
constexpr uint16_t A5 = 11;
constexpr uint16_t B4 = 12;
constexpr uint16_t B5 = 13;
constexpr uint16_t Folio = 14;
constexpr uint16_t Envelope9 = 19;
constexpr uint16_t Envelope10 = 20;
constexpr uint16_t EnvelopeDL = 27;
constexpr uint16_t EnvelopeC5 = 28;
constexpr uint16_t EnvelopeC4 = 30;
constexpr uint16_t EnvelopeC6 = 31;
constexpr uint16_t EnvelopeMonarch = 37;
constexpr uint16_t EnvelopePersonal = 38;
constexpr uint16_t JapanesePostcard = 43;
constexpr uint16_t Kakugata2 = 71;
constexpr uint16_t Nagagata3 = 73;
constexpr uint16_t Nagagata4 = 74;
constexpr uint16_t DoubleJapanesePostcard = 82;
constexpr uint16_t EnvelopeYou4 = 91;
constexpr uint16_t Custom = 256;
constexpr uint16_t A6 = 257;
constexpr uint16_t B6 = 258;
constexpr uint16_t IsoB5 = 259;
constexpr uint16_t Envelope6 = 260;
constexpr uint16_t StockForm = 266;
constexpr uint16_t Hagaki = 267;
constexpr uint16_t OufukuHagaki = 268;
constexpr uint16_t Youkei2 = 279;
constexpr uint16_t Youkei4 = 280;
constexpr uint16_t Oficio2 = 281;
constexpr uint16_t A3Wide = 283;
constexpr uint16_t LedgerWide = 284;
constexpr uint16_t FullBleed12x18 = 285;
constexpr uint16_t Roc8K = 286;
constexpr uint16_t Roc16K = 287;
constexpr uint16_t Foolscap = 292;
constexpr uint16_t SRA3 = 299;
constexpr uint16_t Choukei3 = 300;
constexpr uint16_t SecondNagagata3 = 301;
constexpr uint16_t Younaga3 = 540;
constexpr uint16_t Unlisted = 541;
} // namespace Paper

// Values of dmMediaType, likewise.
namespace Media {
constexpr uint16_t Plain = 1;
constexpr uint16_t Transparency = 2;
constexpr uint16_t Bond = 257;
constexpr uint16_t Recycled = 258;
constexpr uint16_t Vellum = 259;
constexpr uint16_t Rough = 260;
constexpr uint16_t Letterhead = 261;
constexpr uint16_t Color = 262;
constexpr uint16_t Prepunched = 263;
constexpr uint16_t Envelope = 264;
constexpr uint16_t Cardstock = 265;
constexpr uint16_t Custom1 = 266;
constexpr uint16_t Custom2 = 267;
constexpr uint16_t Custom3 = 268;
constexpr uint16_t Custom4 = 269;
constexpr uint16_t Custom5 = 270;
constexpr uint16_t Custom6 = 271;
constexpr uint16_t Custom7 = 272;
constexpr uint16_t Custom8 = 273;
constexpr uint16_t IndexTabs = 274;
constexpr uint16_t Labels = 276;
constexpr uint16_t Preprinted = 277;
constexpr uint16_t Automatic = 284;
constexpr uint16_t SecondAutomatic = 285;
constexpr uint16_t Coated = 286;
constexpr uint16_t SecondSide = 287;
constexpr uint16_t Thick = 288;
constexpr uint16_t Fine = 289;
constexpr uint16_t Unspecified = 290;
} // namespace Media

struct DevModeFieldBits {
    uint32_t : 15;
    uint32_t bCollate : 1; // bit 15
    uint32_t : 16;
};

// The public part of the job's device mode.
struct DevMode {
    uint8_t reserved0[72];
    DevModeFieldBits dmFields;
    Orientation dmOrientation;
    int16_t dmPaperSize;
    uint8_t reserved80[6];
    int16_t dmCopies;
    int16_t dmDefaultSource;
    int16_t dmPrintQuality;
    uint8_t reserved92[2];
    int16_t dmDuplex;
    uint8_t reserved96[4];
    int16_t dmCollate;
    uint8_t reserved102[94];
    uint32_t dmMediaType;
    uint8_t reserved200[20];

    static constexpr int16_t LongEdgeDuplex = 2;
    static constexpr int16_t ShortEdgeDuplex = 3;

    [[nodiscard]] bool AsksForCollation() const { return dmCollate && dmFields.bCollate; }
    [[nodiscard]] bool AsksForDuplex() const { return dmDuplex == LongEdgeDuplex || dmDuplex == ShortEdgeDuplex; }
};

struct PageStateBits {
    uint32_t bComplete : 1; // bit 0: clear while more of the same page is to come
    uint32_t : 3;
    uint32_t nOrientation : 4; // bits 4-7: as the settings accessor takes it
    uint32_t : 24;
};

struct PageState {
    PageStateBits state;
    uint16_t wSheetCount;
    uint8_t reserved6[2];
};

// A size or an offset in device dots.
struct PageMetrics {
    int32_t x;
    int32_t y;
};

struct ResolutionInfo {
    uint8_t reserved0[14];
    uint16_t wDpiX;
    uint16_t wDpiY;
    uint8_t reserved18[10];
    uint8_t bColorKind;
    uint8_t reserved29[1];

    static constexpr uint8_t Color = 2;
};

struct PaperRecord {
    uint8_t reserved0[16];
    uint16_t wPaperCode;
    uint8_t reserved18[6];
    uint16_t wWidth; // in tenths of a millimetre
    uint16_t wLength;
    uint8_t reserved28[16];
    uint8_t bCanStaple;
    uint8_t reserved45[1];
};

// An input tray or an output medium.
struct CodeRecord {
    uint8_t reserved0[14];
    uint16_t wCode;
};

struct FinisherInfo {
    uint8_t reserved0[14];
    uint16_t wCode; // 0: none
    uint8_t reserved16[2];
    uint16_t wVariant;
    uint8_t bSorts;
    uint8_t reserved21[1];
};

struct WatermarkSettings {
    uint8_t reserved0[20];
    uint32_t dwOn;
};

struct OptionSwitch {
    uint16_t : 15;
    uint16_t bOn : 1; // bit 15
};

// Which senders of the "M" dialect the device wants.
struct OptionTable {
    uint8_t reserved0[22];
    OptionSwitch pageProtect;
    uint8_t reserved24[6];
    OptionSwitch sort;
    OptionSwitch booklet;
    OptionSwitch stapler;
    OptionSwitch holePunch;
    OptionSwitch cover;
    OptionSwitch insertTray;
    OptionSwitch input;
    OptionSwitch jobManagerCode;
    OptionSwitch outputBin;
    OptionSwitch tandem;
    OptionSwitch jobProcess;
    OptionSwitch finish;
    OptionSwitch quantity;
    OptionSwitch plainOutputBin;
    OptionSwitch resolutionEnhancement;
    uint8_t reserved60[22];
    OptionSwitch jobReserve;
};

struct FeatureSet {
    uint8_t reserved0[4];
    FixedText<char, 32> szName;
    uint8_t reserved36[124];
};

// One record of the per-user values "WtVMBData" and "WtVMBData2".
struct VirtualMailboxRecord {
    FixedText<char16_t, 32> wszName;
    FixedText<char, 33> szNumbers;
    uint8_t reserved97[1];
};

struct DriverInfo {
    uint8_t reserved0[800];
    FixedText<char16_t, 260> wszModulePath;
};

// The spooler's record of the job.
struct JobInfo {
    uint8_t reserved0[76];
    platform::DateTime Submitted; // UTC
    uint8_t reserved92[4];
};

// The head of the spooler's level-2 record of the printer. Any of the texts may be null.
struct PrinterInfo {
    const char16_t* pServerName;
    const char16_t* pPrinterName;
    const char16_t* pShareName;
    const char16_t* pPortName;
};

} // namespace dodezo
