/*
 * Checks how texts are found by language, how the language and code page follow the locale, and
 * how text is converted. The fixture takes the place of the program's resources and also holds a
 * test machine, locale and font list, so each test sets these first and then creates a handler or
 * manager that reads them. Lookups that find nothing in the chosen language are expected to end in
 * the English texts of resource 10000.
 */
#include "resources/CResourceHandler.h"

#include "base/Text.h"
#include "platform/Resources.h"
#include "support/TestDesktop.h"
#include "support/TestMachine.h"

#include <gmock/gmock.h>

namespace dodezo {
namespace {

using platform::LocaleValue;
using testing::ElementsAre;

// A program with the texts that the test gives it.
class Texts : public testing::Test, public platform::Resources {
public:
    platform::ModuleHandle FindModule(const std::u16string& path) override
    {
        // The empty path stands for the running program and gets a real handle; a named module
        // counts as not loaded.
        return path.empty() ? Resources::FindModule(path) : nullptr;
    }

    // An unlisted number is added to the map as an empty string, so the caller gets an empty view.
    // The view stays valid until that entry changes.
    ByteView Find(platform::ModuleHandle, const char*, uint16_t nId) override { return AsBytes(resources[nId]); }

    // German has an empty text 915 and no 2652, which gives one case each of an empty and a
    // missing text.
    std::map<uint16_t, std::string> resources = {
        {10000, "\n[0009]\n915 \"OK\"\n916 \"Cancel\"\n2652 \"AES 128\"\n1886 \"Other Face\"\n"},
        {10003, "\n[0007]\n915 \"\"\n916 \"Abbrechen\"\n"},
        {10010, "\n[0406]\n916 \"Annuller\"\n"},
    };
    test::TestMachine machine;
    test::TestLocale locale;
    test::TestFonts fonts;

private:
    // Declared last, so that the texts and the test system exist before the replacement starts and
    // outlive it.
    Replacement m_installed{*this};
};

TEST_F(Texts, EnglishStandsInForEachMissingOrEmptyText)
{
    // Swiss German finds its texts in section [0007], that of the primary language: 0x0807 & 0x3FF
    // is 7.
    CResourceHandler german({}, 0x0807);
    // The second round shows that a lookup which fell back to English does not leave the handler
    // in English.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(german.GetString(TextId::Cancel, 99, true).text, u"Cancel");
        EXPECT_EQ(german.GetString(TextId::Aes128, 99).text, u"AES 128");
        EXPECT_TRUE(german.GetString(TextId::Aes128, 99).bFallback);
        EXPECT_EQ(german.GetString(TextId::Ok, 99).text, u"OK");
        EXPECT_EQ(german.GetString(TextId::Cancel, 99).text, u"Abbrechen");
        EXPECT_EQ(german.GetString(TextId::Browse, 99).text, u"");
    }
}

TEST_F(Texts, ALanguageWithoutResourceOrSectionIsEnglishThroughout)
{
    // Resource 10002 for 0x040C is not in the map, the Danish texts stand under [0406] and not
    // [0006], and 0x0429 is not a shipped language.
    for (const uint16_t wLanguage : {0x040C, 0x0006, 0x0429}) {
        CResourceHandler handler({}, wLanguage);
        EXPECT_EQ(handler.GetString(TextId::Cancel, 99).text, u"Cancel") << wLanguage;
        EXPECT_EQ(handler.GetString(TextId::Cancel, 99).text, u"Cancel") << wLanguage;
    }
}

TEST_F(Texts, ComeFromTheStandInWhenTheirModuleIsNotLoaded)
{
    // Both handlers get no language of their own, so this value decides.
    locale.values[LocaleValue::UserDefaultLanguage] = "0406";
    EXPECT_EQ(CResourceHandler({u"absent.dll"}, {}).GetString(TextId::Cancel, 99).text, u"");
    EXPECT_EQ(CResourceHandler({u"absent.dll", FindModule(u"")}, {}).GetString(TextId::Cancel, 99).text, u"Annuller");
}

TEST_F(Texts, LanguageAndCodePageFollowTheLocale)
{
    // The hexadecimal digits may be of either case, and a value that is not a number gives 0x0409.
    // The Chinese codes are merged into 192 (0804, 1004) and 193 (0404, 0c04, 1404), but 7c04
    // stays as it is.
    const struct {
        const char* pszDefault;
        const char* pszOwn;
        uint16_t wLanguage;
        uint32_t nCodePage;
    } cases[] = {
        {"0407", "0407", 0x0407, 1250}, {"0C0a", "0c0a", 0x0C0A, 1250}, {"0c0a", "0403", 0x0403, 1250},
        {"0411", "", 0x0411, 932},      {"0412", "", 0x0412, 949},      {"0804", "", 192, 936},
        {"1004", "", 192, 936},         {"0404", "", 193, 950},         {"0c04", "", 193, 950},
        {"1404", "", 193, 950},         {"7c04", "", 0x7C04, 1250},     {"none", "", 0x0409, 1250},
    };
    for (const auto& [pszDefault, pszOwn, wLanguage, nCodePage] : cases) {
        locale.values = {{LocaleValue::UserDefaultLanguage, pszDefault}, {LocaleValue::UserLanguage, pszOwn}};
        // The list grows with each manager, so it must be emptied for the check below, which
        // expects a font search just for code pages other than 1250.
        fonts.searches.clear();
        const CResourceManager manager;
        EXPECT_EQ(manager.UILanguage(), wLanguage) << pszDefault;
        EXPECT_EQ(manager.TextCodePage(), nCodePage) << pszDefault;
        EXPECT_EQ(fonts.searches.empty(), nCodePage == 1250) << pszDefault;
    }

    // This drops the user's values as well: the user interface falls back to 0x0409, while the
    // system's language is still read from its own value.
    locale.values = {{LocaleValue::SystemDefaultLanguage, "0404"}};
    EXPECT_EQ(CResourceManager().UILanguage(), 0x0409);
    EXPECT_EQ(CResourceManager::GetSystemLanguage(), 193);
}

TEST_F(Texts, AnEastAsianLanguageNeedsSomeFontOfItsCharacterSet)
{
    machine.SetTrace(true);
    locale.values[LocaleValue::UserDefaultLanguage] = "0411";
    // The named face is missing, but a search by character set alone succeeds.
    fonts.installed = [](const platform::Typeface& face) { return face.name.empty(); };
    EXPECT_EQ(CResourceManager().UILanguage(), 0x0411);
    EXPECT_THAT(fonts.searches, ElementsAre("Ms UI Gothic/128", "/128"));
    EXPECT_THAT(machine.system.debugLines,
                ElementsAre("Wt User  : Font is NOT Foound!!!!\n", "Wt User  : Next try, Font is Found!!!!\n"));

    fonts.installed = [](const platform::Typeface&) { return false; };
    CResourceManager manager;
    // Without a font the language becomes plain 9, yet the code page remains the Japanese one.
    EXPECT_EQ(manager.UILanguage(), 9);
    EXPECT_EQ(manager.TextCodePage(), 932U);

    // The texts may name a second face for simplified Chinese.
    ASSERT_TRUE(manager.LoadStringResource(nullptr, 10000) && manager.SelectLanguageSection(9));
    // Forgets the searches made while the manager was created. "Other Face" below is text 1886 of
    // the section just selected.
    fonts.searches.clear();
    manager.SelectDialogFont(192);
    EXPECT_THAT(fonts.searches, ElementsAre("Simsun/134", "Other Face/134"));
}

TEST_F(Texts, TheLanguageOfWindowsIsThatOfItsUserProgram)
{
    CResourceManager manager;
    // The reference creates the entry and stays valid, so the assignments below change what the
    // manager reads next.
    platform::FileLanguage& file = locale.files[machine.system.SystemFolder() + u"\\user.exe"];
    EXPECT_EQ(manager.GetUILanguage(false), 0);
    file = {true, std::nullopt};
    EXPECT_EQ(manager.GetUILanguage(false), 0x0409);
    file = {true, 0x0804};
    EXPECT_EQ(manager.GetUILanguage(false), 192);
}

TEST_F(Texts, ConversionsSwitchToTheSystemsCodePage)
{
    CResourceManager manager;
    EXPECT_EQ(manager.CopyString(u"č", true), "\xE8");
    EXPECT_EQ(manager.CopyString(u"č", false), std::nullopt);
    // The manager is not created anew: byte 0xE8, which was č in code page 1250, must now be и.
    machine.system.nAnsiCodePage = 1251;
    EXPECT_EQ(manager.AnsiToWide("\xE8"), u"и");
    EXPECT_EQ(manager.CopyString(u"и", true), "\xE8");
}

} // namespace
} // namespace dodezo
