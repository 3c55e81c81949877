#pragma once

#include "platform/Dialog.h"

#include <functional>
#include <string>
#include <vector>

namespace dodezo::test {

using platform::ControlId;

// In pixels, from the corner of the dialog's client area.
struct Box {
    int left;
    int top;
    int right;
    int bottom;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
};

// A dialog as its user sees and operates it: real windows in win32/, controls in memory in posix/. What is disabled or
// hidden cannot be operated, and trying fails the test.
class Screen {
public:
    explicit Screen(platform::WindowHandle hDialog) : m_hDialog(hDialog) {}

    // Runs the action as soon as the dialog waits for its user.
    void WhenShown(std::function<void()> action);

    void Click(ControlId id);
    void Type(ControlId id, std::u16string_view text); // in place of what it holds; the focus stays there
    void Focus(ControlId id);
    void Choose(ControlId id, size_t nIndex);
    void PressF1();
    void RightClick(ControlId id);
    void Close(); // the button in the title bar
    void Remove(ControlId id);

    [[nodiscard]] platform::WindowHandle Handle() const { return m_hDialog; }
    [[nodiscard]] bool IsOpen() const;
    [[nodiscard]] std::u16string Title() const;
    [[nodiscard]] Box ClientArea() const;
    [[nodiscard]] std::vector<ControlId> Controls() const; // in tab order
    [[nodiscard]] ControlId Focused() const;

    [[nodiscard]] platform::WindowHandle Window(ControlId id) const;
    [[nodiscard]] std::u16string Text(ControlId id) const;
    [[nodiscard]] bool IsChecked(ControlId id) const;
    [[nodiscard]] bool IsEnabled(ControlId id) const;
    [[nodiscard]] bool IsVisible(ControlId id) const;
    [[nodiscard]] std::vector<std::u16string> Entries(ControlId id) const;
    [[nodiscard]] platform::FontHandle Font(ControlId id) const;
    [[nodiscard]] Box Bounds(ControlId id) const;

private:
    platform::WindowHandle m_hDialog;
};

// A path without a closing backslash, in a form that has a drive or a share on this system.
std::u16string WithRoot(std::u16string folder);

} // namespace dodezo::test
