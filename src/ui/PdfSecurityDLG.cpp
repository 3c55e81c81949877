/*
 * Lets the user choose an encryption level, an owner password and a user password, and stores them
 * only after a checked OK. OnInitDialog() copies the stored values into m_owner and m_user and
 * fills the controls from them. What the user types stays in the controls until OnCommand() reads
 * it at OK and CheckPasswords() accepts it. ApplySettings() then writes the result to the module's
 * settings and wipes both passwords, whether or not the dialog was accepted.
 */
#include "ui/PdfSecurityDLG.h"

#include "base/Bytes.h"
#include "base/Table.h"
#include "base/Trace.h"
#include "host/MdBase.h"
#include "host/Settings.h"
#include "ui/ContextHelp.h"

#include <algorithm>

namespace dodezo {
namespace {

using platform::WindowHandle;

// Applies to all four password edits and stays below the 32 chars of the buffers that the text is
// read into.
constexpr size_t LongestPassword = 16;

// The entries of the encryption list, weakest first. A device without AES has the first two, under plainer names.
constexpr SecurityLevel Levels[] = {SecurityLevel::Rc4With40Bits, SecurityLevel::Rc4With128Bits, SecurityLevel::Aes128,
                                    SecurityLevel::Aes256};
// Entry i of either name list stands for Levels[i], which is how a selected index becomes a level
// again. A change to one table has to keep that match.
constexpr TextId NamesWithAes[] = {TextId::Rc4With40Bits, TextId::Rc4With128Bits, TextId::Aes128, TextId::Aes256};
constexpr TextId NamesWithoutAes[] = {TextId::Plain40Bits, TextId::Plain128Bits};

std::span<const TextId> OfferedLevelNames(CApiSettings& settings)
{
    const auto* pModel = static_cast<const MdBase*>(settings.GetModelItem(ModelItem::Base, 0));
    if (pModel && pModel->wPdfLevel != 0)
        return NamesWithAes;
    return NamesWithoutAes;
}

// A level that is not in the table gives 0, the weakest entry, so the result is always a valid
// index into Levels.
size_t IndexOf(SecurityLevel level)
{
    const auto* pFound = std::find(std::begin(Levels), std::end(Levels), level);
    return pFound == std::end(Levels) ? 0 : pFound - Levels;
}

} // namespace

// The stored text fills the confirmation too, so a user who changes nothing passes the comparison
// in CheckPasswords().
void PdfSecurityDLG::Password::Load(bool bStoredRequired, std::string_view stored)
{
    bRequired = bStoredRequired;
    szText.Assign(stored);
    szConfirm = szText;
}

// Clears the two texts but leaves bRequired alone, which ReadPassword() relies on.
void PdfSecurityDLG::Password::Wipe()
{
    // The qualifier is needed, because a plain Wipe would find the member here and not the
    // namespace's function.
    dodezo::Wipe(&szText, sizeof szText);
    dodezo::Wipe(&szConfirm, sizeof szConfirm);
}

TemplateId PdfSecurityDLG::SelectTemplate()
{
    return IsRightToLeftLanguage() ? TemplateId::SecurityRightToLeft : TemplateId::Security;
}

intptr_t PdfSecurityDLG::OnInitDialog(WindowHandle, uintptr_t, intptr_t)
{
    DebugTrace("WtDodEZO, PDFDLG OnInitDialog() Begin\n");
    LoadLanguage();
    // The settings have to be loaded before DisableOwnerPassword(), or the load would undo it.
    // Both come before ShowPassword(), which copies the members to the controls.
    LoadSettings();

    // An owner password forbids printing.
    if (m_bPdfSaveToFile && m_pModulePrivate->dwSaveOptions.mode == SaveMode::SaveAndPrint)
        DisableOwnerPassword();
    FitItemToText(Control::PasswordsHeading, 8);
    ShowPassword(m_owner);
    ShowPassword(m_user);

    // A stored Aes256 has index 3. With the two plain names the cap below is 1, so Rc4With128Bits
    // is selected, and OK then stores that level.
    const std::span<const TextId> levelNames = OfferedLevelNames(*m_pSettings);
    if (!FillEncryptionList(levelNames))
        return 0;
    // A level that the device does not take becomes the strongest one that it does.
    m_dialog.Select(Control::Encryption, std::min(IndexOf(m_pModulePrivate->wSecurityLevel), levelNames.size() - 1));

    SetPasswordFonts();
    m_dialog.Focus(Control::Ok);
    AdjustLayout();
    m_dialog.Show();
    return 1;
}

void PdfSecurityDLG::LoadLanguage()
{
    static constexpr Caption Captions[] = {
        {Control::RequireUserPassword, TextId::RequireUserPassword},
        {Control::RequireOwnerPassword, TextId::RequireOwnerPassword},
        {Control::UserPasswordLabel, TextId::UserPassword},
        {Control::OwnerPasswordLabel, TextId::OwnerPassword},
        {Control::UserConfirmLabel, TextId::ConfirmPassword},
        {Control::OwnerConfirmLabel, TextId::ConfirmPassword},
        {Control::EncryptionLabel, TextId::Encryption},
        {Control::PermissionsHeading, TextId::Permissions},
        {Control::SaveSettings, TextId::Passwords},
        {Control::PasswordsHeading, TextId::Passwords},
        {Control::Ok, TextId::Ok},
        {Control::Cancel, TextId::Cancel},
    };
    DebugTrace("WtDodEzo, PdFDLG LoadLanguage()\n");
    LocalizeDialog(Captions, TextId::SecurityTitle, WesternFont::Replace);
    m_dialog.SetTitle(LoadText(TextId::SecurityTitle)); // wide, on the ANSI path too
    for (const platform::ControlId id : PasswordEdits)
        m_dialog.LimitText(id, LongestPassword);
}

void PdfSecurityDLG::LoadSettings()
{
    const ModulePrivateData& settings = *m_pModulePrivate;
    m_owner.Load(settings.wSecurityOptions.bOwnerPassword, settings.szOwnerPassword.View());
    m_user.Load(settings.wSecurityOptions.bUserPassword, settings.szUserPassword.View());
}

// With bRequired off, StoreSettings() saves no owner password and grants all permissions. The
// check box is disabled as well, so the user cannot turn the password on again.
void PdfSecurityDLG::DisableOwnerPassword()
{
    m_owner.bRequired = false;
    m_owner.Wipe();
    EnableDlgItems({Control::RequireOwnerPassword, Control::OwnerPasswordLabel, Control::OwnerPassword,
                    Control::OwnerConfirmLabel, Control::OwnerConfirm},
                   false);
}

bool PdfSecurityDLG::FillEncryptionList(std::span<const TextId> names)
{
    m_dialog.UseFont(Control::Encryption, m_hSmallFont.get());
    return std::all_of(names.begin(), names.end(), [this](TextId name) {
        return m_dialog.AddEntry(Control::Encryption, LoadText(name)).has_value();
    });
}

intptr_t PdfSecurityDLG::OnCommand(WindowHandle, uintptr_t wParam, intptr_t)
{
    DebugTrace("WtDodEZO, PDFSecurityDLG OnCommand() Begin\n");
    // Only the control's id is looked at, not the notification. Changes in the password edits fall
    // to the default and are not read before OK.
    switch (platform::Command::Unpack(wParam).id) {
    case Control::RequireOwnerPassword:
        TogglePassword(m_owner);
        break;
    case Control::RequireUserPassword:
        TogglePassword(m_user);
        break;
    case Control::Ok:
        ReadPassword(m_owner);
        ReadPassword(m_user);
        if (CheckPasswords())
            End(Result::Ok);
        break;
    case Control::Cancel:
        End(Result::Cancel);
        break;
    default:
        break;
    }
    return 1;
}

void PdfSecurityDLG::ShowPassword(const Password& password)
{
    m_dialog.SetCheck(password.checkBox, password.bRequired);
    EnableDlgItems({password.edit, password.confirmEdit}, password.bRequired);
    m_dialog.SetText(password.edit, password.bRequired ? password.szText.units : "");
    m_dialog.SetText(password.confirmEdit, password.bRequired ? password.szConfirm.units : "");
}

void PdfSecurityDLG::ReadPassword(Password& password)
{
    // Wiped first, so that nothing of a longer earlier password stays behind the new text.
    password.Wipe();
    m_dialog.ReadText(password.edit, password.szText.units);
    m_dialog.ReadText(password.confirmEdit, password.szConfirm.units);
}

void PdfSecurityDLG::TogglePassword(Password& password)
{
    // ShowPassword() sets the box from the flag, so the two agree. A password that is turned off
    // loses its text, and turning it on again starts with empty edits.
    password.bRequired = !password.bRequired;
    if (!password.bRequired)
        password.Wipe();
    ShowPassword(password);
}

// Shows the first thing that is wrong.
bool PdfSecurityDLG::CheckPasswords()
{
    // Both pairs are compared before anything else. An "abc" confirmed by "abd" wipes that pair,
    // blanks its edits and moves the focus there, while the other password keeps what was typed. A
    // password that is not required passes, since both its edits are blank.
    for (Password* pPassword : {&m_owner, &m_user}) {
        if (pPassword->szText.View() != pPassword->szConfirm.View()) {
            ShowMessage(TextId::PasswordsDiffer, pPassword->title);
            pPassword->Wipe();
            ShowPassword(*pPassword);
            m_dialog.Focus(pPassword->edit);
            return false;
        }
    }
    for (const Password* pPassword : {&m_owner, &m_user}) {
        // After the first loop the text and its confirmation are equal, so testing one of them is
        // enough.
        if (pPassword->bRequired && pPassword->szText.IsEmpty()) {
            ShowMessage(TextId::PasswordEmpty, TextId::Passwords);
            m_dialog.Focus(pPassword->edit);
            return false;
        }
    }
    // Two passwords that are switched off are both empty and would count as equal, hence the tests
    // of bRequired.
    if (m_owner.bRequired && m_user.bRequired && m_owner.szText.View() == m_user.szText.View()) {
        ShowMessage(TextId::PasswordsEqual, TextId::Passwords);
        return false;
    }
    return true;
}

// The store reads the buffers, so the wipe has to follow it. A cancelled dialog skips the store
// but is wiped too.
intptr_t PdfSecurityDLG::ApplySettings(WindowHandle, uintptr_t, intptr_t)
{
    if (IsAccepted())
        StoreSettings();
    m_owner.Wipe();
    m_user.Wipe();
    return 0;
}

void PdfSecurityDLG::StoreSettings()
{
    ModulePrivateData& settings = *m_pModulePrivate;
    settings.wSecurityOptions.bUserPassword = m_user.bRequired;
    settings.wSecurityOptions.bOwnerPassword = m_owner.bRequired;
    // The user password has no say in the permissions.
    settings.lPermissions = m_owner.bRequired ? NoPermissions : AllPermissions;
    settings.szOwnerPassword.Assign(m_owner.szText.View());
    settings.szUserPassword.Assign(m_user.szText.View());

    // A list that could not be filled has no selection, and the stored level stays.
    if (const std::optional<size_t> selection = m_dialog.Selection(Control::Encryption))
        settings.wSecurityLevel = At(Levels, *selection).value_or(settings.wSecurityLevel);
}

bool PdfSecurityDLG::ShowWinHelp(WindowHandle hWindow, platform::HelpRequest request)
{
    constexpr int32_t NoHelp = -1;
    static constexpr platform::HelpTopic Topics[] = {
        {Control::EncryptionLabel, 884},
        {Control::Encryption, 884},
        {Control::PasswordsHeading, 100},
        {Control::RequireOwnerPassword, 885},
        {Control::OwnerPasswordLabel, 885},
        {Control::OwnerPassword, 885},
        {Control::OwnerConfirmLabel, 885},
        {Control::OwnerConfirm, 885},
        {Control::RequireUserPassword, 886},
        {Control::UserPasswordLabel, 886},
        {Control::UserPassword, 886},
        {Control::UserConfirmLabel, 886},
        {Control::UserConfirm, 886},
        {Control::PasswordsHeading, 2627},
        {Control::SecurityUpperLine, NoHelp},
        {Control::SecurityLowerLine, NoHelp},
        {Control::Ok, 124},
        {Control::Cancel, 125},
    };
    // The help key in the ANSI environment is turned down before the topic table is used.
    if (request == platform::HelpRequest::Key && m_pSettings->GetEnvironmentCode() == AnsiEnvironment)
        return false;
    return ContextHelp(*m_pSettings).ShowWinHelp(hWindow, request, Topics);
}

} // namespace dodezo
