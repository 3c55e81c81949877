#include "ui/ContextHelp.h"
#include "ui/DODEzoDLG.h"
#include "ui/DialogTest.h"
#include "ui/PdfSaveToFileDLG.h"
#include "ui/PdfSecurityDLG.h"

namespace dodezo::test {
namespace {

using namespace Control;
using testing::Each;
using testing::IsEmpty;
using testing::SizeIs;

class Help : public DialogTest {
public:
    Help()
    {
        create_directory(scratch.Path() / u"-Driver ファイル");
        directory = scratch.File(u"-Driver ファイル") + u'\\';
    }

    void Install(std::u16string_view name) const { WriteWholeFile(scratch.Path() / u"-Driver ファイル" / name, ""); }

    std::pair<std::u16string, std::u16string> ViewerOn(const std::u16string& name)
    {
        const std::u16string viewer = machine.system.WindowsFolder() + u"\\hh.exe";
        return {viewer, u'"' + viewer + u"\" \"" + directory + name + u"::12518.html\""};
    }

    ScratchFolder scratch;
    std::u16string& directory = host.settings.driverDirectory;
};

// The dialog font's test of the host's language leaves that language to the dialog, on systems that have Segoe UI.
TEST_F(Help, F1OpensTheHelpOfTheDialogsLanguageInEveryDialog)
{
    FixLanguage(0x0407);
    host.settings.nUILanguage = 0x0409;
    Install(u"ZRGKDE82.CHM");
    Install(u"ZRGKEN82.CHM");
    for (const auto& [nWindows, name] : {std::pair(5U, u"ZRGKDE82.CHM"), {6U, u"ZRGKEN82.CHM"}}) {
        machine.system.version.nMajor = nWindows;
        shell.programs.clear();
        ShowEachDialog([](Screen& screen) {
            screen.Focus(Ok);
            screen.PressF1();
        });
        Show(PdfSaveToFileDLG(false), [](Screen& screen) { screen.RightClick(AutoSave); });
        EXPECT_THAT(shell.programs, testing::AllOf(SizeIs(4), Each(ViewerOn(name)))) << "Windows " << nWindows;
    }
    EXPECT_THAT(shell.popups, IsEmpty());
}

TEST_F(Help, PopUpHelpKeepsTheFixedLanguageWhereHtmlHelpTakesTheHosts)
{
    FixLanguage(0x0407);
    host.settings.nUILanguage = 0x0409;
    for (const std::u16string_view name : {u"ZRWTDE82.HLP", u"ZRWTEN82.HLP", u"ZRGKDE82.CHM", u"ZRGKEN82.CHM"})
        Install(name);
    Show(DODEzoDLG(), [](Screen& screen) {
        screen.RightClick(Compress);
        screen.PressF1();
    });
    ASSERT_THAT(shell.popups, SizeIs(1));
    EXPECT_EQ(shell.popups[0].file, directory + u"ZRWTDE82.HLP");
    EXPECT_THAT(shell.programs, testing::ElementsAre(ViewerOn(u"ZRGKEN82.CHM")));
}

TEST_F(Help, TheViewerGetsTheFamilysFileOrItsEnglishOne)
{
    Install(u"ZRGOKO82.CHM");
    Install(u"ZRGKPO82.CHM");
    const std::tuple<uint32_t, bool, std::u16string> cases[] = {
        {0x0412, true, u"ZRGOKO82.CHM"}, {0x0412, false, u"ZRGKEN82.CHM"}, {0x0415, false, u"ZRGKPO82.CHM"},
        {0x0415, true, u"ZRGOEN82.CHM"}, {0x041E, false, u"ZRGKEN82.CHM"},
    };
    for (const auto& [nLanguage, bFamilyGO, name] : cases) {
        host.settings.model.Set(ModelCap::HelpFamilyGO, bFamilyGO);
        ASSERT_TRUE(ContextHelp(host.settings).ShowHtmlHelp(PrimaryLanguage(nLanguage), u"12518.html"));
        EXPECT_EQ(shell.programs.back(), ViewerOn(name));
    }
}

TEST_F(Help, ADirectoryCannotAddToTheCommand)
{
    directory = uR"(C:\" -decompile C:\ ")";
    EXPECT_FALSE(ContextHelp(host.settings).ShowHtmlHelp(Language::English, u"12518.html"));
    EXPECT_THAT(shell.programs, IsEmpty());
}

TEST_F(Help, ARightClickPopsUpTheControlsTopic)
{
    FixLanguage(0x0C0A);
    Show(DODEzoDLG(), [&](Screen& screen) {
        screen.RightClick(Compress);
        EXPECT_THAT(shell.popups, IsEmpty()) << "no help file is installed";
        Install(u"ZRWTEN82.HLP");
        screen.RightClick(Compress);
        ASSERT_THAT(shell.popups, SizeIs(1));
        EXPECT_EQ(shell.popups[0].hWindow, screen.Window(Compress));
    });
    Install(u"ZRWTSP82.HLP");
    Show(PdfSecurityDLG(false), [](Screen& screen) { screen.RightClick(PasswordsHeading); });
    EXPECT_FALSE(ContextHelp(host.settings).ShowWinHelp(nullptr, platform::HelpRequest::Key, {}));

    ASSERT_THAT(shell.popups, SizeIs(2));
    EXPECT_EQ(shell.popups[0].file, directory + u"ZRWTEN82.HLP");
    EXPECT_EQ(shell.popups[0].request, platform::HelpRequest::ContextMenu);
    EXPECT_EQ(shell.popups[0].topics[Compress], 879);
    EXPECT_EQ(shell.popups[1].file, directory + u"ZRWTSP82.HLP");
    EXPECT_EQ(shell.popups[1].topics[PasswordsHeading], 100);
    EXPECT_EQ(shell.popups[1].topics[OwnerConfirm], 885);
}

TEST(HelpFiles, OfOtherFamiliesDependOnTheModel)
{
    const auto full = MdBase();
    auto reduced = MdBase();
    reduced.wHelpModelCode = 101;
    EXPECT_EQ(SelectChmNameFH(Language::German, nullptr), u"ZRFHEN82.CHM");
    EXPECT_EQ(SelectChmNameFH(Language::German, &full), u"ZRFHDE29.CHM");
    EXPECT_EQ(SelectChmNameFH(Language::TraditionalChinese, &reduced), u"ZRFLTS29.CHM");
    EXPECT_EQ(SelectChmNameFH(Language::Korean, &full), u"ZRFLKO29.CHM");
    EXPECT_EQ(SelectChmNameFH(Language::Polish, &reduced), u"ZRFLEN82.CHM");
    EXPECT_EQ(SelectChmNameOH(&reduced), u"ZROLEN29.CHM");
}

} // namespace
} // namespace dodezo::test
