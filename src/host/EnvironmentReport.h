#pragma once

#include "host/FixedText.h"

#include <cstdint>

namespace dodezo {

// The host's description of the computer, the driver and the job's layout, for diagnosis on the device.
struct EnvironmentReport {
    FixedText<char16_t, 260> wszOsVersion;
    FixedText<char16_t, 260> wszServicePacks;
    FixedText<char16_t, 260> wszRegionalSetting;
    FixedText<char16_t, 260> wszDriverVersion;
    FixedText<char16_t, 260> wszPrinterModel;
    uint32_t bServer;
    uint32_t bWorkstation;
    FixedText<char16_t, 260> wszTotalMemory;
    FixedText<char16_t, 260> wszAvailableMemory;
    FixedText<char16_t, 260> wszBrowserVersion;
    uint32_t bUserModeDriver;
    uint32_t bKernelModeDriver;
    FixedText<char16_t, 260> wszPort;
    FixedText<char16_t, 260> wszPdlSelection;
    uint32_t bGdiMode;
    uint8_t reserved5220[540];
    FixedText<char16_t, 260> wszPageSize;
    FixedText<char16_t, 260> wszPrintSize;
    FixedText<char16_t, 260> wszOrientation;
    uint32_t bPageRotated;
    uint8_t reserved7324[1040];
    uint16_t wPagesPerSheet;
    uint16_t wScalingPercent;
    uint32_t bDuplex;
    uint32_t bBooklet;
    float fGutterLongEdge; // a fraction
    float fGutterShortEdge;
    uint32_t bReduceToFit;
    uint8_t reserved8388[4];
    uint32_t bDownloadOutlines;
    uint32_t bDownloadBitmaps;
    uint8_t reserved8400[4];
    uint32_t bDisableDeviceFonts;
    uint32_t bTextAsBlack;
    uint8_t reserved8412[4];
    uint32_t bMirror;
    uint16_t wCopies;
    uint8_t reserved8422[2];
    uint32_t bCollate;
    uint32_t bReverseOrder;
    uint32_t bWatermark;
    uint32_t bPrologEpilog;
};

} // namespace dodezo
