#include "support/Languages.h"
#include "ui/DialogTest.h"

#include "platform/win32/WindowContext.h"

namespace dodezo::test {
namespace {

using Captions = DialogTest;

// The faces of Windows are not to be had under Wine. These are about as wide, and captions must leave 5 % spare.
platform::Typeface StandInFace(Language language)
{
    using enum Language;
    switch (language) {
    case Japanese:
    case Korean:
    case SimplifiedChinese:
    case TraditionalChinese:
        return {u"WenQuanYi Micro Hei"};
    case Arabic:
        return {u"DejaVu Sans"};
    case Thai:
        return {u"Loma"};
    default:
        return {u"Liberation Sans"};
    }
}

// The pixels of a control that its caption cannot have.
int Decoration(HWND hItem)
{
    const LRESULT kind = SendMessageW(hItem, WM_GETDLGCODE, 0, 0);
    if (kind & DLGC_STATIC)
        return 0;
    return kind & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON) ? 6 : kind & DLGC_BUTTON ? 18 : 24;
}

void ExpectCaptionsToFit(const Screen& screen, ControlId id)
{
    const auto hItem = reinterpret_cast<HWND>(screen.Window(id));
    const platform::WindowContext context(hItem);
    SelectObject(context.Get(), screen.Font(id));

    // The templates are drawn for 1.5 pixels to the dialog unit. A wider font in the template must not help.
    RECT unit = {0, 0, 4, 8};
    MapDialogRect(GetParent(hItem), &unit);
    const int nRoom = screen.Bounds(id).Width() * 6 / unit.right - Decoration(hItem);

    std::vector<std::u16string> texts = screen.Entries(id);
    texts.push_back(screen.Text(id));
    for (const std::u16string& text : texts) {
        RECT bounds{};
        DrawTextW(context.Get(), platform::Native(text), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
        EXPECT_LE(bounds.right * 105 / 100, nRoom) << ToUtf8(text);
    }
}

TEST_F(Captions, FitTheirControlsInEveryLanguage)
{
    for (const ShippedLanguage& language : ShippedLanguages) {
        SCOPED_TRACE(language.nResource);
        FixLanguage(language.wCode);
        fonts.substitute = StandInFace(PrimaryLanguage(language.wCode));
        ASSERT_TRUE(fonts.ScreenFonts::IsInstalled(*fonts.substitute));

        // Before Vista the layout has the least room.
        machine.system.version.nMajor = 5;
        ShowEachDialog([](Screen& screen) {
            for (const ControlId id : screen.Controls())
                ExpectCaptionsToFit(screen, id);
        });
    }
}

} // namespace
} // namespace dodezo::test
