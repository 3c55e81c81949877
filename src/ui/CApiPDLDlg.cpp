#include "ui/CApiPDLDlg.h"

#include "base/Text.h"
#include "host/Boundary.h"
#include "host/Queries.h"
#include "resources/DialogFont.h"
#include "ui/ContextHelp.h"

namespace dodezo {

using platform::DialogMessage;
using platform::WindowHandle;

CApiPDLDlg::CApiPDLDlg() : m_nCodePage(ConversionCodePage()), m_bVistaOrLater(IsVistaOrLater()) {}

intptr_t CApiPDLDlg::DoModal(WindowHandle hParent, platform::ModuleHandle hModule, uint64_t qwContext,
                             CApiDlgHost* pHost) noexcept
{
    constexpr intptr_t Failed = platform::DialogManager::Failed;
    const intptr_t result = CatchAll(Failed, [&] {
        if (!Init(hModule, qwContext, pHost))
            return Failed;
        const platform::DialogTemplate source = {hModule, static_cast<uint16_t>(SelectTemplate()), UsesAnsiWindow()};
        return platform::DialogManager::Get().RunModal(source, hParent, *this);
    });

    // The next run may be in another language.
    m_hSmallFont.reset();
    m_pResourceHandler.reset();
    return m_nResult == Result::Failed ? Failed : result;
}

bool CApiPDLDlg::Init(platform::ModuleHandle hModule, uint64_t qwContext, CApiDlgHost* pHost)
{
    m_nResult = Result::Cancel;
    m_pDlgHost = pHost;
    m_qwContext = qwContext;
    m_hInstance = hModule;
    m_pSettings = pHost ? pHost->GetSettings() : nullptr;
    m_pModulePrivate = m_pSettings ? m_pSettings->GetModulePrivateData() : nullptr;
    if (!m_pModulePrivate)
        return false;

    CApiDlgEnvironment* pEnvironment = pHost->GetEnvironment();
    m_bAnsiHost = pEnvironment && pEnvironment->GetEnvironmentCode() == AnsiEnvironment;
    m_nUILanguage = UILanguage(*m_pSettings);
    SelectDialogFont();
    return true;
}

bool CApiPDLDlg::DialogProc(WindowHandle hDialog, const DialogMessage& message) noexcept
{
    m_dialog = platform::Dialog(hDialog);
    const auto handled = CatchAll(std::optional<bool>(), [&] { return std::optional(Dispatch(hDialog, message)); });
    if (!handled)
        End(Result::Failed);
    return handled.value_or(false);
}

bool CApiPDLDlg::Dispatch(WindowHandle hDialog, const DialogMessage& message)
{
    switch (message.kind) {
    case DialogMessage::Kind::InitDialog:
        OnInitDialog(hDialog, message.wParam, message.lParam);
        break;
    case DialogMessage::Kind::Command:
        if (m_nResult != Result::Failed)
            OnCommand(hDialog, message.wParam, message.lParam);
        break;
    case DialogMessage::Kind::Destroy:
        ApplySettings(hDialog, message.wParam, message.lParam);
        break;
    case DialogMessage::Kind::Help:
        ShowHtmlHelp();
        return true;
    case DialogMessage::Kind::ContextMenu:
        OnContextMenu(message.hClicked);
        return true;
    }
    return false;
}

// A failure stands, even if the command in which it happened goes on to accept the dialog.
void CApiPDLDlg::End(Result result)
{
    if (m_nResult != Result::Failed)
        m_nResult = result;
    m_dialog.End(static_cast<intptr_t>(m_nResult));
}

void CApiPDLDlg::RunSubDialog(CApiDialog&& dialog)
{
    dialog.DoModal(m_dialog.Handle(), m_hInstance, m_qwContext, m_pDlgHost);
}

void CApiPDLDlg::EnableDlgItems(std::initializer_list<platform::ControlId> ids, bool bEnable)
{
    for (const platform::ControlId id : ids)
        m_dialog.EnableDlgItem(id, bEnable);
}

void CApiPDLDlg::OnContextMenu(WindowHandle hClicked)
{
    ShowWinHelp(hClicked, platform::HelpRequest::ContextMenu);
}

bool CApiPDLDlg::ShowHtmlHelp()
{
    return ContextHelp(*m_pSettings).ShowHtmlHelp(PrimaryUILanguage(), u"12518.html");
}

} // namespace dodezo
