#include "resources/DialogFont.h"

#include "base/Table.h"
#include "platform/System.h"

namespace dodezo {

std::optional<EastAsianFont> FindEastAsianFont(Language language)
{
    using enum platform::CharacterSet;
    static constexpr Row<Language, EastAsianFont> Fonts[] = {
        {Language::Japanese, {u"Ms UI Gothic", ShiftJis, 932, 1885}},
        {Language::Korean, {u"Gulim", Hangul, 949, 1888}},
        {Language::SimplifiedChinese, {u"Simsun", Gb2312, 936, 1886}},
        {Language::TraditionalChinese, {u"PMingliu", Big5, 950, 1887}},
    };
    return LookUp(Fonts, language);
}

platform::Typeface WesternFace(bool bSegoeUI)
{
    return {bSegoeUI ? u"Segoe UI" : u"Microsoft Sans Serif"};
}

bool TakesSegoeUI(uint32_t nLanguageCode)
{
    using enum Language;
    return IsOneOf(PrimaryLanguage(nLanguageCode), German, English, Spanish, French, Italian, Dutch, Portuguese) &&
           !IsOneOf(nLanguageCode, CanadianFrench, EuropeanPortuguese);
}

bool IsVistaOrLater()
{
    return platform::System::Get().Version().IsAtLeast(6);
}

bool IsWindows2000OrLater()
{
    return platform::System::Get().Version().IsAtLeast(5);
}

} // namespace dodezo
