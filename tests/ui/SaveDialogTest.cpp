/*
 * Tests the dialog for saving the PDF, from its choices to the folder it checks, tidies, creates
 * and stores. Scripts type into the dialog through Screen, and the fixture's shell records
 * warnings and stands in for the folder browser. Folders are made below a scratch folder, so the
 * disk can be inspected after OK. NormalizeFolder is also tested directly, without a dialog.
 */
#include "ui/DialogTest.h"
#include "ui/FolderPath.h"
#include "ui/PdfSaveToFileDLG.h"

#include <bit>

namespace dodezo::test {
namespace {

using namespace Control;
using testing::ElementsAre;

// root is initialised from scratch and therefore has to be declared after it. It has no closing
// backslash, so tests append theirs.
class SaveDialog : public DialogTest {
public:
    ScratchFolder scratch;
    std::u16string root = WithRoot(scratch.Path().u16string());
};

TEST_F(SaveDialog, StoresTheChoicesAndCreatesTheFolder)
{
    // Compared again after OK, because checking and creating the folder must not leave the process
    // in another current folder.
    const std::filesystem::path currentFolder = std::filesystem::current_path();
    const Result result = Show(PdfSaveToFileDLG(false), [&](Screen& screen) {
        EXPECT_EQ(screen.Title(), u"Print and Save Settings");
        EXPECT_THAT(screen.Entries(FileName),
                    ElementsAre(u"Replace default file", u"Use default file + date and time"));
        EXPECT_TRUE(screen.IsChecked(SaveOnly));
        for (const ControlId id : {FileName, FolderLabel, Folder, Browse})
            EXPECT_FALSE(screen.IsEnabled(id)) << id;
        screen.Click(SaveAndPrint);
        EXPECT_FALSE(screen.IsChecked(SaveOnly));
        screen.Click(AutoSave);
        screen.Choose(FileName, 1);
        // The space before the backslashes and the doubled backslash are both dropped, and a
        // closing one is added, as the stored folder shows below.
        screen.Type(Folder, root + uR"(\new \\報告)");
        ClickOk(screen);
    });
    EXPECT_EQ(result, Accepted);
    // Comparing the raw word checks the three choices together and also that no other bit was set.
    EXPECT_EQ(std::bit_cast<uint32_t>(stored.dwSaveOptions), 0x00010102U);
    EXPECT_EQ(stored.wszDefaultFolder.View(), root + uR"(\new\報告\)");
    EXPECT_TRUE(is_directory(scratch.Path() / u"new" / u"報告"));
    EXPECT_EQ(std::filesystem::current_path(), currentFolder);

    // The lower half stays as stored above, while the upper half is filled with ones. OK without a
    // change must give all of them back.
    stored.dwSaveOptions = std::bit_cast<SaveOptionBits>(0xFFFF0102U);
    const Bytes before = Snapshot(stored);
    EXPECT_EQ(Show(PdfSaveToFileDLG(false), ClickOk), Accepted);
    EXPECT_EQ(Snapshot(stored), before);
}

TEST_F(SaveDialog, CorrectsWhatCannotBeShown)
{
    stored.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    // The list has two entries, so 5 selects none of them and the dialog falls back to the first.
    // SaveAndPrint likewise gives way to SaveOnly because of the owner password.
    stored.dwSaveOptions.fileName = FileNameChoice{5};
    stored.wSecurityOptions.bOwnerPassword = true;
    stored.wszDefaultFolder.Assign(u"not checked, because nothing is saved automatically");
    const Result result = Show(PdfSaveToFileDLG(true), [](Screen& screen) {
        EXPECT_TRUE(screen.IsChecked(SaveOnly));
        EXPECT_FALSE(screen.IsEnabled(SaveAndPrint));
        EXPECT_EQ(screen.Text(FileName), u"Replace default file");
        ClickOk(screen);
    });
    EXPECT_EQ(result, Accepted);
    EXPECT_EQ(std::bit_cast<uint32_t>(stored.dwSaveOptions), 0U);
}

TEST_F(SaveDialog, RefusesFoldersThatWillNotDo)
{
    // An ordinary file, so that the last case asks for a folder below something that cannot
    // contain one.
    WriteWholeFile(scratch.Path() / "file", "");
    const std::string unreachable = "The path could not be found. Make sure the path is correct.";
    const std::string invalid = "The default file directory is not a valid path. Please enter a valid path.";
    // A missing drive, an incomplete share and a plain relative name count as unreachable. The
    // parent folder, a forward slash within a name and a path through a file count as invalid. The
    // Q: case relies on the machine having no such drive.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"", "Specify a default folder for the saved files."},
        {u"\\", invalid},
        {u"Q:\\pdf", unreachable},
        {uR"(\\)", unreachable},
        {uR"(\\tmp)", unreachable},
        {u"nowhere", unreachable},
        {u"..", invalid},
        {root + u"\\a/b", invalid},
        {root + u"\\file\\below", invalid},
    };

