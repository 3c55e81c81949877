#pragma once

#include "host/Language.h"
#include "platform/ScreenFont.h"

#include <optional>

// Which font shows which language.

namespace dodezo {

// Japanese, Korean and the two kinds of Chinese have faces and code pages of their own.
struct EastAsianFont {
    const char16_t* pszFace;
    platform::CharacterSet characterSet;
    uint32_t nCodePage;
    uint32_t nHostStringId; // the host's name for the face, which the ANSI path uses

    [[nodiscard]] platform::Typeface Face() const { return {pszFace, characterSet}; }
};

std::optional<EastAsianFont> FindEastAsianFont(Language language);

// The face of every other language.
platform::Typeface WesternFace(bool bSegoeUI);

// Whether the language is shown in Segoe UI on a system that has it.
bool TakesSegoeUI(uint32_t nLanguageCode);

bool IsVistaOrLater();
bool IsWindows2000OrLater();

} // namespace dodezo
