#include "platform/ScreenFont.h"

#include "platform/win32/WindowContext.h"

namespace dodezo::platform {
namespace {

LOGFONTW Describe(const Typeface& face)
{
    LOGFONTW font{};
    font.lfCharSet = static_cast<BYTE>(face.characterSet);
    face.name.copy(reinterpret_cast<char16_t*>(font.lfFaceName), LF_FACESIZE - 1);
    return font;
}

int CALLBACK EnumFontProc(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM pFound)
{
    *reinterpret_cast<bool*>(pFound) = true;
    return 0;
}

} // namespace

bool ScreenFonts::IsInstalled(const Typeface& face)
{
    const WindowContext screen(GetDesktopWindow());
    LOGFONTW font = Describe(face);
    bool bFound = false;
    EnumFontFamiliesExW(screen.Get(), &font, EnumFontProc, reinterpret_cast<LPARAM>(&bFound), 0);
    return bFound;
}

FontHandle ScreenFonts::Create(const Typeface& face, int32_t nCharacterHeight)
{
    LOGFONTW font = Describe(face);
    font.lfHeight = -nCharacterHeight;
    font.lfWeight = FW_NORMAL;
    font.lfOutPrecision = OUT_TT_PRECIS;
    font.lfClipPrecision = CLIP_EMBEDDED;
    font.lfQuality = PROOF_QUALITY;
    return reinterpret_cast<FontHandle>(CreateFontIndirectW(&font));
}

void ScreenFonts::Delete(FontHandle hFont)
{
    DeleteObject(hFont);
}

} // namespace dodezo::platform
