// PdfSecurityDLG: the fonts and the room that each language needs.

#include "ui/PdfSecurityDLG.h"

#include "base/Table.h"
#include "platform/Locale.h"
#include "resources/DialogFont.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr int32_t HeadingMargin = 4; // for letters that overhang

// In pixels.
struct LayoutChange {
    int32_t nDialog = 0;
    int32_t nLabels = 0;
    int32_t nUserPasswordLabel = 0;
    int32_t nHeading = 0;
    int32_t nHeadingShift = 0;
};

// A language that is not in the table gets zeros, and so does each field that an entry leaves out.
// Dutch, for example, widens the dialog by 50 and the heading by 10 on Vista or later, and by 30
// and 0 before it.
LayoutChange LayoutChangeFor(Language language, bool bVistaOrLater)
{
    constexpr uint16_t JapaneseOfJapan = 0x0411;
    const uint16_t wSystemLanguage = platform::Locale::Get().SystemLanguage();
    const bool bEnglishSystem = wSystemLanguage == UnitedStatesEnglish;

    using enum Language;
    // Right-to-left languages return before the table, so they get the heading's shift and no
    // other change.
    if (IsWrittenRightToLeft(language))
        return {.nHeadingShift = 95};
    const Row<Language, LayoutChange> changes[] = {
        {German, {.nDialog = bVistaOrLater ? 40 : 20}},
        {Spanish, {.nDialog = bVistaOrLater ? 30 : 0}},
        {French, bVistaOrLater ? LayoutChange{.nDialog = 40, .nLabels = 30, .nUserPasswordLabel = 30}
                               : LayoutChange{.nDialog = 20, .nLabels = 10}},
        {Italian, {.nDialog = bVistaOrLater ? 50 : 0}},
        {Dutch, {.nDialog = bVistaOrLater ? 50 : 30, .nHeading = bVistaOrLater ? 10 : 0}},
        {Japanese, {.nHeading = wSystemLanguage == JapaneseOfJapan ? -15 : 15}},
        {Korean, {.nHeading = bEnglishSystem ? 10 : 0}},
        {SimplifiedChinese, {.nHeading = bEnglishSystem ? 20 : 10}},
        {TraditionalChinese, {.nHeading = bEnglishSystem ? 10 : 0}},
    };
    return LookUp(changes, language).value_or(LayoutChange());
}

} // namespace

void PdfSecurityDLG::SetPasswordFonts()
{
    using enum Language;
    // Only these three languages ask for the extra font. For the others, or when the font could
    // not be made, the edits get the small dialog font.
    const bool bNeedsLatinFont = IsOneOf(PrimaryUILanguage(), Japanese, SimplifiedChinese, TraditionalChinese);
    const platform::FontHandle hLatinFont = bNeedsLatinFont ? GetPasswordFont() : nullptr;
    for (const platform::ControlId id : PasswordEdits)
        m_dialog.UseFont(id, hLatinFont ? hLatinFont : m_hSmallFont.get());
}

platform::FontHandle PdfSecurityDLG::GetPasswordFont()
{
    constexpr int32_t PointSize = 8;
    if (!m_hPasswordFont)
        m_hPasswordFont = MakeFont(WesternFace(m_bVistaOrLater), PointSize);
    return m_hPasswordFont.get();
}

// The dialog fonts run about three quarters as wide as the system font.
void PdfSecurityDLG::FitItemToText(platform::ControlId id, int32_t nExtra)
{
    FixedText<char, 60> text{};
    m_dialog.ReadText(id, text.units);
    // A caption 120 wide in the system font with an nExtra of 8 gives 120 * 3 / 4 + 8 = 98.
    // Multiplying first keeps the rounding loss below one pixel.
    SetItemWidth(id, m_dialog.WidthInSystemFont(text.View()) * 3 / 4 + nExtra);
}

// The edge at which the caption starts stays where it is.
void PdfSecurityDLG::SetItemWidth(platform::ControlId id, int32_t nWidth)
{
    // Going from 150 to 98 gives dx = -52: the control shrinks by 52 and, in a right-to-left
    // language, also moves by 52, which keeps its other edge in place.
    const int32_t dx = nWidth - m_dialog.ItemWidth(id);
    m_dialog.ResizeDlgItem(id, dx, 0);
    if (IsRightToLeftLanguage())
        m_dialog.MoveDlgItem(id, -dx, 0);
}

void PdfSecurityDLG::AdjustLayout()
{
    const LayoutChange change = LayoutChangeFor(SettingsLanguage(), m_bVistaOrLater);
    WidenDialog(change.nDialog);
    for (const Control::Id id : {Control::OwnerPasswordLabel, Control::OwnerConfirmLabel, Control::UserConfirmLabel})
        m_dialog.ResizeDlgItem(id, change.nLabels, 0);
    m_dialog.ResizeDlgItem(Control::UserPasswordLabel, change.nUserPasswordLabel, 0);

    // The heading's width is an estimate, which must not cut the caption off.
    constexpr Control::Id Heading = Control::PasswordsHeading;
    // A heading fitted to 98 with a change of -15 would be 83 wide. If its caption measures 90,
    // the least width of 94 wins.
    const int32_t nLeastWidth = m_dialog.CaptionWidth(Heading) + HeadingMargin;
    SetItemWidth(Heading, std::max(m_dialog.ItemWidth(Heading) + change.nHeading, nLeastWidth));
    m_dialog.MoveDlgItem(Heading, change.nHeadingShift, 0);
}

// The lines and the owner check box take the extra width themselves. The list, the edits and the
// buttons keep their width and move by dx, which opens room to their left for longer labels.
void PdfSecurityDLG::WidenDialog(int32_t dx)
{
    using namespace Control;
    m_dialog.ResizeDialog(dx, 0);
    for (const Id id : {SecurityUpperLine, RequireOwnerPassword, SecurityLowerLine})
        m_dialog.ResizeDlgItem(id, dx, 0);
    for (const Id id : {Encryption, OwnerPassword, OwnerConfirm, UserPassword, UserConfirm, Ok, Cancel})
        m_dialog.MoveDlgItem(id, dx, 0);
}

} // namespace dodezo
