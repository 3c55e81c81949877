#pragma once

#include "host/JobRecords.h"

#include <cstdint>
#include <string_view>

namespace dodezo {

// Where the finished document goes.
enum class Delivery {
    Print,        // into the job stream, between a header and a footer
    Bare,         // into the job stream as it is: the port is a file, or the host has asked for that
    Save,         // into a file
    SaveAndPrint, // both
};

// What the settings decide about one document.
struct JobOptions {
    Delivery delivery = Delivery::Print;
    bool bAutomaticName = false;
    bool bDateStamp = false;

    bool bCompress = false;
    bool bEmbedFonts = false;
    bool bSecurity = false;
    uint16_t wPdfVersion = 0; // 0 for PDF 1.4, else 17 or 18

    bool bColorDevice = false;
    bool bCountColorPages = false;
    bool bColorResolution = false; // the device prints in colour at the job's resolution
    bool bMonochrome = false;
    bool bGrayOutput = false;
    uint16_t wResolutionX = 0;
    uint16_t wResolutionY = 0;

    // Everything but the colours, which print management may take from the job: they wait for DecideColors.
    static JobOptions Of(const JobRecords& job, std::string_view portName);
    void DecideColors(const JobRecords& job);
};

} // namespace dodezo
