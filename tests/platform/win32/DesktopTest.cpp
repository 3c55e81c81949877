#include "platform/Locale.h"
#include "platform/ScreenFont.h"
#include "platform/Shell.h"
#include "platform/System.h"

#include <gmock/gmock.h>

#include "support/win32/ActiveWindow.h"

#include <shlobj.h>

namespace dodezo::platform {
namespace {

using test::WhenActive;

TEST(Desktop, TheFolderBrowserAcceptsOnlyARealFolder)
{
    // A drive, because the browser is slow in large folders and loses its way where other tests make theirs.
    const std::u16string folder = u"C:\\";
    WhenActive([&](HWND hBrowser) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(hBrowser, IDOK)));
        SendMessageW(hBrowser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(folder.c_str()));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(hBrowser, IDOK)));
        SendMessageW(hBrowser, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Shell::Get().BrowseForFolder(nullptr, u"Where?"), folder);

    WhenActive([](HWND hBrowser) { SendMessageW(hBrowser, WM_COMMAND, IDCANCEL, 0); });
    EXPECT_EQ(Shell::Get().BrowseForFolderAnsi(nullptr, "Where?"), std::nullopt);
}

TEST(Desktop, AWarningWaitsForTheUser)
{
    wchar_t szTitle[16] = {};
    WhenActive([&](HWND hBox) {
        GetWindowTextW(hBox, szTitle, 16);
        SendMessageW(hBox, WM_COMMAND, IDOK, 0);
    });
    Shell::Get().ShowWarning(nullptr, u"Text", u"Title");
    EXPECT_STREQ(szTitle, L"Title");
}

TEST(Desktop, AProgramIsNotSearchedFor)
{
    EXPECT_FALSE(Shell::Get().StartProgram(u"C:\\nowhere\\cmd.exe", u"cmd.exe /c exit"));
    EXPECT_TRUE(Shell::Get().StartProgram(System::Get().SystemFolder() + u"\\cmd.exe", u"cmd.exe /c exit"));
}

TEST(Desktop, TellsItsLanguagesAndFonts)
{
    EXPECT_THAT(Locale::Get().Read(LocaleValue::UserDefaultLanguage), testing::Optional(testing::SizeIs(4)));
    EXPECT_TRUE(Locale::Get().LanguageOfFile(System::Get().SystemFolder() + u"\\user32.dll").firstTranslation);
    EXPECT_FALSE(Locale::Get().LanguageOfFile(u"C:\\nowhere.exe").bHasVersionInfo);
    EXPECT_TRUE(ScreenFonts::Get().IsInstalled({}));
    EXPECT_FALSE(ScreenFonts::Get().IsInstalled({u"No Such Face"}));
}

} // namespace
} // namespace dodezo::platform
