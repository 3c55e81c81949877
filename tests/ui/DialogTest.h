#pragma once

#include "host/ModuleInterfaces.h"
#include "resources/ResourceIds.h"
#include "support/TestDesktop.h"
#include "support/TestHost.h"
#include "support/TestMachine.h"
#include "ui/Screen.h"

#include <gmock/gmock.h>

namespace dodezo::test {

// Plays the host and the user of the dialogs, on an English system with a device that takes AES.
class DialogTest : public testing::Test, private platform::DialogManager {
public:
    using Script = std::function<void(Screen&)>;
    using Result = intptr_t;
    static constexpr Result Accepted = 1;
    static constexpr Result Cancelled = 0;
    using DialogManager::Failed;

    DialogTest() { host.settings.model.wPdfLevel = 17; }
    ~DialogTest() override { EXPECT_THAT(fonts.living, testing::IsEmpty()); }

    // Shows the dialog and lets the script operate it. If the script leaves it open, it is cancelled.
    Result Show(CApiDialog&& dialog, Script script);

    // Clicks a button that opens a further dialog, and lets the script operate that.
    void Open(Screen& screen, ControlId button, Script script);

    void ShowEachDialog(const Script& script);
    void FixLanguage(uint32_t nLanguage);

    // What the control's font was asked for as; empty for the template's font.
    std::string FontOf(const Screen& screen, ControlId id) const;

    static void ClickOk(Screen& screen) { screen.Click(Control::Ok); }
    static void JustLook(Screen&) {}

    TestMachine machine;
    TestLocale locale;
    TestFonts fonts;
    TestShell shell;
    TestHost host;
    ModulePrivateData& stored = host.settings.module;

    Script beforeInit = JustLook;
    platform::DialogTemplate lastTemplate{};

private:
    intptr_t RunModal(const platform::DialogTemplate& source, platform::WindowHandle hParent,
                      platform::DialogHandler& handler) override;

    Script m_nextScript;
    Replacement m_installed{*this};
};

inline Bytes Snapshot(const ModulePrivateData& settings)
{
    const ByteView bytes = BytesOf(settings);
    return {bytes.begin(), bytes.end()};
}

} // namespace dodezo::test
