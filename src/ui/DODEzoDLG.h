#pragma once

#include "ui/CApiPDLDlg.h"

namespace dodezo {

// The PDF options dialog, which the host gets as "PDLDLG". It opens the other two.
class DODEzoDLG final : public CApiPDLDlg {
public:
    intptr_t OnCommand(platform::WindowHandle, uintptr_t wParam, intptr_t) override;
    intptr_t OnInitDialog(platform::WindowHandle, uintptr_t, intptr_t) override;
    intptr_t ApplySettings(platform::WindowHandle, uintptr_t, intptr_t) override;

private:
    TemplateId SelectTemplate() override;
    bool ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request) override;

    void LoadLanguage();
    void LoadSettings();
    void AdjustLayout();
    void EnableSettingsButtons();
    void RunCommand(platform::ControlId id);
    void ReconcileSavingWithSecurity();

    bool m_bSettingsLoaded = false;
    bool m_bEmbedFonts = true;
    bool m_bSecurity = false;
    bool m_bCompress = true;
    bool m_bSaveToFile = false;
    bool m_bSaveAsColor = false;
};

} // namespace dodezo
