#include "pdl/CDodEzo.h"

#include "host/Boundary.h"
#include "printer/CPdfPrinter.h"

#include <utility>

namespace dodezo {

// Nothing of an earlier job survives this, not even one that was never ended.
bool CDodEzo::StartDocument()
{
    m_pPrinter.reset();
    m_setup.reset();
    m_rop.ResetRopState();
    m_bPagePending = false;
    ResetJobState();
    if (!m_pHost)
        return false;

    m_pRender = m_pHost->GetRender();
    m_pPrinter = std::make_unique<CPdfPrinter>(m_pHost);
    m_pPrinter->GetPrtSetupOptions();
    return m_pPrinter->EmitStartDocument();
}

void CDodEzo::StartPage()
{
    if (std::exchange(m_bPagePending, false))
        return;

    FinishPage();
    m_pPrinter->EmitStartPage();
    m_pPrinter->SetPageCTM();
    if (!m_setup)
        InitPageSetup();
}

void CDodEzo::EndPage()
{
    const PageState* pPage = m_pHost->GetPageState();
    m_bPagePending = m_pPrinter->IsPageOpen() && pPage && !pPage->state.bComplete;
    if (!m_bPagePending)
        FinishPage();
}

void CDodEzo::FinishPage()
{
    if (!m_pPrinter->IsPageOpen())
        return;
    m_pPrinter->EndPageContent();
    m_pPrinter->EmitEndPage();
    m_rop.ResetRopState();
}

bool CDodEzo::EndDocument()
{
    FinishPage();
    if (!m_pPrinter->EmitEndDocument())
        return false;
    m_pPrinter->ClearFontsInPrinter(false);

    // Whatever becomes of the printed copies, the saved one is still worth having.
    const bool bPrinted = !m_pPrinter->IsPrintJob() || CatchAll(false, [this] { return PrintDocument(); });
    const bool bSaved = !m_pPrinter->IsSaveJob() || SaveDocument();
    return bPrinted && bSaved;
}

bool CDodEzo::PrintDocument()
{
    const uint32_t nRepetitions = m_setup ? m_setup->dwRepeatCount : 0;
    for (uint32_t i = 0; i < nRepetitions; ++i) {
        // Without its whole header, a document would be printed without its owner's login or hold.
        SendJobHeader();
        if (HasWriteFailed())
            return false;

        const bool bCopied = m_pPrinter->DumpToSpooler();
        SendJobFooter();
        if (!bCopied || HasWriteFailed())
            return false;
    }
    return true;
}

bool CDodEzo::SaveDocument()
{
    return m_pPrinter->IsSaveToFile() ? m_pPrinter->DumpToLocal() : m_pPrinter->DumpToSpooler();
}

} // namespace dodezo
