#include "ui/DODEzoDLG.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "host/Settings.h"
#include "ui/ContextHelp.h"
#include "ui/PdfSaveToFileDLG.h"
#include "ui/PdfSecurityDLG.h"

namespace dodezo {

using platform::WindowHandle;

TemplateId DODEzoDLG::SelectTemplate()
{
    if (IsRightToLeftLanguage())
        return TemplateId::OptionsRightToLeft;
    return m_bVistaOrLater && UseSegoeUI() ? TemplateId::OptionsInSegoeUI : TemplateId::Options;
}

intptr_t DODEzoDLG::OnInitDialog(WindowHandle, uintptr_t, intptr_t)
{
    DebugTrace("WtDodEZO, PDFDLG OnInitDialog() Begin\n");
    m_bSettingsLoaded = false;
    if (!m_pSettings->GetModelData())
        return 0;

    LoadLanguage();
    LoadSettings();
    m_dialog.SetCheck(Control::EmbedFonts, m_bEmbedFonts);
    m_dialog.SetCheck(Control::Security, m_bSecurity);
    m_dialog.SetCheck(Control::Compress, m_bCompress);
    m_dialog.SetCheck(Control::SaveToFile, m_bSaveToFile);
    m_dialog.ShowDlgItem(Control::SaveSettings);
    EnableSettingsButtons();
    AdjustLayout();
    m_dialog.Show();
    return 1;
}

void DODEzoDLG::LoadLanguage()
{
    static constexpr Caption Captions[] = {
        {Control::EmbedFonts, TextId::EmbedFonts},
        {Control::Security, TextId::Security},
        {Control::Compress, TextId::Compress},
        {Control::SaveToFile, TextId::SaveToFile},
        {Control::SecuritySettings, TextId::SecuritySettings},
        {Control::SaveSettings, TextId::SaveSettings},
        {Control::Ok, TextId::Ok},
        {Control::Cancel, TextId::Cancel},
    };
    DebugTrace("WtDodEzo, PdFDLG LoadLanguage()\n");
    LocalizeDialog(Captions, TextId::OptionsTitle, WesternFont::Keep);
}

void DODEzoDLG::LoadSettings()
{
    const ModulePrivateData& settings = *m_pModulePrivate;
    m_bEmbedFonts = settings.wPdfFlags.bEmbedFonts;
    m_bSecurity = settings.wPdfFlags.bSecurity;
    m_bCompress = settings.wPdfFlags.bCompress;
    m_bSaveToFile = settings.wPdfOutput.bSaveToFile;
    m_bSaveAsColor = settings.dwSaveOptions.bSaveGray;
    m_bSettingsLoaded = true;
}

void DODEzoDLG::AdjustLayout()
{
    struct Widening {
        int32_t nBeforeVista;
        int32_t nSinceVista;
    };
    static constexpr Row<Language, Widening> Widenings[] = {
        {Language::German, {30, 30}},
        {Language::French, {30, 45}},
        {Language::Japanese, {20, 20}},
        {Language::Dutch, {10, 25}},
    };
    if (const std::optional<Widening> widening = LookUp(Widenings, SettingsLanguage()))
        m_dialog.ResizeDlgItem(Control::SaveToFile, m_bVistaOrLater ? widening->nSinceVista : widening->nBeforeVista,
                               0);
}

void DODEzoDLG::EnableSettingsButtons()
{
    m_dialog.EnableDlgItem(Control::SecuritySettings, m_bSecurity);
    m_dialog.EnableDlgItem(Control::SaveSettings, m_bSaveToFile);
}

intptr_t DODEzoDLG::OnCommand(WindowHandle, uintptr_t wParam, intptr_t)
{
    DebugTrace("WtDodEZO, PDFDLG OnCommand() Begin\n");
    RunCommand(platform::Command::Unpack(wParam).id);
    if (m_bSettingsLoaded)
        ReconcileSavingWithSecurity();
    return 1;
}

void DODEzoDLG::RunCommand(platform::ControlId id)
{
    switch (id) {
    case Control::Ok:
        End(Result::Ok);
        break;
    case Control::Cancel:
        End(Result::Cancel);
        break;
    case Control::EmbedFonts:
        m_bEmbedFonts = !m_bEmbedFonts;
        break;
    case Control::Compress:
        m_bCompress = !m_bCompress;
        break;
    case Control::Security:
        m_bSecurity = !m_bSecurity;
        EnableSettingsButtons();
        break;
    case Control::SaveToFile:
        m_bSaveToFile = !m_bSaveToFile;
        EnableSettingsButtons();
        break;
    case Control::SaveAsColor:
        if (m_bSaveToFile)
            m_bSaveAsColor = !m_bSaveAsColor;
        break;
    case Control::SecuritySettings:
        RunSubDialog(PdfSecurityDLG(m_bSaveToFile));
        break;
    case Control::SaveSettings:
        if (m_dialog.IsVisible(Control::SaveSettings))
            RunSubDialog(PdfSaveToFileDLG(m_bSecurity));
        break;
    default:
        break;
    }
}

// An owner password forbids printing, so a document cannot have one and be printed as well as saved. Like the changes
// of the two other dialogs, this one stands even if this dialog is cancelled.
void DODEzoDLG::ReconcileSavingWithSecurity()
{
    ModulePrivateData& settings = *m_pModulePrivate;
    if (m_bSaveToFile && settings.dwSaveOptions.mode == SaveMode::SaveAndPrint) {
        settings.wSecurityOptions.bOwnerPassword = false;
        settings.lPermissions = AllPermissions;
        settings.szOwnerPassword.Assign("");
    } else if (m_bSecurity && settings.wSecurityOptions.bOwnerPassword) {
        settings.dwSaveOptions.mode = SaveMode::SaveOnly;
    }
}

intptr_t DODEzoDLG::ApplySettings(WindowHandle, uintptr_t, intptr_t)
{
    constexpr uint16_t FlateCompression = 2;
    if (!IsAccepted() || !m_bSettingsLoaded)
        return 0;

    ModulePrivateData& settings = *m_pModulePrivate;
    settings.wPdfFlags.bEmbedFonts = m_bEmbedFonts;
    settings.wPdfFlags.bSecurity = m_bSecurity;
    settings.wPdfFlags.bCompress = m_bCompress;
    settings.wPdfOutput.bSaveToFile = m_bSaveToFile;
    settings.dwSaveOptions.bSaveGray = m_bSaveAsColor;
    if (m_bCompress)
        settings.wPdfCompression = FlateCompression;
    return 0;
}

bool DODEzoDLG::ShowWinHelp(WindowHandle hWindow, platform::HelpRequest request)
{
    static constexpr platform::HelpTopic Topics[] = {
        {Control::EmbedFonts, 878}, {Control::Security, 880},         {Control::Compress, 879},
        {Control::SaveToFile, 881}, {Control::SecuritySettings, 882}, {Control::SaveSettings, 883},
        {Control::Ok, 124},         {Control::Cancel, 125},
    };
    return ContextHelp(*m_pSettings).ShowWinHelp(hWindow, request, Topics);
}

} // namespace dodezo
