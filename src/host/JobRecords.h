#pragma once

#include "host/MainPrivateData.h"
#include "host/MdBase.h"
#include "host/ModulePrivateData.h"
#include "host/PdlHost.h"

#include <memory>

namespace dodezo {

// The job's settings, fetched from the host for one operation and never kept.
//
// A record that the host does not supply reads as zeros, so nobody needs to test for null; where its absence itself
// matters, ask HasMain() and its like. Without a host or a settings accessor there is no job to speak of, and the
// constructor throws.
class JobRecords {
    struct Blanks;
    std::unique_ptr<Blanks> m_pBlanks;

public:
    explicit JobRecords(CApiPDLHost* pHost);
    ~JobRecords();

    CApiPDLHost& host;
    CApiSettings& settings;
    const MdBase& model;
    MainPrivateData& main;
    ModulePrivateData& module;
    const DevMode& devMode;

    [[nodiscard]] bool HasModel() const;
    [[nodiscard]] bool HasMain() const;
    [[nodiscard]] bool HasModule() const;
    [[nodiscard]] bool HasDevMode() const;

    // These are null when the host has no such record.
    [[nodiscard]] const PaperRecord* SelectedPaper() const;
    [[nodiscard]] const FinisherInfo* Finisher() const { return settings.GetFinisherInfo(); }
    [[nodiscard]] const CodeRecord* ModelRecord(ModelItem kind, uint32_t nIndex) const;

    // The paper that the job is printed on: the device mode's, or for a scaled job the selected paper record's.
    [[nodiscard]] uint16_t PaperCode(uint16_t wWithoutRecord = Paper::Unlisted) const;

    [[nodiscard]] PageState Page() const;
    [[nodiscard]] Orientation PageOrientation() const;
    [[nodiscard]] bool IsLandscape() const { return PageOrientation() == Orientation::Landscape; }

    // The copy count, from where the job flags say.
    [[nodiscard]] int32_t Copies() const;

    // The device mode and the main settings may each ask for collation. The job options say which of them counts, but
    // some senders heed both.
    [[nodiscard]] bool IsCollated() const;
    [[nodiscard]] bool HasAnyCollateRequest() const { return main.dwMainFlags.bCollate || devMode.AsksForCollation(); }

    [[nodiscard]] bool DeviceCanCollate() const;
    [[nodiscard]] bool DeviceCanHoldJobs() const;

    [[nodiscard]] bool HasDuplexUnit() const;
    [[nodiscard]] bool IsDuplexOn() const;
    [[nodiscard]] bool IsFeedEdgeChosen() const;

    // dmDefaultSource, translated by the host where the job options ask for that.
    [[nodiscard]] uint32_t InputTray() const;

    [[nodiscard]] uint32_t UILanguage() const;
    [[nodiscard]] std::u16string_view DocumentName() const { return HostText(host.GetDocumentName()); }
    [[nodiscard]] bool IsAnsiHost() const { return settings.GetEnvironmentCode() == AnsiEnvironment; }

    // These correct the host's main settings, for every later reader: a device without a duplex unit prints on one
    // side, and a full-colour device in monochrome where the job or its policy demands that.
    void ClearDuplexWithoutUnit() const;
    void ApplyForcedMonochrome() const;

private:
    template <class Record>
    Record& OrBlank(Record* pRecord);
};

} // namespace dodezo
