// Plays the user of test_dialogs.py: in the dialogs of the built library it chooses AES 256, a password, and printing
// and saving into the folder "saved". It writes the settings block that results to the file "settings".
//
//     choose_settings LIBRARY PASSWORD

#include "host/ModuleInterfaces.h"
#include "platform/Library.h"
#include "resources/ResourceIds.h"
#include "support/TestFiles.h"
#include "support/TestHost.h"
#include "ui/Screen.h"

#include "support/win32/ActiveWindow.h"

using namespace dodezo;
using namespace dodezo::test;

namespace {

// Only starts a timer and returns, so it has to come before the call that opens the dialog.
void WhenShown(const std::function<void(Screen)>& user)
{
    WhenActive([user](HWND hDialog) { user(Screen(reinterpret_cast<platform::WindowHandle>(hDialog))); });
}

void ChooseEncryption(Screen options, const std::u16string& password)
{
    options.Click(Control::Security);
    // The password is captured by reference, which relies on the click below returning only after
    // the dialog has closed.
    WhenShown([&](Screen security) {
        security.Choose(Control::Encryption, 3);
        security.Click(Control::RequireUserPassword);
        security.Type(Control::UserPassword, password);
        security.Type(Control::UserConfirm, password);
        security.Click(Control::Ok);
    });
    options.Click(Control::SecuritySettings);
}

void ChooseSaving(Screen options)
{
    options.Click(Control::SaveToFile);
    WhenShown([](Screen saving) {
        saving.Click(Control::SaveAndPrint);
        saving.Click(Control::AutoSave);
        // An absolute path means the same folder whatever the current directory of the process
        // that uses the settings.
        saving.Type(Control::Folder, std::filesystem::absolute("saved").u16string());
        saving.Click(Control::Ok);
    });
    options.Click(Control::SaveSettings);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const auto library = platform::Library::Load(std::filesystem::absolute(argv[1]).u16string());
    auto* pGetClass = library.Find<GetClassExport>("GetClass");
    if (!pGetClass)
        return 2;

    TestHost host;
    host.settings.model.wPdfLevel = 17;
    // Declared after library and host, so it is destroyed before either of them.
    const Released<CApiDialog> pDialog(static_cast<CApiDialog*>(pGetClass("PDLDLG", ModuleInterfaceVersion)));
    // WhenActive holds one callback at a time. It takes this one out before calling it, which
    // leaves room for the inner dialogs to set theirs.
    WhenShown([&](Screen options) {
        ChooseEncryption(options, Widen(argv[2]));
        ChooseSaving(options);
        options.Click(Control::Ok);
    });
    // Any other result ends the program with status 1, and no settings file is written.
    if (pDialog->DoModal(nullptr, library.Handle(), 0, &host) != 1)
        return 1;
    WriteWholeFile(std::filesystem::absolute("settings"), AsText(BytesOf(host.settings.module)));
}
