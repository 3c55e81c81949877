/*
 * Runs the main settings dialog with scripted user actions and checks what ends up in the
 * fixture's stored data. A script works on a Screen while the dialog is open; the assertions after
 * Show look at the result and at stored. Whole snapshots are compared where no other field may
 * change. The save and security dialogs opened from here write to stored on their own OK, so some
 * values change even when this dialog is cancelled.
 */
#include "ui/DODEzoDLG.h"
#include "ui/DialogTest.h"

#include <cstring>

namespace dodezo::test {
namespace {

using namespace Control;

class OptionsDialog : public DialogTest {
public:
    // Sets up two choices that the dialogs do not let stand together once both saving and security
    // come into play. It ticks neither SaveToFile nor Security, so a test decides which of the two
    // gives way by the box it clicks.
    void StoreOwnerPasswordWithSaveAndPrint()
    {
        stored.dwSaveOptions.mode = SaveMode::SaveAndPrint;
        stored.wSecurityOptions.bOwnerPassword = true;
        stored.szOwnerPassword.Assign("admin");
        stored.lPermissions = NoPermissions;
    }
};

TEST_F(OptionsDialog, ShowsTheSettingsAndStoresThemOnOk)
{
    stored.wPdfFlags.bEmbedFonts = true;
    stored.wPdfOutput.bSaveToFile = true;
    // Starts with two boxes ticked and two clear, so one click on each reverses all four.
    // SaveSettings is enabled along with SaveToFile and SecuritySettings along with Security,
    // hence the two buttons swap states.
    const auto flipAll = [](Screen& screen) {
        EXPECT_EQ(screen.Title(), u"PDF Settings");
        EXPECT_TRUE(screen.IsChecked(EmbedFonts) && screen.IsChecked(SaveToFile));
        EXPECT_FALSE(screen.IsChecked(Compress) || screen.IsChecked(Security));
        EXPECT_TRUE(screen.IsVisible(SaveSettings) && screen.IsEnabled(SaveSettings));
        EXPECT_FALSE(screen.IsEnabled(SecuritySettings));
        for (const ControlId id : {EmbedFonts, Compress, Security, SaveToFile})
            screen.Click(id);
        EXPECT_TRUE(screen.IsEnabled(SecuritySettings));
        EXPECT_FALSE(screen.IsEnabled(SaveSettings));
    };

    // Copied before the first Show: it proves that cancelling changes nothing, and is then edited
    // into the result expected after OK.
    ModulePrivateData expected = stored;
    EXPECT_EQ(Show(DODEzoDLG(), flipAll), Cancelled);
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));

    EXPECT_EQ(Show(DODEzoDLG(),
                   [&](Screen& screen) {
                       flipAll(screen);
                       ClickOk(screen);
                   }),
              Accepted);
    expected.wPdfFlags.bEmbedFonts = false;
    expected.wPdfFlags.bCompress = true;
    expected.wPdfFlags.bSecurity = true;
    expected.wPdfOutput.bSaveToFile = false;
    // No step of the script picks a level, yet OK after ticking Compress has to store 2 here.
    expected.wPdfCompression = 2;
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));
}

TEST_F(OptionsDialog, LeavesEveryOtherBitAlone)
{
    // With every bit set, a bit that no control shows would be noticed if OK cleared it.
    std::memset(&stored, 0xFF, sizeof stored);
    ModulePrivateData expected = stored;
    Show(DODEzoDLG(), [](Screen& screen) {
        screen.Click(Compress);
        ClickOk(screen);
    });
    expected.wPdfFlags.bCompress = false;
    // The script does not touch the save mode, but the all-ones value does not survive OK either.
    expected.dwSaveOptions.mode = SaveMode::SaveOnly;
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));
}

