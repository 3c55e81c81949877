#include "ui/PdfSaveToFileDLG.h"

#include "base/Table.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "platform/System.h"
#include "ui/ContextHelp.h"
#include "ui/FolderPath.h"

#include <utility>

namespace dodezo {
namespace {

using platform::WindowHandle;
using Notification = platform::Command::Notification;

// In characters while it is typed, and in bytes of the language's code page afterwards.
constexpr size_t LongestFolder = 240;
constexpr size_t LongestPath = MaxPath - 1;

constexpr Row<FileNameChoice, TextId> FileNameEntries[] = {
    {FileNameChoice::Replace, TextId::ReplaceFile},
    {FileNameChoice::DateAndTime, TextId::AddDateAndTime},
};

// An entry's data is its index, with its choice above that.
constexpr int ChoiceShift = 16;

constexpr Row<FolderVerdict, TextId> Refusals[] = {
    {FolderVerdict::Missing, TextId::FolderMissing},
    {FolderVerdict::Unreachable, TextId::FolderUnreachable},
    {FolderVerdict::Invalid, TextId::FolderInvalid},
};

uint32_t CodePageOf(Language language)
{
    using enum Language;
    static constexpr Row<Language, uint32_t> CodePages[] = {
        {SimplifiedChinese, 936},
        {TraditionalChinese, 950},
        {Arabic, 1256},
        {Farsi, 1256},
        {Bulgarian, 1251},
        {Russian, 1251},
        {Catalan, 1252},
        {Danish, 1252},
        {German, 1252},
        {English, 1252},
        {Spanish, 1252},
        {Finnish, 1252},
        {French, 1252},
        {Italian, 1252},
        {Dutch, 1252},
        {Norwegian, 1252},
        {Portuguese, 1252},
        {Swedish, 1252},
        {Czech, 1250},
        {Hungarian, 1250},
        {Polish, 1250},
        {Greek, 1253},
        {Hebrew, 1255},
        {Japanese, 932},
        {Korean, 949},
        {Slovak, 852},
        {Thai, 874},
        {Turkish, 1254},
        {Lithuanian, 1257},
        {Vietnamese, 1258},
    };
    return LookUp(CodePages, language).value_or(platform::System::Get().AnsiCodePage());
}

} // namespace

TemplateId PdfSaveToFileDLG::SelectTemplate()
{
    m_nCodePage = CodePageOf(SettingsLanguage());
    return IsRightToLeftLanguage() ? TemplateId::SaveToFileRightToLeft : TemplateId::SaveToFile;
}

intptr_t PdfSaveToFileDLG::OnInitDialog(WindowHandle, uintptr_t, intptr_t)
{
    LoadLanguage();
    m_dialog.UseFont(Control::FileName, m_hSmallFont.get());
    m_dialog.UseFont(Control::Folder, m_hSmallFont.get());
    m_dialog.LimitText(Control::Folder, LongestFolder);

    LoadSettings();
    ShowSaveMode();
    FillFileNameCombo();
    SelectFileNameChoice();
    EnableFolderControls();
    ShowFolder();
    m_dialog.Focus(Control::Ok);
    m_dialog.Show();
    return 1;
}

void PdfSaveToFileDLG::LoadLanguage()
{
    static constexpr Caption Captions[] = {
        {Control::SaveToFile, TextId::Settings},
        {Control::SaveOnly, TextId::SaveOnly},
        {Control::SaveAndPrint, TextId::SaveAndPrint},
        {Control::AutoSave, TextId::AutoSave},
        {Control::FolderLabel, TextId::DefaultFolder},
        {Control::Browse, TextId::Browse},
        {Control::Ok, TextId::Ok},
        {Control::Cancel, TextId::Cancel},
    };
    LocalizeDialog(Captions, TextId::SaveTitle, WesternFont::Replace);
    m_dialog.SetTitle(LoadText(TextId::SaveTitle)); // wide, on the ANSI path too
}

void PdfSaveToFileDLG::LoadSettings()
{
    const ModulePrivateData& settings = *m_pModulePrivate;
    m_bySaveMode = settings.dwSaveOptions.mode;
    m_bAutoSave = settings.dwSaveOptions.bAutoSave;
    m_byFileNameChoice = settings.dwSaveOptions.fileName;
    m_wszFolder = settings.wszDefaultFolder.View();
}

void PdfSaveToFileDLG::ShowSaveMode()
{
    // An owner password forbids printing.
    if (m_bPdfSecurity && m_pModulePrivate->wSecurityOptions.bOwnerPassword) {
        m_bySaveMode = SaveMode::SaveOnly;
        m_dialog.DisableDlgItem(Control::SaveAndPrint);
    }
    m_dialog.SetCheck(Control::SaveOnly, m_bySaveMode == SaveMode::SaveOnly);
    m_dialog.SetCheck(Control::SaveAndPrint, m_bySaveMode == SaveMode::SaveAndPrint);
    m_dialog.SetCheck(Control::AutoSave, m_bAutoSave);
}

void PdfSaveToFileDLG::FillFileNameCombo()
{
    for (const auto& [choice, text] : FileNameEntries) {
        const std::optional<size_t> index = AddListEntry(Control::FileName, LoadText(text));
        if (!index)
            return;
        m_dialog.SetEntryData(Control::FileName, *index, static_cast<uint32_t>(choice) << ChoiceShift | *index);
    }
}

void PdfSaveToFileDLG::SelectFileNameChoice()
{
    size_t nSelected = 0;
    for (size_t i = 0; i < std::size(FileNameEntries); ++i) {
        if (ChoiceOfEntry(i) == m_byFileNameChoice)
            nSelected = i;
    }
    m_dialog.Select(Control::FileName, nSelected);
}

std::optional<FileNameChoice> PdfSaveToFileDLG::ChoiceOfEntry(size_t nIndex) const
{
    const std::optional<uint32_t> data = m_dialog.EntryData(Control::FileName, nIndex);
    return data ? std::optional(static_cast<FileNameChoice>(*data >> ChoiceShift)) : std::nullopt;
}

void PdfSaveToFileDLG::EnableFolderControls()
{
    EnableDlgItems({Control::FileName, Control::FolderLabel, Control::Folder, Control::Browse}, m_bAutoSave);
}

intptr_t PdfSaveToFileDLG::OnCommand(WindowHandle, uintptr_t wParam, intptr_t)
{
    DebugTrace("WtDodEZO, PdfSaveToFileDLG OnCommand() Begin\n");
    const auto command = platform::Command::Unpack(wParam);
    switch (command.id) {
    case Control::SaveOnly:
        m_bySaveMode = SaveMode::SaveOnly;
        break;
    case Control::SaveAndPrint:
        m_bySaveMode = SaveMode::SaveAndPrint;
        break;
    case Control::AutoSave:
        m_bAutoSave = !m_bAutoSave;
        EnableFolderControls();
        break;
    case Control::Browse:
        BrowseForFolder();
        break;
    case Control::Folder:
        OnFolderEdit(command.notification);
        break;
    case Control::Ok:
        OnOk();
        break;
    case Control::Cancel:
        End(Result::Cancel);
        break;
    default:
        break;
    }
    return 1;
}

void PdfSaveToFileDLG::ShowFolder()
{
    SetItemText(Control::Folder, m_wszFolder);
}

void PdfSaveToFileDLG::ReadFolder()
{
    if (m_bAnsiHost) {
        FixedText<char, MaxPath> text{};
        m_dialog.ReadText(Control::Folder, text.units);
        m_wszFolder = CopyString(text.View(), m_nCodePage);
    } else {
        m_wszFolder = m_dialog.Text(Control::Folder, LongestPath);
    }
    if (m_wszFolder.size() >= 2)
        m_wszFolder = WithClosingBackslash(std::move(m_wszFolder));
}

void PdfSaveToFileDLG::BrowseForFolder()
{
    platform::Shell& shell = platform::Shell::Get();
    const std::u16string caption = LoadText(TextId::SelectLocation);
    if (m_bAnsiHost) {
        if (const auto chosen = shell.BrowseForFolderAnsi(m_dialog.Handle(), CopyString(caption, m_nCodePage))) {
            m_wszFolder = CopyString(*chosen, m_nCodePage);
            ShowFolder();
        }
    } else if (const auto chosen = shell.BrowseForFolder(m_dialog.Handle(), caption)) {
        m_wszFolder = WithClosingBackslash(*chosen);
        ShowFolder();
    }
}

void PdfSaveToFileDLG::OnFolderEdit(Notification notification)
{
    if (notification == Notification::EditChanged)
        GuardFolderLength();
    else if (notification == Notification::EditLostFocus)
        m_dialog.SetText(Control::Folder, NormalizeFolder(m_dialog.Text(Control::Folder, LongestPath)));
}

void PdfSaveToFileDLG::GuardFolderLength()
{
    if (std::exchange(m_bIgnoreFolderChange, false))
        return;
    const std::u16string text = m_dialog.Text(Control::Folder, LongestPath);
    const std::u16string head(CutFolder(text, LongestFolder, m_nCodePage));
    if (head != text) {
        m_bIgnoreFolderChange = true;
        m_dialog.SetText(Control::Folder, head);
        m_dialog.SetCaret(Control::Folder, head.size());
    }
}

void PdfSaveToFileDLG::OnOk()
{
    if (m_bAutoSave) {
        ReadFolder();
        if (const std::optional<TextId> refusal = LookUp(Refusals, ValidateFolder(m_wszFolder))) {
            ShowMessage(*refusal, TextId::SaveTitle);
            m_dialog.Focus(Control::Folder);
            return;
        }
    }
    End(Result::Ok);
}

intptr_t PdfSaveToFileDLG::ApplySettings(WindowHandle, uintptr_t, intptr_t)
{
    if (!IsAccepted())
        return 1;

    ModulePrivateData& settings = *m_pModulePrivate;
    const size_t nSelected = m_dialog.Selection(Control::FileName).value_or(0);
    settings.dwSaveOptions.mode = m_bySaveMode;
    settings.dwSaveOptions.bAutoSave = m_bAutoSave;
    settings.dwSaveOptions.fileName = ChoiceOfEntry(nSelected).value_or(m_byFileNameChoice);
    settings.wszDefaultFolder.Assign(CutText(m_wszFolder, LongestPath));
    return 1;
}

bool PdfSaveToFileDLG::ShowWinHelp(WindowHandle hWindow, platform::HelpRequest request)
{
    static constexpr platform::HelpTopic Topics[] = {
        {Control::OwnerConfirm, 890}, {Control::SaveOnly, 887},    {Control::PromptForName, 888},
        {Control::FileName, 888},     {Control::FolderLabel, 889}, {Control::Folder, 889},
        {Control::Browse, 890},       {Control::Ok, 124},          {Control::Cancel, 125},
    };
    return ContextHelp(*m_pSettings).ShowWinHelp(hWindow, request, Topics);
}

} // namespace dodezo
