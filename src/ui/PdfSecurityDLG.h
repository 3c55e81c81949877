/*
 * Declares a dialog built around two Password records, one for the owner and one for the user,
 * which hold each password's state and the ids of the controls that show it. OnInitDialog() fills
 * them from the settings, OnCommand() changes them, and ApplySettings() stores and wipes them.
 */
#pragma once

#include "ui/CApiPDLDlg.h"

namespace dodezo {

// The encryption level and the two passwords.
class PdfSecurityDLG final : public CApiPDLDlg {
public:
    // The state of the options dialog's save-to-file box, which is not stored yet.
    explicit PdfSecurityDLG(bool bPdfSaveToFile) : m_bPdfSaveToFile(bPdfSaveToFile) {}

    intptr_t OnCommand(platform::WindowHandle, uintptr_t wParam, intptr_t) override;
    intptr_t OnInitDialog(platform::WindowHandle, uintptr_t, intptr_t) override;
    intptr_t ApplySettings(platform::WindowHandle, uintptr_t, intptr_t) override;

private:
    // One password with its controls. Its buffers are fixed, so that no copy is left behind on the heap.
    struct Password {
        // These four have no defaults and are set by position in m_owner and m_user, so their
        // order counts.
        platform::ControlId checkBox;
        platform::ControlId edit;
        platform::ControlId confirmEdit;
        TextId title;

        bool bRequired = false;
        FixedText<char, 32> szText{};
        FixedText<char, 32> szConfirm{};

        void Load(bool bStoredRequired, std::string_view stored);
        void Wipe();
    };

    // The length limit and the font are both applied by walking this list, so a new password edit
    // belongs here too.
    static constexpr platform::ControlId PasswordEdits[] = {Control::OwnerPassword, Control::OwnerConfirm,
                                                            Control::UserPassword, Control::UserConfirm};

    TemplateId SelectTemplate() override;
    [[nodiscard]] bool UsesAnsiWindow() const override { return m_bAnsiHost; }
    bool ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request) override;

    void LoadLanguage();
    void LoadSettings();
    void DisableOwnerPassword();
    bool FillEncryptionList(std::span<const TextId> names);

    void ShowPassword(const Password& password);
    void ReadPassword(Password& password);
    void TogglePassword(Password& password);
    bool CheckPasswords();
    void StoreSettings();

    // Layout
    void SetPasswordFonts();
    platform::FontHandle GetPasswordFont();
    void FitItemToText(platform::ControlId id, int32_t nExtra);
    void SetItemWidth(platform::ControlId id, int32_t nWidth);
    void AdjustLayout();
    void WidenDialog(int32_t dx);

    // Together with a stored mode of SaveAndPrint this switches the owner password off.
    bool m_bPdfSaveToFile;
    Password m_owner = {Control::RequireOwnerPassword, Control::OwnerPassword, Control::OwnerConfirm,
                        TextId::OwnerPasswordTitle};
    Password m_user = {Control::RequireUserPassword, Control::UserPassword, Control::UserConfirm,
                       TextId::UserPasswordTitle};
    // Made on first use by GetPasswordFont() and kept here because the edits go on using its
    // handle.
    platform::ScreenFont m_hPasswordFont;
};

} // namespace dodezo
