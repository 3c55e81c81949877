#pragma once

#include "ui/CApiPDLDlg.h"

namespace dodezo {

// Whether a saved document is printed too, and where it goes when it is saved without asking.
class PdfSaveToFileDLG final : public CApiPDLDlg {
public:
    // The state of the options dialog's security box, which is not stored yet.
    explicit PdfSaveToFileDLG(bool bPdfSecurity) : m_bPdfSecurity(bPdfSecurity) {}

    intptr_t OnCommand(platform::WindowHandle, uintptr_t wParam, intptr_t) override;
    intptr_t OnInitDialog(platform::WindowHandle, uintptr_t, intptr_t) override;
    intptr_t ApplySettings(platform::WindowHandle, uintptr_t, intptr_t) override;

private:
    TemplateId SelectTemplate() override;
    bool ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request) override;
    void OnContextMenu(platform::WindowHandle /*hClicked*/) override { ShowHtmlHelp(); }

    void LoadLanguage();
    void LoadSettings();
    void ShowSaveMode();
    void FillFileNameCombo();
    void SelectFileNameChoice();
    [[nodiscard]] std::optional<FileNameChoice> ChoiceOfEntry(size_t nIndex) const;
    void EnableFolderControls();

    void ShowFolder();
    void ReadFolder();
    void BrowseForFolder();
    void OnFolderEdit(platform::Command::Notification notification);
    void GuardFolderLength();
    void OnOk();

    bool m_bPdfSecurity;
    SaveMode m_bySaveMode = SaveMode::SaveOnly;
    bool m_bAutoSave = false;
    FileNameChoice m_byFileNameChoice = FileNameChoice::Replace;
    std::u16string m_wszFolder;
    bool m_bIgnoreFolderChange = false; // the edit's next change is the dialog's own doing
};

} // namespace dodezo
