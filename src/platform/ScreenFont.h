#pragma once

#include "platform/Service.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dodezo::platform {

using FontHandle = struct OpaqueFont*;

enum class CharacterSet : uint8_t {
    Default = 1,
    ShiftJis = 128,
    Hangul = 129,
    Gb2312 = 134,
    Big5 = 136,
};

struct Typeface {
    std::u16string name; // empty for any face of the character set
    CharacterSet characterSet = CharacterSet::Default;
};

// The fonts that the screen can show. Created fonts are held in a ScreenFont.
class ScreenFonts : public Service<ScreenFonts> {
public:
    virtual bool IsInstalled(const Typeface& face);

    // An upright font of normal weight; null on failure.
    virtual FontHandle Create(const Typeface& face, int32_t nCharacterHeight);
    virtual void Delete(FontHandle hFont);
};

struct ScreenFontDeleter {
    void operator()(FontHandle hFont) const { ScreenFonts::Get().Delete(hFont); }
};
using ScreenFont = std::unique_ptr<OpaqueFont, ScreenFontDeleter>;

} // namespace dodezo::platform
