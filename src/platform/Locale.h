#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <string>

namespace dodezo::platform {

enum class LocaleValue {
    UserLanguage,
    UserDefaultLanguage, // the principal language where the user's is spoken: Spanish for Catalan
    SystemDefaultLanguage,
};

// What a file's version information says about its language.
struct FileLanguage {
    bool bHasVersionInfo = false;
    std::optional<uint16_t> firstTranslation;
};

// The languages that the system is set to. Linux answers as an English Windows does.
class Locale : public Service<Locale> {
public:
    // A language identifier as four hexadecimal digits; nothing when the system does not tell.
    virtual std::optional<std::string> Read(LocaleValue value);

    virtual uint16_t SystemLanguage();
    virtual FileLanguage LanguageOfFile(const std::u16string& path);
};

} // namespace dodezo::platform
