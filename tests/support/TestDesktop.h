#pragma once

#include "platform/Locale.h"
#include "platform/ScreenFont.h"
#include "platform/Shell.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// Each of these takes the place of a part of the system for as long as it lives.

namespace dodezo::test {

class TestLocale : public platform::Locale {
public:
    std::map<platform::LocaleValue, std::string> values = {{platform::LocaleValue::UserDefaultLanguage, "0409"}};
    uint16_t wSystemLanguage = 0x0409;
    std::map<std::u16string, platform::FileLanguage> files;

    std::optional<std::string> Read(platform::LocaleValue value) override;
    uint16_t SystemLanguage() override { return wSystemLanguage; }
    platform::FileLanguage LanguageOfFile(const std::u16string& path) override { return files[path]; }

private:
    Replacement m_installed{*this};
};

// Real fonts, with a record of what was asked for: the face, the character set and, for a font, the height.
class TestFonts : public platform::ScreenFonts {
public:
    std::function<bool(const platform::Typeface&)> installed = [](const platform::Typeface&) { return true; };
    std::optional<platform::Typeface> substitute;
    bool bCreationFails = false;

    std::vector<std::string> searches;
    std::map<platform::FontHandle, std::string> living;

    bool IsInstalled(const platform::Typeface& face) override;
    platform::FontHandle Create(const platform::Typeface& face, int32_t nCharacterHeight) override;
    void Delete(platform::FontHandle hFont) override;

private:
    Replacement m_installed{*this};
};

// Real folders, but nothing is shown or started.
class TestShell : public platform::Shell {
public:
    struct PopupHelp {
        platform::WindowHandle hWindow;
        std::u16string file;
        platform::HelpRequest request;
        std::map<uint32_t, int32_t> topics; // the first of each control
    };

    std::optional<std::u16string> chosenFolder;
    bool bWarningThrows = false;

    std::u16string browserCaption;
    std::vector<std::string> warnings; // the title, a line feed and the text
    std::vector<PopupHelp> popups;
    std::vector<std::pair<std::u16string, std::u16string>> programs; // the path and the command line

    std::optional<std::u16string> BrowseForFolder(platform::WindowHandle, const std::u16string& caption) override;
    std::optional<std::string> BrowseForFolderAnsi(platform::WindowHandle, const std::string& caption) override;
    void ShowWarning(platform::WindowHandle, const std::u16string& text, const std::u16string& title) override;
    void ShowPopupHelp(platform::WindowHandle hWindow, const std::u16string& helpFile, platform::HelpRequest request,
                       std::span<const platform::HelpTopic> topics) override;
    bool StartProgram(const std::u16string& path, const std::u16string& commandLine) override;

private:
    Replacement m_installed{*this};
};

} // namespace dodezo::test
