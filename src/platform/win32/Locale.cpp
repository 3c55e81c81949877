#include "platform/Locale.h"

#include "platform/Library.h"
#include "platform/win32/Win32.h"

#include <vector>

namespace dodezo::platform {

std::optional<std::string> Locale::Read(LocaleValue value)
{
    const LCID locale = value == LocaleValue::SystemDefaultLanguage ? LOCALE_SYSTEM_DEFAULT : LOCALE_USER_DEFAULT;
    const LCTYPE type = value == LocaleValue::UserLanguage ? LOCALE_ILANGUAGE : LOCALE_IDEFAULTLANGUAGE;
    char szText[16];
    if (GetLocaleInfoA(locale, type, szText, sizeof szText) == 0)
        return std::nullopt;
    return szText;
}

uint16_t Locale::SystemLanguage()
{
    return GetSystemDefaultLangID();
}

FileLanguage Locale::LanguageOfFile(const std::u16string& path)
{
    // Not imported, because the loader would take a version.dll from the application's folder.
    const Library library = Library::LoadSystem(u"version.dll");
    auto* pGetSize = library.Find<decltype(GetFileVersionInfoSizeW)>("GetFileVersionInfoSizeW");
    auto* pGetInfo = library.Find<decltype(GetFileVersionInfoW)>("GetFileVersionInfoW");
    auto* pQuery = library.Find<decltype(VerQueryValueW)>("VerQueryValueW");
    const DWORD size = pGetSize && pGetInfo && pQuery ? pGetSize(Native(path), nullptr) : 0;
    if (size == 0)
        return {};

    std::vector<uint8_t> info(size);
    void* pTranslations = nullptr;
    UINT nBytes = 0;
    if (!pGetInfo(Native(path), 0, size, info.data()) ||
        !pQuery(info.data(), LR"(\VarFileInfo\Translation)", &pTranslations, &nBytes) || nBytes < sizeof(LANGID))
        return {true, std::nullopt};
    return {true, *static_cast<const LANGID*>(pTranslations)};
}

} // namespace dodezo::platform
