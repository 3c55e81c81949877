// CApiPDLDlg: the dialog's font and texts.

#include "ui/CApiPDLDlg.h"

#include "base/Numbers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "host/ModuleManager.h"
#include "host/Queries.h"
#include "platform/System.h"
#include "resources/DialogFont.h"

namespace dodezo {
namespace {

constexpr int32_t WesternPointSize = 8;
constexpr int32_t EastAsianPointSize = 9;
constexpr int32_t EastAsianExtraHeight = 2;
constexpr uint32_t HostStringSize = 400;

bool IsWestern(Language language)
{
    using enum Language;
    return IsOneOf(language, Danish, German, English, Spanish, Finnish, French, Italian, Dutch, Norwegian, Portuguese,
                   Swedish);
}

} // namespace

Language CApiPDLDlg::SettingsLanguage() const
{
    return PrimaryLanguage(UILanguage(*m_pSettings));
}

// Whether the host's language, which from now on is the dialog's, is one that Segoe UI shows.
bool CApiPDLDlg::UseSegoeUI()
{
    m_nUILanguage = LanguageId(m_pSettings->GetUILanguage());
    return TakesSegoeUI(m_nUILanguage);
}

void CApiPDLDlg::SelectDialogFont()
{
    if (const std::optional<EastAsianFont> font = FindEastAsianFont(PrimaryUILanguage())) {
        m_nPointSize = EastAsianPointSize;
        m_face = font->Face();
        if (m_bAnsiHost)
            m_face.name = LoadHostString(*m_pSettings, font->nHostStringId, HostStringSize);
    } else {
        m_nPointSize = WesternPointSize;
        const bool bSegoeUI = m_bVistaOrLater && (PrimaryUILanguage() == Language::English || UseSegoeUI());
        m_face = WesternFace(bSegoeUI);
        if (m_bAnsiHost && !bSegoeUI)
            m_face.name = u"Sans Serif";
    }
}

platform::ScreenFont CApiPDLDlg::MakeFont(const platform::Typeface& face, int32_t nPointSize) const
{
    constexpr int32_t PointsPerInch = 72;
    const int32_t nHeight = MulDiv(nPointSize, m_dialog.PixelsPerInch(), PointsPerInch);
    return platform::ScreenFont(platform::ScreenFonts::Get().Create(face, nHeight));
}

void CApiPDLDlg::CreateSmallFont(std::string_view traceFormat)
{
    if (m_hSmallFont)
        return;
    m_hSmallFont = MakeFont(m_face, m_nPointSize);
    DebugTrace(traceFormat, reinterpret_cast<intptr_t>(m_hSmallFont.get()), platform::System::Get().LastError());
}

void CApiPDLDlg::LocalizeDialog(std::span<const Caption> captions, TextId title, WesternFont westernFont)
{
    Localize(captions, title, westernFont, [this](TextId id) { return LoadText(id); });
}

void CApiPDLDlg::SetItemFontsAndTexts(std::span<const Caption> captions, TextId title)
{
    Localize(captions, title, WesternFont::Keep,
             [this](TextId id) { return LoadHostString(*m_pSettings, static_cast<uint32_t>(id), HostStringSize); });
}

void CApiPDLDlg::Localize(std::span<const Caption> captions, TextId title, WesternFont westernFont,
                          const TextSource& source)
{
    constexpr std::string_view FontTrace = "m_hSmallFont = %d    Error = %d\n";
    const bool bKeepFont = m_bAnsiHost && westernFont == WesternFont::Keep && IsWestern(SettingsLanguage());
    for (const Caption& caption : captions) {
        if (m_nPointSize == EastAsianPointSize)
            m_dialog.ResizeDlgItem(caption.control, 0, EastAsianExtraHeight);
        CreateSmallFont(FontTrace);
        if (!bKeepFont)
            m_dialog.UseFont(caption.control, m_hSmallFont.get());
        SetItemText(caption.control, source(caption.text));
    }

    if (m_bAnsiHost) {
        CreateSmallFont(FontTrace);
        m_dialog.SetTitle(CopyString(source(title), m_nCodePage).c_str());
    } else {
        CreateSmallFont("????m_hSmallFont = %d    Error = %d\n");
        m_dialog.SetTitle(source(title));
    }
}

std::u16string CApiPDLDlg::TextModulePath() const
{
    const char* pszName = "ZODI60_%s.dll";
    CApiModuleManager* pManager = m_pSettings->GetModuleManager();
    if (pManager && pManager->FormatsFileNames()) {
        if (const char* pszFormatted = pManager->FormatModuleFileName(pszName))
            pszName = pszFormatted;
    }
    return std::u16string(HostText(m_pSettings->GetDriverDirectoryW())) + CopyString(pszName, m_nCodePage);
}

CResourceHandler& CApiPDLDlg::ResourceHandler()
{
    if (!m_pResourceHandler) {
        // Unlike the font and the layout, the texts follow the switch only when it is exactly 1.
        std::optional<uint16_t> fixedLanguage;
        if (m_pModulePrivate->bFixedUILanguage == 1)
            fixedLanguage = static_cast<uint16_t>(m_pModulePrivate->dwUILanguage);
        m_pResourceHandler.emplace(CResourceHandler::Source{TextModulePath(), m_hInstance}, fixedLanguage);
    }
    return *m_pResourceHandler;
}

std::u16string CApiPDLDlg::LoadText(TextId id, size_t nMostUnits)
{
    return ResourceHandler().GetString(id, nMostUnits).text;
}

void CApiPDLDlg::SetItemText(platform::ControlId id, const std::u16string& text)
{
    if (m_bAnsiHost)
        m_dialog.SetText(id, CopyString(text, m_nCodePage).c_str());
    else
        m_dialog.SetText(id, text);
}

std::optional<size_t> CApiPDLDlg::AddListEntry(platform::ControlId id, const std::u16string& text)
{
    return m_bAnsiHost ? m_dialog.AddEntry(id, CopyString(text, m_nCodePage).c_str()) : m_dialog.AddEntry(id, text);
}

void CApiPDLDlg::ShowMessage(TextId text, TextId title)
{
    constexpr size_t LongestMessage = 259;
    platform::Shell::Get().ShowWarning(m_dialog.Handle(), LoadText(text, LongestMessage),
                                       LoadText(title, LongestMessage));
}

} // namespace dodezo
