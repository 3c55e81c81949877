#include "pdl/CDodEzo.h"

#include "host/Boundary.h"
#include "host/Queries.h"
#include "printer/CPdfPrinter.h"

// The calls as the host makes them: each is traced, checked and kept from throwing here, and carried out elsewhere.

namespace dodezo {

CDodEzo::CDodEzo()
{
    m_nPdlId = PdlId::Pdf;
}

CDodEzo::~CDodEzo() = default;

void CDodEzo::AttachHost(CApiPDLHost* pHost)
{
    m_pHost = pHost;
    if (m_pPrinter)
        m_pPrinter->AttachHost(pHost);
    RefreshHostObject();
}

void CDodEzo::RefreshHostObject()
{
    if (m_pHost)
        m_pRender = CatchAll<CApiRender*>(nullptr, [this] { return m_pHost->GetRender(); });
}

template <class Step>
uint32_t CDodEzo::InDocument(Step step) noexcept
{
    if (!m_pPrinter || !m_pHost)
        return Failure;
    const auto result = CatchAll<std::optional<uint32_t>>(std::nullopt, step);
    if (!result)
        m_pPrinter.reset();
    return result.value_or(Failure);
}

template <class Step>
uint32_t CDodEzo::OnPage(const void* pRecord, Step step) noexcept
{
    if (!pRecord)
        return Success;
    return InDocument([&] { return m_pPrinter->IsPageOpen() ? step() : Failure; });
}

uint32_t CDodEzo::EmitStartDoc(uint32_t /*dwContext*/)
{
    const ScopeTrace trace("CDodEzo::EmitStartDoc()");
    if (CatchAll(false, [this] { return StartDocument(); }))
        return Success;
    m_pPrinter.reset();
    return Failure;
}

uint32_t CDodEzo::EmitStartPage(uint32_t /*dwContext*/, void* /*pPageInfo*/)
{
    const ScopeTrace trace("CDodEzo::EmitStartPage()");
    return InDocument([this] {
        StartPage();
        return Success;
    });
}

uint32_t CDodEzo::EmitEndPage(uint32_t dwContext, uint8_t /*bFlag*/)
{
    const ScopeTrace trace("CDodEzo::EmitEndPage()");
    if (dwContext == 0)
        return Success;
    return InDocument([this] {
        EndPage();
        return Success;
    });
}

uint32_t CDodEzo::EmitEndDoc(uint32_t /*dwContext*/)
{
    const ScopeTrace trace("CDodEzo::EmitEndDoc()");
    const uint32_t result = InDocument([this] { return EndDocument() ? Success : Failure; });
    m_pPrinter.reset();
    return result;
}

uint32_t CDodEzo::EmitTextOut(uint32_t dwContext, const TextRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitTextOut()");
    return OnPage(pRecord, [&] { return DrawRun(dwContext, *pRecord); });
}

uint32_t CDodEzo::EmitStretchBlt(uint32_t /*dwContext*/, const StretchRecord* pRecord, uint8_t /*bFlag*/)
{
    const ScopeTrace trace("CDodEzo::EmitStretchBlt()");
    return OnPage(pRecord, [&] { return StretchBlt(*pRecord); });
}

uint32_t CDodEzo::EmitBitBlt(uint32_t /*dwContext*/, const BlitRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitBitBlt()");
    return OnPage(pRecord, [&] { return BitBlt(*pRecord); });
}

uint32_t CDodEzo::EmitLineTo(uint32_t /*dwContext*/, const LineRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitLineTo()");
    return OnPage(pRecord, [&] { return DrawLines(*pRecord); });
}

uint32_t CDodEzo::EmitFillRect(uint32_t /*dwContext*/, const RectRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitFillRect()");
    return OnPage(pRecord, [&] { return FillRects(*pRecord); });
}

uint32_t CDodEzo::EmitFillPath(uint32_t /*dwContext*/, const FillRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitFillPath()");
    return OnPage(pRecord, [&] { return FillPath(*pRecord); });
}

uint32_t CDodEzo::EmitStrokePath(uint32_t /*dwContext*/, const StrokeRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitStrokePath()");
    return OnPage(pRecord, [&] { return StrokePath(*pRecord); });
}

uint32_t CDodEzo::EmitStrokeAndFillPath(uint32_t /*dwContext*/, const StrokeAndFillRecord* pRecord)
{
    const ScopeTrace trace("CDodEzo::EmitStrokeAndFillPath()");
    return OnPage(pRecord, [&] { return StrokeAndFillPath(*pRecord); });
}

uint32_t CDodEzo::ForwardToPlugin(uint32_t a, void* b, void* c, float f, uint32_t d, void* e)
{
    constexpr uint32_t Operation = 7;
    constexpr uint32_t Handled = 1;
    return CatchAll(Handled, [&] {
        if (CApiPlugin* pPlugin = m_pHost ? FindPlugin(*m_pHost, PluginCapability::Drawing) : nullptr)
            pPlugin->Invoke(Operation, this, m_pHost, a, b, c, f, d, e);
        return Handled;
    });
}

} // namespace dodezo
