/*
 * Plays a job into the module: attaches the host, starts the document, plays the pages with their
 * repeats and ends the document. Meanwhile the module calls back for settings, renderer and glyph
 * outlines, and hands over output that goes to the Spool. The Spool keeps its own failure flag, so
 * the outcome of a job is both what Play returns and what HasFailed says after Close.
 */
#include "printhost/JobHost.h"

#include "printhost/Jpeg.h"
#include "printhost/Process.h"

#include <utility>

namespace printhost {
namespace {

using platform::FileSystem;

constexpr uint32_t Context = 1; // anything but 0, which would keep a page from ending

// A drawing call that the module declines does not end the job.
struct Drawer {
    CApiPDL& pdl;

    void operator()(const TextRecord& record) const { pdl.EmitTextOut(Context, &record); }
    void operator()(const LineRecord& record) const { pdl.EmitLineTo(Context, &record); }
    void operator()(const RectRecord& record) const { pdl.EmitFillRect(Context, &record); }
    void operator()(const FillRecord& record) const { pdl.EmitFillPath(Context, &record); }
    void operator()(const StrokeRecord& record) const { pdl.EmitStrokePath(Context, &record); }
    void operator()(const StrokeAndFillRecord& record) const { pdl.EmitStrokeAndFillPath(Context, &record); }
    void operator()(const StretchRecord& record) const { pdl.EmitStretchBlt(Context, &record, 0); }
    void operator()(const BlitRecord& record) const { pdl.EmitBitBlt(Context, &record); }
};

} // namespace

Spool::Spool(const std::string& file)
{
    // No name leaves the spool without a handle but not failed; a later Write would set the
    // failure.
    if (file.empty())
        return;
    m_handle = file == "-" ? StandardOutput() : FileSystem::Get().Open(FromUtf8(file), platform::OpenMode::Overwrite);
    m_bFailed = m_handle == FileSystem::NoHandle;
}

bool Spool::Write(ByteView data)
{
    // The order matters: after one failure nothing more is written, so no later data can follow a
    // gap. A short write counts as a failure too.
    m_bFailed = m_bFailed || m_handle == FileSystem::NoHandle || FileSystem::Get().Write(m_handle, data) != data.size();
    return !m_bFailed;
}

void Spool::Close()
{
    // The handle is given up before closing, so the destructor's call after an explicit Close does
    // nothing. A failure to close is seen only by those who ask after Close.
    const FileSystem::Handle handle = std::exchange(m_handle, FileSystem::NoHandle);
    if (handle != FileSystem::NoHandle && !FileSystem::Get().Close(handle))
        m_bFailed = true;
}

void JpegRenderer::BeginJpeg(uint32_t nWidth, uint32_t nHeight, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t, float,
                             uint32_t, uint32_t)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
}

uint32_t JpegRenderer::EncodeJpeg(const uint8_t* pPixels, uint32_t dwSize, uint8_t* pOut)
{
    // Dividing the size avoids a product that could overflow, as width times height always fits 64
    // bits but three times that may not. For 2 by 2 pixels, 12 bytes pass and 11 do not.
    if (uint64_t{m_nWidth} * m_nHeight > dwSize / 3)
        return 0;
    // The output's capacity is not passed in: pOut must have room for JpegBufferSize(dwSize)
    // bytes.
    return static_cast<uint32_t>(CompressToJpeg({pPixels, m_nWidth, m_nHeight}, {pOut, JpegBufferSize(dwSize)}));
}

JobHost::JobHost(Job& job, Spool& spool) : m_job(job), m_spool(spool)
{
    documentName = job.title;
}

const char* JobHost::Play(CApiPDL& pdl)
{
    pdl.AttachHost(this);
    // A failed start or page returns at once, without a call to EmitEndDoc.
    if (pdl.EmitStartDoc(Context) != Success)
        return "EmitStartDoc";
    for (const Page& content : m_job.pages) {
        if (const char* pszFailed = PlayPage(pdl, content))
            return pszFailed;
    }
    return pdl.EmitEndDoc(Context) == Success ? nullptr : "EmitEndDoc";
}

const char* JobHost::PlayPage(CApiPDL& pdl, const Page& content)
{
    // Must come before EmitStartPage, since the module reads these same settings through
    // GetSettings.
    m_job.settings.SelectSheet(content.sheet);
    // This page is the member inherited from Host, not the job's page, which is named content
    // here.
    page.state.nOrientation = static_cast<uint32_t>(content.sheet.orientation);

    // A page with 0 repeats is left out.
    for (uint32_t i = 0; i < content.nRepeats; ++i) {
        if (pdl.EmitStartPage(Context, nullptr) != Success)
            return "EmitStartPage";
        for (const Call& call : content.calls)
            std::visit(Drawer{pdl}, call);
        if (pdl.EmitEndPage(Context, 0) != Success)
            return "EmitEndPage";
    }
    return nullptr;
}

uint32_t JobHost::WriteJobData(const void* pData, uint32_t dwSize)
{
    // All or nothing: a partial write is reported to the module as 0 bytes taken.
    return m_spool.Write({static_cast<const uint8_t*>(pData), dwSize}) ? dwSize : 0;
}

CApiGlyphOutline* JobHost::GetGlyphOutline(uint32_t dwFontId, char16_t code)
{
    Font* pFont = m_job.resources.FontWithId(dwFontId);
    return pFont ? pFont->GlyphAsPath(code) : nullptr;
}

} // namespace printhost
