#include "platform/Resources.h"
#include "support/Languages.h"
#include "ui/DODEzoDLG.h"
#include "ui/DialogTest.h"
#include "ui/PdfSaveToFileDLG.h"
#include "ui/PdfSecurityDLG.h"

#include <array>
#include <set>

namespace dodezo::test {
namespace {

using namespace Control;
using Localization = DialogTest;

// The template and the layout follow the fixed language. Segoe UI is for the host's language, which the test for it
// makes the dialog's, unless the dialog is in English or an East Asian language.
TEST_F(Localization, TemplateAndFontFollowLanguageSystemAndHost)
{
    host.settings.hostStrings[1888] = u"Host's face";
    const struct Case {
        uint32_t nLanguage;
        uint32_t nHostLanguage;
        uint32_t nWindows;
        bool bAnsi;
        uint16_t nTemplate;
        std::string font;
    } cases[] = {
        {0x0409, 0x0409, 10, false, 148, "Segoe UI/1/11"},
        {0x0409, 0x0409, 5, false, 136, "Microsoft Sans Serif/1/11"},
        {0x0407, 0x0407, 6, false, 148, "Segoe UI/1/11"},
        {0x0C0C, 0x0C0C, 10, false, 136, "Microsoft Sans Serif/1/11"},
        {0x0816, 0x0816, 10, false, 136, "Microsoft Sans Serif/1/11"},
        {0x040D, 0x040D, 10, false, 141, "Microsoft Sans Serif/1/11"},
        {0x0429, 0x0429, 5, false, 141, "Microsoft Sans Serif/1/11"},
        {0x0411, 0x0411, 10, false, 136, "Ms UI Gothic/128/12"},
        {193, 193, 10, false, 136, "PMingliu/136/12"},
        {0x0407, 0x0409, 10, false, 148, "Segoe UI/1/11"},
        {0x0407, 0x0401, 10, false, 136, "Microsoft Sans Serif/1/11"},
        {0x0409, 0x0401, 10, false, 136, "Segoe UI/1/11"},
        {0x0401, 0x0409, 10, false, 141, "Segoe UI/1/11"},
        {0x0411, 0x0401, 10, false, 136, "Ms UI Gothic/128/12"},
        {0x0412, 0x0412, 10, true, 136, "Host's face/129/12"},
        {0x0405, 0x0405, 10, true, 136, "Sans Serif/1/11"},
        {0x0407, 0x0407, 10, true, 148, ""},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << each.nLanguage << " under " << each.nHostLanguage);
        FixLanguage(each.nLanguage);
        host.settings.nUILanguage = each.nHostLanguage;
        machine.system.version.nMajor = each.nWindows;
        host.settings.dwEnvironmentCode = each.bAnsi ? AnsiEnvironment : 0;
        Show(DODEzoDLG(), [&](Screen& screen) { EXPECT_EQ(FontOf(screen, Compress), each.font); });
        EXPECT_EQ(lastTemplate.nId, each.nTemplate);
    }

