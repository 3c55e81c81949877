#include "ui/DialogTest.h"

#include "platform/Resources.h"
#include "ui/DODEzoDLG.h"
#include "ui/PdfSaveToFileDLG.h"
#include "ui/PdfSecurityDLG.h"

#include <utility>

namespace dodezo::test {

using namespace platform;

namespace {

// Stands between the system and a dialog, and brings the user in once the dialog is set up.
struct User final : DialogHandler {
    User(DialogHandler& handler, DialogTest::Script before, DialogTest::Script after)
        : dialog(handler), beforeInit(std::move(before)), script(std::move(after))
    {
    }

    bool DialogProc(WindowHandle hDialog, const DialogMessage& message) noexcept override
    {
        if (message.kind != DialogMessage::Kind::InitDialog)
            return dialog.DialogProc(hDialog, message);

        Screen screen(hDialog);
        beforeInit(screen);
        const bool bHandled = dialog.DialogProc(hDialog, message);
        screen.WhenShown([this, screen]() mutable {
            script(screen);
            if (screen.IsOpen())
                screen.Close();
        });
        return bHandled;
    }

    DialogHandler& dialog;
    DialogTest::Script beforeInit;
    DialogTest::Script script;
};

} // namespace

DialogTest::Result DialogTest::Show(CApiDialog&& dialog, Script script)
{
    bool bRan = false;
    m_nextScript = [&](Screen& screen) {
        bRan = true;
        script(screen);
    };
    const Result result = dialog.DoModal(nullptr, Resources::Get().FindModule(u""), 0, &host);
    EXPECT_TRUE(bRan || !host.settings.bHasModule) << "the dialog never waited for its user";
    m_nextScript = nullptr;
    return result;
}

void DialogTest::Open(Screen& screen, ControlId button, Script script)
{
    m_nextScript = std::move(script);
    screen.Click(button);
    EXPECT_FALSE(m_nextScript) << "no dialog was opened";
}

void DialogTest::ShowEachDialog(const Script& script)
{
    EXPECT_EQ(Show(DODEzoDLG(), script), Cancelled);
    EXPECT_EQ(Show(PdfSecurityDLG(false), script), Cancelled);
    EXPECT_EQ(Show(PdfSaveToFileDLG(false), script), Cancelled);
}

void DialogTest::FixLanguage(uint32_t nLanguage)
{
    stored.bFixedUILanguage = 1;
    stored.dwUILanguage = nLanguage;
}

std::string DialogTest::FontOf(const Screen& screen, ControlId id) const
{
    const auto found = fonts.living.find(screen.Font(id));
    return found == fonts.living.end() ? "" : found->second;
}

intptr_t DialogTest::RunModal(const DialogTemplate& source, WindowHandle hParent, DialogHandler& handler)
{
    lastTemplate = source;
    User user(handler, beforeInit, std::exchange(m_nextScript, nullptr));
    return DialogManager::RunModal(source, hParent, user);
}

} // namespace dodezo::test
