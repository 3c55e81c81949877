/*
 * Tests the dialog for passwords and encryption level, mainly by comparing the stored data before
 * and after. Scripts tick the boxes, type each password twice and press OK; a refusal must leave
 * the dialog open and the data untouched. The constructor argument tells the dialog whether the
 * document is also saved, which together with SaveAndPrint rules out an owner password. Further
 * tests look at the memory of the dialog object, at the trace and at an exception thrown during
 * OK.
 */
#include "ui/DialogTest.h"
#include "ui/PdfSecurityDLG.h"

#include <cstring>

namespace dodezo::test {
namespace {

using namespace Control;
using enum SecurityLevel;
using testing::ElementsAre;

class SecurityDialog : public DialogTest {
public:
    // Fills the options with ones, which ticks both password boxes and also sets bits that no
    // control shows. The two passwords differ because equal ones are refused on OK.
    void StoreBothPasswords()
    {
        std::memset(&stored.wSecurityOptions, 0xFF, sizeof stored.wSecurityOptions);
        stored.szOwnerPassword.Assign("admin");
        stored.szUserPassword.Assign("open");
        stored.wSecurityLevel = Aes128;
        stored.lPermissions = NoPermissions;
    }
};

TEST_F(SecurityDialog, StoresNewPasswordsAndTheLevel)
{
    const Result result = Show(PdfSecurityDLG(false), [](Screen& screen) {
        EXPECT_EQ(screen.Title(), u"Security Settings");
        EXPECT_EQ(screen.Focused(), Ok);
        EXPECT_THAT(screen.Entries(Encryption), ElementsAre(u"Arc4 40", u"Arc4 128", u"AES 128", u"AES 256"));
        EXPECT_FALSE(screen.IsEnabled(OwnerPassword) || screen.IsEnabled(UserConfirm));
        screen.Choose(Encryption, 3);
        screen.Click(RequireOwnerPassword);
        // The field takes 16 characters, so the rest is cut off and the confirmation below
        // matches.
        screen.Type(OwnerPassword, u"0123456789abcdefTOO LONG");
        screen.Type(OwnerConfirm, u"0123456789abcdef");
        screen.Click(RequireUserPassword);
        screen.Type(UserPassword, u"5 € Gebühr");
        screen.Type(UserConfirm, u"5 € Gebühr");
        ClickOk(screen);
    });
    EXPECT_EQ(result, Accepted);
    EXPECT_EQ(stored.wSecurityLevel, Aes256);
    EXPECT_TRUE(stored.wSecurityOptions.bOwnerPassword && stored.wSecurityOptions.bUserPassword);
    EXPECT_EQ(stored.szOwnerPassword.View(), "0123456789abcdef");
    // Passwords are stored in the Windows code page, where the euro sign is 0x80 and ü is 0xFC.
    // Each escape ends before a character that is no hexadecimal digit; otherwise it would swallow
    // the next letter.
    EXPECT_EQ(stored.szUserPassword.View(), "5 \x80 Geb\xFChr");
    // The script sets no permissions: storing an owner password brings this value with it, and
    // clearing the password brings -4 in the next test.
    EXPECT_EQ(stored.lPermissions, 192);
}

TEST_F(SecurityDialog, KeepsStoredPasswordsUntilTheirBoxIsCleared)
{
    StoreBothPasswords();
    ModulePrivateData expected = stored;
    Show(PdfSecurityDLG(false), [](Screen& screen) {
        EXPECT_TRUE(screen.IsChecked(RequireOwnerPassword) && screen.IsEnabled(OwnerConfirm));
        EXPECT_EQ(screen.Text(UserConfirm), u"open");
        ClickOk(screen);
    });
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));

    // Clearing the box without OK must not touch the password; only the next Show, which confirms,
    // removes it.
    Show(PdfSecurityDLG(false), [](Screen& screen) { screen.Click(RequireOwnerPassword); });
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));

    Show(PdfSecurityDLG(false), [](Screen& screen) {
        screen.Click(RequireOwnerPassword);
        ClickOk(screen);
    });
    expected.wSecurityOptions.bOwnerPassword = false;
    expected.szOwnerPassword.Assign("");
    expected.lPermissions = -4;
    EXPECT_EQ(Snapshot(stored), Snapshot(expected));
}

TEST_F(SecurityDialog, RefusesPasswordsThatWillNotDo)
{
    // Starts with the line break because the caption before it names the password concerned.
    const std::string differ = "\nThe passwords you typed do not match. Please type password in both text boxes again.";
    const std::string empty =
        "Passwords\nOne or more password text boxes are empty. Please type all required passwords.";
    const std::string equal =
        "Passwords\nThe passwords for changing security settings and opening documents must be different.";

    // The order of typed and left in each case below.
    constexpr ControlId Edits[] = {OwnerPassword, OwnerConfirm, UserPassword, UserConfirm};
    // The cases fix the order of the checks. Confirmations come first, the owner's before the
    // user's: in the first row b and c differ too, but only the owner's fields are reported and
    // emptied. The second row has an empty owner password, yet the mismatch is what counts. Empty
    // fields come next and equal passwords last, with nothing cleared and the focus left on Ok.
    // Upper and lower case are different, as a and A show.
    const struct Case {
        const char16_t* typed[4];
        std::string warning;
        ControlId focus;
        const char16_t* left[4];
    } cases[] = {
        {{u"a", u"A", u"b", u"c"}, "Owner Password" + differ, OwnerPassword, {u"", u"", u"b", u"c"}},
        {{u"", u"", u"b", u""}, "User Password" + differ, UserPassword, {u"", u"", u"", u""}},
        {{u"", u"", u"", u""}, empty, OwnerPassword, {u"", u"", u"", u""}},
        {{u"a", u"a", u"", u""}, empty, UserPassword, {u"a", u"a", u"", u""}},
        {{u"a", u"a", u"a", u"a"}, equal, Ok, {u"a", u"a", u"a", u"a"}},
    };

    // Both boxes have to be ticked, or the password fields would be disabled and typing would fail
    // the test.
    StoreBothPasswords();
    const Bytes before = Snapshot(stored);
    for (const Case& each : cases) {
        shell.warnings.clear();
        Show(PdfSecurityDLG(false), [&](Screen& screen) {
            for (size_t i = 0; i < 4; ++i)
                screen.Type(Edits[i], each.typed[i]);
            ClickOk(screen);
            EXPECT_TRUE(screen.IsOpen());
            EXPECT_EQ(screen.Focused(), each.focus);
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(screen.Text(Edits[i]), each.left[i]);
        });
        EXPECT_THAT(shell.warnings, ElementsAre(each.warning));
        EXPECT_EQ(Snapshot(stored), before);
    }
}