    Show(PdfSecurityDLG(false), [&](Screen& screen) {
        EXPECT_EQ(FontOf(screen, Cancel), "Segoe UI/1/11");
        EXPECT_EQ(screen.Text(EncryptionLabel), u"Verschlüsselung:");
    });
    EXPECT_TRUE(lastTemplate.bAnsiWindow);
}

TEST_F(Localization, JapanesePasswordsAreTypedInALatinFont)
{
    FixLanguage(0x0411);
    Show(PdfSecurityDLG(false), [&](Screen& screen) {
        EXPECT_EQ(FontOf(screen, UserPassword), "Segoe UI/1/11");
        EXPECT_EQ(FontOf(screen, Encryption), "Ms UI Gothic/128/12");
    });

    fonts.bCreationFails = true;
    ShowEachDialog([](Screen& screen) { EXPECT_EQ(screen.Text(Cancel), u"キャンセル"); });
}

TEST_F(Localization, TextsFollowTheLocaleUnlessTheSwitchIsOne)
{
    locale.values[platform::LocaleValue::UserDefaultLanguage] = "040c";
    host.settings.nUILanguage = 0x0410;
    stored.dwUILanguage = 0x0407;

    DODEzoDLG dialog; // one object, run three times
    for (const auto& each : {std::pair(0, u"Annuler"), {1, u"Abbrechen"}, {2, u"Annuler"}}) {
        stored.bFixedUILanguage = static_cast<uint8_t>(each.first);
        Show(std::move(dialog), [&](Screen& screen) { EXPECT_EQ(screen.Text(Cancel), each.second); });
    }
}

TEST_F(Localization, ALoadedLanguageModuleSuppliesTheTexts)
{
    struct LanguageModule : platform::Resources {
        platform::ModuleHandle FindModule(const std::u16string& path) override
        {
            return path == u"C:\\driver\\ZODI60_EN.dll" ? hModule : Resources::FindModule(path);
        }
        ByteView Find(platform::ModuleHandle hIn, const char* pszType, uint16_t nId) override
        {
            return hIn == hModule ? AsBytes("\n[0009]\n916 \"Leave\"\n") : Resources::Find(hIn, pszType, nId);
        }
        platform::ModuleHandle hModule = reinterpret_cast<platform::ModuleHandle>(this);
        Replacement installed{*this};
    } module;

    host.settings.driverDirectory = u"C:\\driver\\";
    host.settings.moduleTable.m_dwSignature = CApiModuleManager::FormattingSignature;
    host.settings.moduleTable.m_dwFormatting = 1;
    ShowEachDialog([](Screen& screen) { EXPECT_EQ(screen.Text(Cancel), u"Leave"); });
    host.settings.moduleTable.m_dwFormatting = 0;
    ShowEachDialog([](Screen& screen) { EXPECT_EQ(screen.Text(Cancel), u"Cancel"); });
}

TEST_F(Localization, ADialogMayTakeItsTextsFromTheHost)
{
    struct HostTextsDialog final : CApiPDLDlg {
        intptr_t OnInitDialog(platform::WindowHandle, uintptr_t, intptr_t) override
        {
            const Caption captions[] = {{Ok, TextId::Ok}};
            SetItemFontsAndTexts(captions, TextId::OptionsTitle);
            return 1;
        }
        intptr_t OnCommand(platform::WindowHandle, uintptr_t, intptr_t) override
        {
            End(Result::Cancel);
            return 1;
        }
        intptr_t ApplySettings(platform::WindowHandle, uintptr_t, intptr_t) override { return 0; }
        TemplateId SelectTemplate() override { return TemplateId::Options; }
        bool ShowWinHelp(platform::WindowHandle, platform::HelpRequest) override { return false; }
    };

    host.settings.hostStrings = {{915, u"Fine"}, {2611, u"Host's title"}};
    Show(HostTextsDialog(), [](Screen& screen) {
        EXPECT_EQ(screen.Text(Ok), u"Fine");
        EXPECT_EQ(screen.Title(), u"Host's title");
    });
}

TEST_F(Localization, LongLanguagesGetMoreRoom)
{
    const auto measure = [&](uint32_t nLanguage, uint32_t nWindows) {
        FixLanguage(nLanguage);
        machine.system.version.nMajor = nWindows;
        std::array<int, 4> sizes{};
        Show(DODEzoDLG(),
             [&](Screen& screen) { sizes[0] = screen.Bounds(SaveToFile).Width() - screen.Bounds(Security).Width(); });
        Show(PdfSecurityDLG(false), [&](Screen& screen) {
            sizes[1] = screen.ClientArea().Width();
            sizes[2] = screen.Bounds(UserConfirmLabel).Width();
            sizes[3] = screen.Bounds(Ok).Height();
        });
        return sizes;
    };
    const std::tuple<uint32_t, uint32_t, std::array<int, 4>> cases[] = {
        {0x0407, 10, {30, 40, 0, 0}}, {0x0407, 5, {30, 20, 0, 0}},  {0x040C, 10, {45, 40, 30, 0}},
        {0x040C, 5, {30, 20, 10, 0}}, {0x0413, 10, {25, 50, 0, 0}}, {0x0413, 5, {10, 30, 0, 0}},
        {0x0410, 10, {0, 50, 0, 0}},  {0x0C0A, 10, {0, 30, 0, 0}},  {0x0C0A, 5, {0, 0, 0, 0}},
        {0x0411, 10, {20, 0, 0, 2}},
    };
    const std::array<int, 4> english = measure(0x0409, 10);
    for (const auto& [nLanguage, nWindows, gains] : cases) {
        std::array<int, 4> sizes = measure(nLanguage, nWindows);
        std::transform(sizes.begin(), sizes.end(), english.begin(), sizes.begin(), std::minus());
        EXPECT_EQ(sizes, gains) << nLanguage << " on Windows " << nWindows;
    }
}

void ExpectOrderlyLayout(const Screen& screen, bool bRightToLeft)
{
    const std::vector<ControlId> ids = screen.Controls();
    const Box area = screen.ClientArea();
    for (size_t i = 0; i < ids.size(); ++i) {
        const Box box = screen.Bounds(ids[i]);
        EXPECT_TRUE(box.left >= 0 && box.right <= area.right && box.bottom <= area.bottom) << ids[i];
        if (box.Height() <= 2)
            continue; // a line

        // Whatever comes later in the tab order lies below, or further along the same row.
        for (size_t j = i + 1; j < ids.size(); ++j) {
            const Box later = screen.Bounds(ids[j]);
            const bool bFurther = bRightToLeft ? later.right <= box.left : later.left >= box.right;
            EXPECT_TRUE(later.top >= box.bottom || (later.bottom > box.top && bFurther) || later.Height() <= 2)
                << ids[i] << " and " << ids[j];
        }
    }
}

// Good enough for the alphabets of the access keys, whose capitals lie 32 before the small letters.
char16_t Capital(char16_t letter)
{
    const bool bSmall =
        (letter >= u'a' && letter <= u'z') || (letter >= u'α' && letter <= u'ω') || (letter >= u'а' && letter <= u'я');
    return bSmall ? letter - 32 : letter;
}

void ExpectDistinctAccessKeys(const Screen& screen)
{
    std::set<char16_t> keys;
    for (const ControlId id : screen.Controls()) {
        const std::u16string text = screen.Text(id);
        if (const size_t at = text.find(u'&'); at != text.npos) {
            EXPECT_TRUE(keys.insert(Capital(text[at + 1])).second) << ToUtf8(text);
        }
    }
    EXPECT_GE(keys.size(), 2U);
}

TEST_F(Localization, EveryLanguageIsLaidOutInOrderWithDistinctAccessKeys)
{
    for (const ShippedLanguage& language : ShippedLanguages) {
        SCOPED_TRACE(language.nResource);
        FixLanguage(language.wCode);
        ShowEachDialog([&](Screen& screen) {
            ExpectOrderlyLayout(screen, IsWrittenRightToLeft(PrimaryLanguage(language.wCode)));
            ExpectDistinctAccessKeys(screen);
        });
    }
}

} // namespace
} // namespace dodezo::test
