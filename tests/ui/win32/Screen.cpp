/*
 * Operates real dialogs by sending window messages to their controls. WhenShown leaves its action
 * in a global slot and starts a timer, whose callback runs the action from within the dialog's own
 * message loop. Messages are sent, not posted, so the dialog has handled one before the next step.
 * Focus belongs to a thread, so scripts have to run on the thread of the dialog.
 */
#include "ui/Screen.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

#include "platform/win32/Win32.h"

namespace dodezo::test {

using namespace platform;

namespace {

// Holds one action at a time: a second WhenShown before the timer fires would replace the first.
std::function<void()> g_whenShown;

HWND AsNative(WindowHandle hWindow)
{
    return reinterpret_cast<HWND>(hWindow);
}

// The data may be written to as well as read, as WM_GETTEXT does.
LRESULT Send(WindowHandle hWindow, UINT message, WPARAM wParam = 0, const void* pData = nullptr)
{
    return SendMessageW(AsNative(hWindow), message, wParam, reinterpret_cast<LPARAM>(pData));
}

std::u16string TextOf(WindowHandle hWindow)
{
    std::u16string text(1000, u'\0');
    // The message returns the length without the closing null. Text beyond 999 characters would be
    // cut.
    text.resize(Send(hWindow, WM_GETTEXT, text.size(), text.data()));
    return text;
}

void CALLBACK OnTimer(HWND hDialog, UINT, UINT_PTR nTimer, DWORD)
{
    // Timers repeat. An action that opens another dialog runs a nested message loop, in which this
    // one would fire again.
    KillTimer(hDialog, nTimer);
    ShowWindow(hDialog, SW_SHOW); // a busy machine may deliver the timer before the dialog has been idle
    // Empties the slot before the call, so that the action can itself open a dialog and use
    // WhenShown.
    std::exchange(g_whenShown, nullptr)();
}

} // namespace

void Screen::WhenShown(std::function<void()> action)
{
    g_whenShown = std::move(action);
    SetTimer(AsNative(m_hDialog), 1, USER_TIMER_MINIMUM, OnTimer);
}

void Screen::Click(ControlId id)
{
    EXPECT_TRUE(IsEnabled(id) && IsVisible(id)) << id;
    Send(Window(id), BM_CLICK);
}

void Screen::Type(ControlId id, std::u16string_view text)
{
    Focus(id);
    SetWindowTextW(AsNative(Window(id)), L"");
    // Sent one by one because a field applies its length limit to typed characters, but not to
    // text set as a whole.
    for (const char16_t unit : text)
        Send(Window(id), WM_CHAR, unit);
}

void Screen::Focus(ControlId id)
{
    EXPECT_TRUE(IsEnabled(id) && IsVisible(id)) << id;
    SetFocus(AsNative(Window(id)));
}

void Screen::Choose(ControlId id, size_t nIndex)
{
    Focus(id);
    // This message does not make the list notify its parent, so the dialog learns of the choice
    // only when it reads the list.
    Send(Window(id), CB_SETCURSEL, nIndex);
}

void Screen::PressF1()
{
    const HELPINFO request = {sizeof request, HELPINFO_WINDOW, Focused(), GetFocus(), 0, {}};
    // Goes to the focused control, whose default handling passes it up to the dialog.
    Send(Window(Focused()), WM_HELP, 0, &request);
}

void Screen::RightClick(ControlId id)
{
    Send(m_hDialog, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Window(id)));
}

void Screen::Close()
{
    // The high word is zero, which is also the code for a clicked button.
    Send(m_hDialog, WM_COMMAND, IDCANCEL);
}

void Screen::Remove(ControlId id)
{
    DestroyWindow(AsNative(Window(id)));
}

// A dialog that has been ended is hidden until its procedure returns.
bool Screen::IsOpen() const
{
    return IsWindowVisible(AsNative(m_hDialog));
}

std::u16string Screen::Title() const
{
    return TextOf(m_hDialog);
}

Box Screen::ClientArea() const
{
    RECT area;
    GetClientRect(AsNative(m_hDialog), &area);
    return {0, 0, area.right, area.bottom};
}

std::vector<ControlId> Screen::Controls() const
{
    std::vector<ControlId> ids;
    // Windows keeps siblings in the order that the Tab key follows.
    for (HWND hItem = GetWindow(AsNative(m_hDialog), GW_CHILD); hItem; hItem = GetWindow(hItem, GW_HWNDNEXT))
        ids.push_back(static_cast<ControlId>(GetDlgCtrlID(hItem)));
    return ids;
}

ControlId Screen::Focused() const
{
    return static_cast<ControlId>(GetDlgCtrlID(GetFocus()));
}

WindowHandle Screen::Window(ControlId id) const
{
    const HWND hItem = GetDlgItem(AsNative(m_hDialog), id);
    // Only records the failure; the script continues with a null handle.
    EXPECT_TRUE(hItem) << id;
    return reinterpret_cast<WindowHandle>(hItem);
}

std::u16string Screen::Text(ControlId id) const
{
    return TextOf(Window(id));
}

bool Screen::IsChecked(ControlId id) const
{
    return Send(Window(id), BM_GETCHECK) == BST_CHECKED;
}

bool Screen::IsEnabled(ControlId id) const
{
    return IsWindowEnabled(AsNative(Window(id)));
}

bool Screen::IsVisible(ControlId id) const
{
    // Requires the dialog to be visible too, so clicking in one that has already ended fails the
    // test.
    return IsWindowVisible(AsNative(Window(id)));
}

std::vector<std::u16string> Screen::Entries(ControlId id) const
{
    // Controls without a list answer 0 to this message and give an empty result.
    std::vector<std::u16string> texts(Send(Window(id), CB_GETCOUNT));
    for (size_t i = 0; i < texts.size(); ++i) {
        texts[i].resize(Send(Window(id), CB_GETLBTEXTLEN, i));
        // The length excludes the closing null that is also written; it lands on the string's own
        // terminator.
        Send(Window(id), CB_GETLBTEXT, i, texts[i].data());
    }
    return texts;
}

FontHandle Screen::Font(ControlId id) const
{
    return reinterpret_cast<FontHandle>(Send(Window(id), WM_GETFONT));
}

Box Screen::Bounds(ControlId id) const
{
    RECT bounds;
    GetWindowRect(AsNative(Window(id)), &bounds);
    // Converts both corners from screen to client coordinates, treating the rectangle as two
    // points.
    MapWindowPoints(HWND_DESKTOP, AsNative(m_hDialog), reinterpret_cast<POINT*>(&bounds), 2);
    return {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

std::u16string WithRoot(std::u16string folder)
{
    // The path already begins with a drive or a share, so only the slashes change: C:/temp becomes
    // C:\temp.
    std::replace(folder.begin(), folder.end(), u'/', u'\\');
    return folder;
}

} // namespace dodezo::test