    const Bytes before = Snapshot(stored);
    for (const auto& each : cases) {
        SCOPED_TRACE(ToUtf8(each.first));
        // The shell outlives each dialog, and the check below expects exactly one warning per
        // case.
        shell.warnings.clear();
        Show(PdfSaveToFileDLG(false), [&](Screen& screen) {
            screen.Click(AutoSave);
            screen.Type(Folder, each.first);
            ClickOk(screen);
            EXPECT_TRUE(screen.IsOpen());
            EXPECT_EQ(screen.Focused(), Folder);

            // As when the application shuts down: the window goes without a Cancel.
            platform::Dialog(screen.Handle()).End(Cancelled);
        });
        EXPECT_THAT(shell.warnings, ElementsAre("Print and Save Settings\n" + each.second));
        EXPECT_EQ(Snapshot(stored), before);
    }
    // None of the refused folders may have been created, not even in part.
    EXPECT_THAT(scratch.Names(), ElementsAre(u"file"));
}

TEST(FolderPath, IsTidied)
{
    // An empty folder stays empty instead of becoming a backslash. Spaces go only before a
    // backslash, not within a name, and three leading backslashes shrink to the two of a share.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u""},
        {u"E:", uR"(E:\)"},
        {u"E:data", uR"(E:\data\)"},
        {uR"(D:\\pdf  \\out)", uR"(D:\pdf\out\)"},
        {uR"(C:\my files\\)", uR"(C:\my files\)"},
        {uR"(\\srv\share)", uR"(\\srv\share\)"},
        {uR"(\\\srv)", uR"(\\srv\)"},
    };
    for (const auto& [typed, tidy] : cases)
        EXPECT_EQ(ToUtf8(NormalizeFolder(typed)), ToUtf8(tidy));
}

TEST_F(SaveDialog, CutsALongFolderBetweenCharacters)
{
    const std::u16string kanji(130, u'報');
    // The limit is 240 bytes in the code page of the language. In Japanese the kanji takes two: 3
    // + 118 * 2 = 239, and one more would make 241. The ü counts as one, so 4 + 118 * 2 = 240 just
    // fits. In the last case each kanji counts as one as well, and 263 characters are cut to 240.
    const struct Case {
        uint32_t nLanguage;
        std::u16string typed;
        size_t nKept;
    } cases[] = {
        {0x0411, u"C:\\" + kanji, 3 + 118},
        {0x0411, u"C:\\ü" + kanji, 4 + 118}, // what the code page lacks is not turned into a question mark
        {0x0409, u"C:\\" + kanji + kanji, 240},
    };
    stored.dwSaveOptions.bAutoSave = true;
    for (const Case& each : cases) {
        FixLanguage(each.nLanguage);
        Show(PdfSaveToFileDLG(false), [&](Screen& screen) {
            // The second round replaces text that has already been cut, and has to end with the
            // same result.
            for (int round = 0; round < 2; ++round) {
                screen.Type(Folder, each.typed);
                EXPECT_EQ(ToUtf8(screen.Text(Folder)), ToUtf8(each.typed.substr(0, each.nKept)));
            }
        });
    }
}

TEST_F(SaveDialog, TakesTheFolderFromTheBrowser)
{
    stored.dwSaveOptions.bAutoSave = true;
    for (const bool bAnsi : {false, true}) {
        host.settings.dwEnvironmentCode = bAnsi ? AnsiEnvironment : 0;
        stored.wszDefaultFolder.Assign(u"C:\\old\\");
        // Without a chosen folder the browser counts as cancelled, and the first click on Browse
        // must leave the old text alone.
        shell.chosenFolder.reset();
        Show(PdfSaveToFileDLG(false), [&](Screen& screen) {
            screen.Click(Browse);
            EXPECT_EQ(screen.Text(Folder), u"C:\\old\\");
            shell.chosenFolder = root + u"\\Büro";
            screen.Click(Browse);
            // Only the field differs between the two environments. OK adds the closing backslash
            // where it is missing, so the stored folder is the same.
            EXPECT_EQ(screen.Text(Folder), root + (bAnsi ? u"\\Büro" : u"\\Büro\\"));
            ClickOk(screen);
        });
        // Emptied while being read, so that the second pass cannot succeed on the caption of the
        // first.
        EXPECT_EQ(std::exchange(shell.browserCaption, u""), u"Select location of default PDF file:");
        EXPECT_EQ(stored.wszDefaultFolder.View(), root + u"\\Büro\\");
    }
}

} // namespace
} // namespace dodezo::test
