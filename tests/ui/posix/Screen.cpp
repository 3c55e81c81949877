/*
 * Operates dialogs that exist only as MemoryDialog objects, with no window system behind them. An
 * action first changes the state of a control and then sends the dialog the notification or
 * message that a user would have caused; queries read the same state back. Everything runs
 * synchronously, so the dialog has reacted by the time an action returns.
 */
#include "ui/Screen.h"

#include "platform/posix/MemoryDialog.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace dodezo::test {

using namespace platform;
using Kind = MemoryControl::Kind;

namespace {

// Throws for an unknown id, which ends the script instead of letting it go on with nothing. The
// reference points into the dialog's own controls and dangles once Remove has erased that control.
MemoryControl& Item(WindowHandle hDialog, ControlId id)
{
    MemoryControl* pItem = MemoryDialog::Of(hDialog).Find(id);
    return pItem ? *pItem : throw std::out_of_range("no such control");
}

} // namespace

void Screen::WhenShown(std::function<void()> action)
{
    // There is no message loop to wait for, so the action runs before this returns. A dialog that
    // ended during its initialisation has no user left, and the action is dropped.
    if (IsOpen())
        action();
}

void Screen::Click(ControlId id)
{
    // Also makes the test fail for a disabled or hidden control, though the click still goes on.
    Focus(id);
    MemoryDialog& dialog = MemoryDialog::Of(m_hDialog);
    MemoryControl& button = Item(m_hDialog, id);
    if (button.kind == Kind::CheckBox)
        button.bChecked = !button.bChecked;
    // All radio buttons of a dialog count as one group: the clicked one is set and each other one
    // cleared.
    for (MemoryControl& other : dialog.controls) {
        if (button.kind == Kind::RadioButton && other.kind == Kind::RadioButton)
            other.bChecked = &other == &button;
    }
    // Comes last because the dialog's handler reads the new state, and may end the dialog.
    dialog.Notify({id, Command::Notification::Clicked});
}

void Screen::Type(ControlId id, std::u16string_view text)
{
    Focus(id);
    // Cuts the text where a real field would stop accepting characters.
    Dialog(m_hDialog).SetText(id, std::u16string(text.substr(0, Item(m_hDialog, id).nTextLimit)));
}

void Screen::Focus(ControlId id)
{
    EXPECT_TRUE(IsEnabled(id) && IsVisible(id)) << id;
    Dialog(m_hDialog).Focus(id);
}

void Screen::Choose(ControlId id, size_t nIndex)
{
    Focus(id);
    Dialog(m_hDialog).Select(id, nIndex);
}

void Screen::PressF1()
{
    // Fails the test if the dialog does not handle the request.
    EXPECT_TRUE(MemoryDialog::Of(m_hDialog).Send({DialogMessage::Kind::Help}));
}

void Screen::RightClick(ControlId id)
{
    EXPECT_TRUE(MemoryDialog::Of(m_hDialog).Send({.kind = DialogMessage::Kind::ContextMenu, .hClicked = Window(id)}));
}

void Screen::Close()
{
    // The number Windows gives to Cancel. The dialog is notified directly, so this works even if
    // the button is disabled or missing.
    constexpr ControlId Cancel = 2;
    MemoryDialog::Of(m_hDialog).Notify({Cancel, Command::Notification::Clicked});
}

void Screen::Remove(ControlId id)
{
    std::erase_if(MemoryDialog::Of(m_hDialog).controls, [id](const MemoryControl& item) { return item.id == id; });
}

bool Screen::IsOpen() const
{
    // A result is present from the moment the dialog is ended, even while its script is still
    // running.
    return !MemoryDialog::Of(m_hDialog).result;
}

std::u16string Screen::Title() const
{
    return m_hDialog->text;
}

Box Screen::ClientArea() const
{
    return {0, 0, m_hDialog->width, m_hDialog->height};
}

std::vector<ControlId> Screen::Controls() const
{
    std::vector<ControlId> ids;
    for (const MemoryControl& item : MemoryDialog::Of(m_hDialog).controls)
        ids.push_back(item.id);
    return ids;
}

ControlId Screen::Focused() const
{
    return MemoryDialog::Of(m_hDialog).focus;
}

WindowHandle Screen::Window(ControlId id) const
{
    // The control object itself serves as the window handle.
    return &Item(m_hDialog, id);
}

std::u16string Screen::Text(ControlId id) const
{
    const MemoryControl& item = Item(m_hDialog, id);
    // A list with a selection shows the chosen entry; anything else shows its own text.
    return item.selection ? item.entries[*item.selection].text : item.text;
}

bool Screen::IsChecked(ControlId id) const
{
    return Item(m_hDialog, id).bChecked;
}

bool Screen::IsEnabled(ControlId id) const
{
    return Item(m_hDialog, id).bEnabled;
}

bool Screen::IsVisible(ControlId id) const
{
    return Item(m_hDialog, id).bVisible;
}

std::vector<std::u16string> Screen::Entries(ControlId id) const
{
    std::vector<std::u16string> texts;
    for (const MemoryControl::Entry& entry : Item(m_hDialog, id).entries)
        texts.push_back(entry.text);
    return texts;
}

FontHandle Screen::Font(ControlId id) const
{
    return Item(m_hDialog, id).hFont;
}

Box Screen::Bounds(ControlId id) const
{
    const MemoryControl& item = Item(m_hDialog, id);
    // Controls store position and size, Box wants edges: left 10 and width 50 give right 60.
    return {item.left, item.top, item.left + item.width, item.top + item.height};
}

// //tmp/folder is a path on Linux, and a share to the dialog.
std::u16string WithRoot(std::u16string folder)
{
    // Turns /tmp/folder into \tmp\folder; the backslash put in front then makes it \\tmp\folder.
    std::replace(folder.begin(), folder.end(), u'/', u'\\');
    return u'\\' + folder;
}

} // namespace dodezo::test
