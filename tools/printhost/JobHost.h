#pragma once

#include "host/ModuleInterfaces.h"
#include "platform/File.h"
#include "printhost/core/Host.h"
#include "printhost/job/Job.h"

#include <string>

namespace printhost {

// Where the bytes of a printed job go. It remembers a failure, whatever the module makes of it.
class Spool {
public:
    // A file name, "-" for standard output, or nothing for a job that is not printed.
    explicit Spool(const std::string& file);
    ~Spool() { Close(); }
    Spool(const Spool&) = delete;
    Spool& operator=(const Spool&) = delete;

    bool Write(ByteView data);
    void Close();

    [[nodiscard]] bool HasFailed() const { return m_bFailed; }

private:
    platform::FileSystem::Handle m_handle = platform::FileSystem::NoHandle;
    bool m_bFailed = false;
};

class JpegRenderer final : public Renderer {
public:
    void BeginJpeg(uint32_t nWidth, uint32_t nHeight, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, float, uint32_t,
                   uint32_t) override;
    uint32_t EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut) override;

private:
    uint32_t m_nWidth = 0;
    uint32_t m_nHeight = 0;
};

// The driver core as the module sees it during one job.
class JobHost final : public Host {
public:
    JobHost(Job& job, Spool& spool);

    // Makes the job's calls. Gives the name of the job call that reported failure, or null.
    const char* Play(CApiPDL& pdl);

    uint32_t WriteJobData(const void* pData, uint32_t dwSize) override;
    CApiSettings* GetSettings() override { return &m_job.settings; }
    CApiRender* GetRender() override { return &m_renderer; }
    CApiGlyphOutline* GetGlyphOutline(uint32_t dwFontId, char16_t code) override;

private:
    const char* PlayPage(CApiPDL& pdl, const Page& content);

    Job& m_job;
    Spool& m_spool;
    JpegRenderer m_renderer;
};

} // namespace printhost