TEST_F(OptionsDialog, SavingAndPrintingDropsTheOwnerPasswordEvenOnCancel)
{
    StoreOwnerPasswordWithSaveAndPrint();
    // Ticking SaveToFile brings the stored SaveAndPrint into effect, and the owner password goes
    // at once. The box itself is stored only on OK, so bSaveToFile is still false.
    Show(DODEzoDLG(), [](Screen& screen) { screen.Click(SaveToFile); });
    EXPECT_FALSE(stored.wSecurityOptions.bOwnerPassword);
    EXPECT_EQ(stored.szOwnerPassword.View(), "");
    EXPECT_EQ(stored.lPermissions, AllPermissions);
    EXPECT_FALSE(stored.wPdfOutput.bSaveToFile);
}

TEST_F(OptionsDialog, AnOwnerPasswordTurnsPrintingOffWhileNothingIsSaved)
{
    StoreOwnerPasswordWithSaveAndPrint();
    // The same stored data with the other box: SaveToFile is clear, so here the password stays and
    // the mode falls back to SaveOnly.
    Show(DODEzoDLG(), [](Screen& screen) { screen.Click(Security); });
    EXPECT_EQ(stored.dwSaveOptions.mode, SaveMode::SaveOnly);
    EXPECT_EQ(stored.szOwnerPassword.View(), "admin");
}

TEST_F(OptionsDialog, TheOtherDialogsSeeItsBoxesAndStoreAtOnce)
{
    const Result result = Show(DODEzoDLG(), [&](Screen& options) {
        options.Click(Security);
        options.Click(SaveToFile);
        Open(options, SaveSettings, [](Screen& screen) {
            screen.Click(SaveAndPrint);
            ClickOk(screen);
        });
        Open(options, SecuritySettings, [](Screen& screen) { EXPECT_FALSE(screen.IsEnabled(RequireOwnerPassword)); });

        // With SaveToFile clear again, SaveAndPrint no longer blocks the owner password. Once that
        // is stored, ticking SaveToFile finds SaveAndPrint blocked instead.
        options.Click(SaveToFile);
        Open(options, SecuritySettings, [](Screen& screen) {
            screen.Click(RequireOwnerPassword);
            screen.Type(OwnerPassword, u"admin");
            screen.Type(OwnerConfirm, u"admin");
            ClickOk(screen);
        });
        options.Click(SaveToFile);
        Open(options, SaveSettings, [](Screen& screen) { EXPECT_FALSE(screen.IsEnabled(SaveAndPrint)); });
    });
    EXPECT_EQ(result, Cancelled);
    EXPECT_EQ(stored.szOwnerPassword.View(), "admin");
    EXPECT_EQ(stored.dwSaveOptions.mode, SaveMode::SaveOnly);
}

TEST_F(OptionsDialog, StoresNothingWithoutModelData)
{
    host.settings.bHasModel = false;
    StoreOwnerPasswordWithSaveAndPrint();
    stored.wPdfFlags.bSecurity = true;
    const Bytes before = Snapshot(stored);
    // With model data, this click would drop the owner password. Here even OK must leave each byte
    // as it was.
    Show(DODEzoDLG(), [](Screen& screen) {
        EXPECT_EQ(screen.Title(), u"PDF Options");
        EXPECT_FALSE(screen.IsVisible(SaveSettings));
        screen.Click(SaveToFile);
        ClickOk(screen);
    });
    EXPECT_EQ(Snapshot(stored), before);
}

TEST_F(OptionsDialog, ReportsADialogThatCannotBeShown)
{
    EXPECT_EQ(DODEzoDLG().DoModal(nullptr, nullptr, 0, nullptr), Failed);

    const auto withoutTemplates = platform::Library::Load(TestProgramFolder() + u"Answer.dll");
    // Stops the test if the library does not load, since a null handle would not test a module
    // that lacks the dialog templates.
    ASSERT_TRUE(withoutTemplates);
    EXPECT_EQ(DODEzoDLG().DoModal(nullptr, withoutTemplates.Handle(), 0, &host), Failed);

    host.settings.bHasModule = false;
    EXPECT_EQ(Show(DODEzoDLG(), ClickOk), Failed);
}

} // namespace
} // namespace dodezo::test
