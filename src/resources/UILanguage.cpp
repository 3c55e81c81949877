// CResourceManager: the language of a user whose settings fix none.

#include "resources/CResourceManager.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "platform/Locale.h"
#include "platform/System.h"
#include "resources/DialogFont.h"

#include <charconv>

namespace dodezo {
namespace {

using platform::Locale;
using platform::LocaleValue;

constexpr size_t LongestFaceName = 31;

uint16_t MapChineseLanguage(uint16_t wLanguage)
{
    constexpr Row<uint16_t, Language> Regions[] = {
        {0x0804, Language::SimplifiedChinese},  // China
        {0x1004, Language::SimplifiedChinese},  // Singapore
        {0x0404, Language::TraditionalChinese}, // Taiwan
        {0x0C04, Language::TraditionalChinese}, // Hong Kong
        {0x1404, Language::TraditionalChinese}, // Macao
    };
    const std::optional<Language> script = LookUp(Regions, wLanguage);
    return script ? static_cast<uint16_t>(*script) : wLanguage;
}

// The default language of the Catalan locale is Spanish.
uint16_t ApplyCatalanLocale(uint16_t wLanguage)
{
    return Locale::Get().Read(LocaleValue::UserLanguage) == "0403" ? 0x0403 : wLanguage;
}

std::optional<uint16_t> ReadLanguage(LocaleValue value)
{
    const std::optional<std::string> digits = Locale::Get().Read(value);
    uint16_t wLanguage = 0;
    if (!digits || std::from_chars(digits->data(), digits->data() + digits->size(), wLanguage, 16).ec != std::errc())
        return std::nullopt;
    return MapChineseLanguage(wLanguage);
}

uint16_t LanguageOfWindows()
{
    const auto file = Locale::Get().LanguageOfFile(platform::System::Get().SystemFolder() + u"\\user.exe");
    return file.bHasVersionInfo ? MapChineseLanguage(file.firstTranslation.value_or(UnitedStatesEnglish)) : 0;
}

} // namespace

uint16_t CResourceManager::GetUILanguage(bool bFromLocale)
{
    if (!bFromLocale)
        return LanguageOfWindows();

    const std::optional<uint16_t> locale = ReadLanguage(LocaleValue::UserDefaultLanguage);
    if (!locale)
        return UnitedStatesEnglish;

    const uint16_t wLanguage = ApplyCatalanLocale(*locale);
    const std::optional<EastAsianFont> font = FindEastAsianFont(PrimaryLanguage(wLanguage));
    if (!font)
        return wLanguage;
    m_nCodePage = font->nCodePage;
    return static_cast<uint16_t>(SelectDialogFont(wLanguage));
}

uint16_t CResourceManager::GetSystemLanguage()
{
    return ReadLanguage(LocaleValue::SystemDefaultLanguage).value_or(UnitedStatesEnglish);
}

uint32_t CResourceManager::SelectDialogFont(uint32_t nLanguage)
{
    const Language language = PrimaryLanguage(nLanguage);
    const std::optional<EastAsianFont> font = FindEastAsianFont(language);
    platform::Typeface face =
        font ? font->Face() : WesternFace(IsVistaOrLater() && (language == Language::English || UseSegoeUI()));
    if (platform::ScreenFonts::Get().IsInstalled(face)) {
        DebugTrace("Font is Foound!!!!\n");
        return nLanguage;
    }

    DebugTrace("Font is NOT Foound!!!!\n");
    face.name.clear();
    if (language == Language::SimplifiedChinese)
        face.name = LookUpString(TextId::SimplifiedChineseFace, LongestFaceName).value_or(u"");
    const bool bFound = platform::ScreenFonts::Get().IsInstalled(face);
    DebugTrace("Next try, Font is %s!!!!\n", bFound ? "Found" : "NOT Found");
    return bFound ? nLanguage : static_cast<uint32_t>(Language::English);
}

bool CResourceManager::UseSegoeUI()
{
    return TakesSegoeUI(GetUILanguage(true));
}

} // namespace dodezo
