#include "platform/ScreenFont.h"

namespace dodezo::platform {

// Nothing is drawn here. A font is allocated all the same, so that the sanitizers see one that is never deleted.
struct OpaqueFont {};

bool ScreenFonts::IsInstalled(const Typeface& /*face*/)
{
    return true;
}

FontHandle ScreenFonts::Create(const Typeface& /*face*/, int32_t /*nCharacterHeight*/)
{
    return new OpaqueFont;
}

void ScreenFonts::Delete(FontHandle hFont)
{
    delete hFont;
}

} // namespace dodezo::platform
