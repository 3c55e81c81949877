/*
 * Gives fixed answers, whatever the system is set to: 0409, and no version information for files.
 */
#include "platform/Locale.h"

namespace dodezo::platform {

std::optional<std::string> Locale::Read(LocaleValue /*value*/)
{
    return "0409";
}

uint16_t Locale::SystemLanguage()
{
    return 0x0409;
}

FileLanguage Locale::LanguageOfFile(const std::u16string& /*path*/)
{
    return {};
}

} // namespace dodezo::platform
