#pragma once

#include "base/Text.h"
#include "host/JobRecords.h"
#include "jobheader/JobStream.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace dodezo {

// The page-description languages of the driver.
enum class PdlId : uint32_t {
    PclXl = 0,
    Pcl = 1,
    PclVariant = 2,
    Vrse = 3,
    Pdf = 7,
    Zozi = 9,
    Dozav = 13,
};

// The job-control lines in front of a printed document and behind it, for every language of the driver. A language
// module derives from this class and calls the senders that its devices want, in the order that they want them.
//
// A sender fetches the job's settings afresh, writes its bytes to the host's job stream, and writes nothing where the
// device or the job has no use for it. Devices parse these bytes: every odd blank and line end is deliberate.
//
// Each group of operations below is implemented in the source file that its heading names.
class CPDLInit {
public:
    CPDLInit();
    virtual ~CPDLInit();
    CPDLInit(const CPDLInit&) = delete;
    CPDLInit& operator=(const CPDLInit&) = delete;

    // Set by the derived class; the objects are the host's.
    PdlId m_nPdlId = PdlId::PclXl;
    CApiPDLHost* m_pHost = nullptr;
    CApiRender* m_pRender = nullptr;

    // ---- CPDLInit.cpp

    // Forgets what the senders remember of a job, so that the next one starts afresh.
    void ResetJobState() { m_job = JobState(); }

    // Whether the host has refused any of this job's bytes.
    [[nodiscard]] bool HasWriteFailed() const { return m_job.bWriteFailed; }

    static bool IsUnicodeModel(CApiPDLHost* pHost);
    static bool IsWindows8OrLater();
    static bool IsWindows2003OrLater();

    // Whether a run holds glyphs that its font lacks, or end-user-defined characters.
    static bool HasOutOfRangeGlyph(const TextRecord& record);

    // Conversions in the object's code page; see CopyString in base/Text.h.
    [[nodiscard]] std::string CopyString(std::u16string_view text, bool bForce = false) const;
    [[nodiscard]] std::u16string CopyString(std::string_view text, bool bForce = false) const;

    // Digit values and digit characters as a text of digits, which ends at the first byte that is neither.
    static std::string DigitValuesToText(ByteView values);

    // ---- PRINTED-JOB SENDERS GO HERE

    //
    //
    //

    // ---- FURTHER PJL SENDERS AND HEADER DRIVERS GO HERE

    //
    //
    //

    // ---- model/ModelSwitches.cpp

    static bool IsDictaline(CApiPDLHost* pHost);
    const MdBase* UpdateModelFlags(CApiPDLHost* pHost);

    // ---- DICTALINE, PAPER, NOTICE PAGE, CLUSTER AND JOB COMMENTS GO HERE

protected:
    JobStream Stream(CApiPDLHost* pHost) { return {*pHost, m_job.bWriteFailed}; }

    [[nodiscard]] bool IsPcl() const { return m_nPdlId == PdlId::Pcl || m_nPdlId == PdlId::PclVariant; }

    // Whether names go to this device in UTF-8.
    static bool TakesUtf8Names(const JobRecords& job);

private:
    // What the senders remember from one call to the next, for the length of one job.
    struct JobState {
        bool bWriteFailed = false;

        // PRINTED-JOB STATE GOES HERE

        //
        //

        // FURTHER PJL STATE GOES HERE
    };

    JobState m_job;
    uint32_t m_nCodePage = ConversionCodePage();

    // The device's model, as of the last UpdateModelFlags. The two series flags are never cleared.
    uint32_t m_nModelClass = 0;
    uint32_t m_nModelCode = 0;
    bool m_bModelCode51Series = false;
    bool m_bModelCode62Series = false;
};

} // namespace dodezo
