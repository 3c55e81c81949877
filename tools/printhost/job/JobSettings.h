#pragma once

#include "printhost/core/Settings.h"
#include "printhost/job/Fields.h"
#include "printhost/job/Node.h"

#include <filesystem>
#include <string>
#include <vector>

namespace printhost {

// What the command line asks for.
struct Delivery {
    std::u16string saveFile;
    bool bPrint = false;
};

struct PaperKind {
    uint16_t wCode;
    uint16_t wWidth; // in tenths of a millimetre
    uint16_t wLength;
};

struct Sheet {
    PaperKind paper;
    Orientation orientation = Orientation::Portrait;
};

// The settings of a colour printer with a duplex unit. They start as those of a job that names none.
class JobSettings final : public Settings {
public:
    JobSettings();
    JobSettings(const JobSettings&) = delete;
    JobSettings& operator=(const JobSettings&) = delete;

    void Read(const Node& job, const std::filesystem::path& jobFolder, const Delivery& delivery);

    [[nodiscard]] Sheet ReadSheet(const Node& page) const;
    void SelectSheet(const Sheet& sheet);

private:
    void SetResolution(int16_t nDpi);
    void SetCopies(int16_t nCopies);
    void ReadDocumentOptions(const Node& job);
    void ReadDuplex(const Node& duplex);
    void ReadSecurity(const Node& security);
    void ReadAutoName(const Node& autoName, const std::filesystem::path& jobFolder);
    void SetDelivery(const Delivery& delivery);

    PaperKind m_jobPaper;
    std::vector<FieldWrite> m_devModeFields; // they also hold over what a page sets
};

} // namespace printhost
