#pragma once

#include "platform/Handles.h"
#include "platform/ScreenFont.h"
#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dodezo::platform {

using ControlId = uint16_t;

// What a control reports, as it is packed into the first parameter of a command.
struct Command {
    enum class Notification : uint16_t {
        Clicked = 0,
        EditLostFocus = 0x0200,
        EditChanged = 0x0300,
    };

    ControlId id;
    Notification notification;

    static constexpr Command Unpack(uintptr_t wParam)
    {
        return {static_cast<ControlId>(wParam), static_cast<Notification>(wParam >> 16 & 0xFFFF)};
    }
    [[nodiscard]] constexpr uintptr_t Pack() const { return static_cast<uintptr_t>(notification) << 16 | id; }
};

struct DialogMessage {
    enum class Kind {
        InitDialog,
        Command,
        Destroy,
        Help,
        ContextMenu,
    };

    Kind kind;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    WindowHandle hClicked = nullptr; // of a context menu
};

class DialogHandler {
public:
    // True tells the system that the message needs no more work.
    virtual bool DialogProc(WindowHandle hDialog, const DialogMessage& message) noexcept = 0;

protected:
    ~DialogHandler() = default;
};

struct DialogTemplate {
    ModuleHandle hModule;
    uint16_t nId;
    bool bAnsiWindow = false;
};

// Runs dialogs: as real windows, or on Linux as controls in memory.
class DialogManager : public Service<DialogManager> {
public:
    static constexpr intptr_t Failed = -1;

    // What the dialog was ended with, or Failed when it could not be shown.
    virtual intptr_t RunModal(const DialogTemplate& source, WindowHandle hParent, DialogHandler& handler);
};

// A running dialog, borrowed. Lengths are pixels, and narrow texts are in the ANSI code page. An operation on a
// control that the dialog does not have does nothing.
class Dialog {
public:
    explicit Dialog(WindowHandle hDialog = nullptr) : m_hDialog(hDialog) {}

    [[nodiscard]] WindowHandle Handle() const { return m_hDialog; }

    void Show() const;
    void End(intptr_t result) const;
    void SetTitle(const std::u16string& title) const;
    void SetTitle(const char* pszTitle) const;

    // States
    void EnableDlgItem(ControlId id, bool bEnable = true) const;
    void DisableDlgItem(ControlId id) const { EnableDlgItem(id, false); }
    void ShowDlgItem(ControlId id, bool bShow = true) const;
    void HideDlgItem(ControlId id) const { ShowDlgItem(id, false); }
    [[nodiscard]] bool IsVisible(ControlId id) const;
    void SetCheck(ControlId id, bool bChecked) const;
    void Focus(ControlId id) const;

    // Texts. Setting the text of an edit control makes it report a change.
    void SetText(ControlId id, const std::u16string& text) const;
    void SetText(ControlId id, const char* pszText) const;
    [[nodiscard]] std::u16string Text(ControlId id, size_t nMostUnits) const;
    void ReadText(ControlId id, std::span<char> buffer) const; // as much as fits, and a terminator
    void LimitText(ControlId id, size_t nMostCharacters) const;
    void SetCaret(ControlId id, size_t nPosition) const;
    void UseFont(ControlId id, FontHandle hFont) const; // with null, the control keeps the font that it has

    // Drop-down lists. Adding gives the entry's index, or nothing on failure.
    [[nodiscard]] std::optional<size_t> AddEntry(ControlId id, const std::u16string& text) const;
    [[nodiscard]] std::optional<size_t> AddEntry(ControlId id, const char* pszText) const;
    void SetEntryData(ControlId id, size_t nIndex, uint32_t dwData) const;
    [[nodiscard]] std::optional<uint32_t> EntryData(ControlId id, size_t nIndex) const;
    void Select(ControlId id, size_t nIndex) const;
    [[nodiscard]] std::optional<size_t> Selection(ControlId id) const;

    // Layout. What is resized keeps its top left corner.
    void ResizeDialog(int32_t dx, int32_t dy) const;
    void ResizeDlgItem(ControlId id, int32_t dx, int32_t dy) const;
    void MoveDlgItem(ControlId id, int32_t dx, int32_t dy) const;
    [[nodiscard]] int32_t ItemWidth(ControlId id) const;
    [[nodiscard]] int32_t CaptionWidth(ControlId id) const; // in the control's own font
    [[nodiscard]] int32_t WidthInSystemFont(std::string_view text) const;
    [[nodiscard]] int32_t PixelsPerInch() const;

private:
    WindowHandle m_hDialog;
};

} // namespace dodezo::platform
