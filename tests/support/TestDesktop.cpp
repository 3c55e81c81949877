/*
 * Stands in for the locale, fonts and shell, and records what the program asks of them. Tests set
 * the answers beforehand in public fields and read the records afterwards.
 */
#include "support/TestDesktop.h"

#include "base/Format.h"
#include "base/Text.h"

#include <new>

namespace dodezo::test {

using namespace platform;

std::optional<std::string> TestLocale::Read(LocaleValue value)
{
    // Checks first, because reading with [] would add the missing value.
    return values.contains(value) ? std::optional(values[value]) : std::nullopt;
}

bool TestFonts::IsInstalled(const Typeface& face)
{
    // Recorded before the answer, so that failed searches appear too.
    searches.push_back(Format("%s/%d", face.name, face.characterSet));
    return installed(face);
}

FontHandle TestFonts::Create(const Typeface& face, int32_t nCharacterHeight)
{
    if (bCreationFails)
        return nullptr;
    const FontHandle hFont = ScreenFonts::Create(substitute.value_or(face), nCharacterHeight);
    // Keeps the face asked for, even when a substitute was created. What is left here at the end
    // was never deleted.
    living[hFont] = Format("%s/%d/%d", face.name, face.characterSet, nCharacterHeight);
    return hFont;
}

void TestFonts::Delete(FontHandle hFont)
{
    living.erase(hFont);
    ScreenFonts::Delete(hFont);
}

std::optional<std::u16string> TestShell::BrowseForFolder(WindowHandle, const std::u16string& caption)
{
    browserCaption = caption;
    return chosenFolder;
}

std::optional<std::string> TestShell::BrowseForFolderAnsi(WindowHandle, const std::string& caption)
{
    // Widened so that a test can compare the caption in the same way for both dialogs.
    browserCaption = Widen(caption);
    return chosenFolder ? std::optional(Narrow(*chosenFolder)) : std::nullopt;
}

void TestShell::ShowWarning(WindowHandle, const std::u16string& text, const std::u16string& title)
{
    // A warning that throws is not recorded.
    if (bWarningThrows)
        throw std::bad_alloc();
    warnings.push_back(ToUtf8(title + u'\n' + text));
}

void TestShell::ShowPopupHelp(WindowHandle hWindow, const std::u16string& helpFile, HelpRequest request,
                              std::span<const HelpTopic> topics)
{
    popups.push_back({hWindow, helpFile, request, {}});
    // The topics are copied, since the span may end with the call; for a repeated control, emplace
    // keeps the first.
    for (const HelpTopic& topic : topics)
        popups.back().topics.emplace(topic.nControl, topic.nTopic);
}

bool TestShell::StartProgram(const std::u16string& path, const std::u16string& commandLine)
{
    programs.emplace_back(path, commandLine);
    return true;
}

} // namespace dodezo::test