TEST_F(SecurityDialog, ASavedAndPrintedDocumentGetsNoOwnerPassword)
{
    StoreBothPasswords();
    stored.dwSaveOptions.mode = SaveMode::SaveAndPrint;
    Show(PdfSecurityDLG(true), [](Screen& screen) {
        EXPECT_FALSE(screen.IsChecked(RequireOwnerPassword));
        for (const ControlId id :
             {RequireOwnerPassword, OwnerPasswordLabel, OwnerPassword, OwnerConfirmLabel, OwnerConfirm})
            EXPECT_FALSE(screen.IsEnabled(id)) << id;
        // OK removes the stored owner password although its box could not be clicked; the user
        // password is not affected.
        ClickOk(screen);
    });
    EXPECT_EQ(stored.szOwnerPassword.View(), "");
    EXPECT_EQ(stored.szUserPassword.View(), "open");
    EXPECT_EQ(stored.lPermissions, -4);
}

TEST_F(SecurityDialog, NeverWeakensALevelMoreThanTheDeviceDemands)
{
    // With wPdfLevel 0 the list has other captions and no AES, so both AES levels become
    // Rc4With128Bits rather than the weakest. A stored value outside the list, such as 4, falls
    // back to the first entry.
    const struct Case {
        uint16_t wPdfLevel;
        SecurityLevel before;
        const char16_t* pszShown;
        SecurityLevel after;
    } cases[] = {
        {17, Rc4With128Bits, u"Arc4 128", Rc4With128Bits}, {18, Aes256, u"AES 256", Aes256},
        {17, SecurityLevel{4}, u"Arc4 40", Rc4With40Bits}, {0, Rc4With40Bits, u"40 Bit", Rc4With40Bits},
        {0, Aes128, u"128 Bit", Rc4With128Bits},           {0, Aes256, u"128 Bit", Rc4With128Bits},
    };
    for (const Case& each : cases) {
        host.settings.model.wPdfLevel = each.wPdfLevel;
        stored.wSecurityLevel = each.before;
        Show(PdfSecurityDLG(false), [&](Screen& screen) {
            EXPECT_EQ(screen.Text(Encryption), each.pszShown);
            ClickOk(screen);
        });
        EXPECT_EQ(stored.wSecurityLevel, each.after);
    }

    // The model still has level 0 from the last case, which would turn Aes256 into Rc4With128Bits.
    // With the list gone before initialisation there is no selection to read, and the stored level
    // has to stay.
    beforeInit = [](Screen& screen) { screen.Remove(Encryption); };
    stored.wSecurityLevel = Aes256;
    EXPECT_EQ(Show(PdfSecurityDLG(false), ClickOk), Accepted);
    EXPECT_EQ(stored.wSecurityLevel, Aes256);
}

TEST_F(SecurityDialog, LeavesNoPasswordInItsObjectOrTheTrace)
{
    // Without the trace the last check could pass simply because there were no lines to look at.
    machine.SetTrace(true);
    StoreBothPasswords();
    for (const Script& script : {Script(ClickOk), Script(JustLook)}) {
        PdfSecurityDLG dialog(false);
        // Searches the bytes of the object itself, so a password kept behind a pointer would not
        // be found.
        const auto holdsPassword = [&] {
            const std::string_view memory(reinterpret_cast<const char*>(&dialog), sizeof dialog);
            return Contains(memory, "admin") || Contains(memory, "open");
        };
        Show(std::move(dialog), [&](Screen& screen) {
            // Shows that the dialog on screen is this very object. Had Show moved it elsewhere,
            // the check after closing would look at the wrong memory and prove nothing.
            EXPECT_TRUE(holdsPassword());
            script(screen);
        });
        EXPECT_FALSE(holdsPassword());
    }
    EXPECT_THAT(machine.system.debugLines, testing::Each(testing::Not(testing::HasSubstr("admin"))));
}

TEST_F(SecurityDialog, AnExceptionClosesItAsAFailure)
{
    shell.bWarningThrows = true;
    const Bytes before = Snapshot(stored);
    const Result result = Show(PdfSecurityDLG(false), [](Screen& screen) {
        // The ticked box with empty fields makes OK raise a warning, and the warning throws. The
        // dialog must already have ended when the click returns, with Failed rather than
        // Cancelled.
        screen.Click(RequireUserPassword);
        ClickOk(screen);
        EXPECT_FALSE(screen.IsOpen());
    });
    EXPECT_EQ(result, Failed);
    EXPECT_EQ(Snapshot(stored), before);
}

} // namespace
} // namespace dodezo::test
