#pragma once

#include "host/Language.h"
#include "host/ModuleInterfaces.h"
#include "host/ModulePrivateData.h"
#include "platform/Dialog.h"
#include "platform/Shell.h"
#include "resources/CResourceHandler.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

namespace dodezo {

// What the three settings dialogs do alike: running, language and font, texts, messages and help. A dialog edits the
// host's settings in place, and borrows them and the host for the length of DoModal.
//
// An exception in OnInitDialog, OnCommand or ApplySettings is caught by DialogProc. It closes the dialog, nothing more
// is stored, and DoModal reports a failure.
class CApiPDLDlg : public CApiDialog, private platform::DialogHandler {
public:
    virtual ~CApiPDLDlg() = default;

    void* Release(uint32_t dwFlags) final { return DeletingDestructor(this, dwFlags); }
    intptr_t DoModal(platform::WindowHandle hParent, platform::ModuleHandle hModule, uint64_t qwContext,
                     CApiDlgHost* pHost) noexcept final;

protected:
    enum class Result : intptr_t {
        Failed = platform::DialogManager::Failed,
        Cancel = 0,
        Ok = 1,
    };

    struct Caption {
        platform::ControlId control;
        TextId text;
    };

    // On the ANSI path, a dialog may leave the template's font to the languages that it can show.
    enum class WesternFont {
        Replace,
        Keep,
    };

    CApiPDLDlg();

    virtual TemplateId SelectTemplate() = 0;
    [[nodiscard]] virtual bool UsesAnsiWindow() const { return false; }

    // True when help was shown.
    virtual bool ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request) = 0;
    virtual void OnContextMenu(platform::WindowHandle hClicked);
    bool ShowHtmlHelp();

    // Running
    void End(Result result);
    [[nodiscard]] bool IsAccepted() const { return m_nResult == Result::Ok; }
    void RunSubDialog(CApiDialog&& dialog);
    void EnableDlgItems(std::initializer_list<platform::ControlId> ids, bool bEnable);

    // Language and font. The settings' language is their fixed language, else the host's; templates, layout and
    // pop-up help follow it. m_nUILanguage starts as the same, and is the host's once UseSegoeUI has asked for that;
    // the fonts and HTML Help follow m_nUILanguage.
    [[nodiscard]] Language SettingsLanguage() const;
    [[nodiscard]] Language PrimaryUILanguage() const { return PrimaryLanguage(m_nUILanguage); }
    [[nodiscard]] bool IsRightToLeftLanguage() const { return IsWrittenRightToLeft(SettingsLanguage()); }
    bool UseSegoeUI();
    [[nodiscard]] platform::ScreenFont MakeFont(const platform::Typeface& face, int32_t nPointSize) const;

    // Texts. The first gives the controls their font and their captions from the module's resources, the second from
    // the host's.
    void LocalizeDialog(std::span<const Caption> captions, TextId title, WesternFont westernFont);
    void SetItemFontsAndTexts(std::span<const Caption> captions, TextId title);
    std::u16string LoadText(TextId id, size_t nMostUnits = LongestCaption);
    void SetItemText(platform::ControlId id, const std::u16string& text);
    std::optional<size_t> AddListEntry(platform::ControlId id, const std::u16string& text);
    void ShowMessage(TextId text, TextId title);

    platform::Dialog m_dialog;
    CApiSettings* m_pSettings = nullptr;
    ModulePrivateData* m_pModulePrivate = nullptr;
    uint32_t m_nCodePage;
    bool m_bAnsiHost = false;
    bool m_bVistaOrLater;
    platform::ScreenFont m_hSmallFont; // created with the first caption

private:
    static constexpr size_t LongestCaption = 399;
    using TextSource = std::function<std::u16string(TextId)>;

    bool Init(platform::ModuleHandle hModule, uint64_t qwContext, CApiDlgHost* pHost);
    bool DialogProc(platform::WindowHandle hDialog, const platform::DialogMessage& message) noexcept final;
    bool Dispatch(platform::WindowHandle hDialog, const platform::DialogMessage& message);

    void SelectDialogFont();
    void CreateSmallFont(std::string_view traceFormat);
    void Localize(std::span<const Caption> captions, TextId title, WesternFont westernFont, const TextSource& source);
    [[nodiscard]] std::u16string TextModulePath() const;
    CResourceHandler& ResourceHandler();

    CApiDlgHost* m_pDlgHost = nullptr;
    uint64_t m_qwContext = 0;
    platform::ModuleHandle m_hInstance = nullptr;
    Result m_nResult = Result::Cancel;
    uint32_t m_nUILanguage = static_cast<uint32_t>(Language::English);
    platform::Typeface m_face;
    int32_t m_nPointSize = 0;
    std::optional<CResourceHandler> m_pResourceHandler;
};

} // namespace dodezo
