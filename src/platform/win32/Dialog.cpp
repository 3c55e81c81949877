#include "platform/Dialog.h"

#include "platform/win32/WindowContext.h"

namespace dodezo::platform {
namespace {

constexpr UINT OnlyGeometry = SWP_NOZORDER | SWP_NOACTIVATE;

HWND AsNative(WindowHandle hWindow)
{
    return reinterpret_cast<HWND>(hWindow);
}

HWND Item(WindowHandle hDialog, ControlId id)
{
    return GetDlgItem(AsNative(hDialog), id);
}

std::optional<DialogMessage> Translate(UINT message, WPARAM wParam, LPARAM lParam)
{
    using enum DialogMessage::Kind;
    switch (message) {
    case WM_INITDIALOG:
        return DialogMessage{InitDialog, wParam, lParam};
    case WM_COMMAND:
        return DialogMessage{Command, wParam, lParam};
    case WM_DESTROY:
        return DialogMessage{Destroy, wParam, lParam};
    case WM_HELP:
        return DialogMessage{Help, wParam, lParam};
    case WM_CONTEXTMENU:
        return DialogMessage{ContextMenu, wParam, lParam, reinterpret_cast<WindowHandle>(wParam)};
    default:
        return std::nullopt;
    }
}

INT_PTR CALLBACK Dispatch(HWND hDialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetWindowLongPtrW(hDialog, GWLP_USERDATA, lParam);
    auto* pHandler = reinterpret_cast<DialogHandler*>(GetWindowLongPtrW(hDialog, GWLP_USERDATA));
    const std::optional<DialogMessage> translated = Translate(message, wParam, lParam);
    return pHandler && translated && pHandler->DialogProc(reinterpret_cast<WindowHandle>(hDialog), *translated);
}

// The answer of a list, whose errors are negative.
template <class Result>
std::optional<Result> AskList(HWND hList, UINT message, WPARAM wParam, const void* pData = nullptr,
                              decltype(&SendMessageW) send = SendMessageW)
{
    const LRESULT result = hList ? send(hList, message, wParam, reinterpret_cast<LPARAM>(pData)) : CB_ERR;
    return result < 0 ? std::nullopt : std::optional(static_cast<Result>(result));
}

RECT ScreenBounds(HWND hWindow)
{
    RECT bounds{};
    GetWindowRect(hWindow, &bounds);
    return bounds;
}

RECT RectScreenToClient(HWND hWindow, RECT bounds)
{
    MapWindowPoints(HWND_DESKTOP, hWindow, reinterpret_cast<POINT*>(&bounds), 2);
    return bounds;
}

void Resize(HWND hWindow, int32_t dx, int32_t dy)
{
    const RECT bounds = ScreenBounds(hWindow);
    SetWindowPos(hWindow, nullptr, 0, 0, bounds.right - bounds.left + dx, bounds.bottom - bounds.top + dy,
                 OnlyGeometry | SWP_NOMOVE);
}

} // namespace

intptr_t DialogManager::RunModal(const DialogTemplate& source, WindowHandle hParent, DialogHandler& handler)
{
    // Windows answers a parent that is no window with 0, which would read as Cancel.
    if (hParent && !IsWindow(AsNative(hParent)))
        return Failed;

    const auto hModule = reinterpret_cast<HINSTANCE>(source.hModule);
    const auto pHandler = reinterpret_cast<LPARAM>(&handler);
    if (source.bAnsiWindow)
        return DialogBoxParamA(hModule, MAKEINTRESOURCEA(source.nId), AsNative(hParent), Dispatch, pHandler);
    return DialogBoxParamW(hModule, MAKEINTRESOURCEW(source.nId), AsNative(hParent), Dispatch, pHandler);
}

void Dialog::Show() const
{
    ShowWindow(AsNative(m_hDialog), SW_SHOW);
}

void Dialog::End(intptr_t result) const
{
    EndDialog(AsNative(m_hDialog), result);
}

void Dialog::SetTitle(const std::u16string& title) const
{
    SetWindowTextW(AsNative(m_hDialog), Native(title));
}

void Dialog::SetTitle(const char* pszTitle) const
{
    SetWindowTextA(AsNative(m_hDialog), pszTitle);
}

void Dialog::EnableDlgItem(ControlId id, bool bEnable) const
{
    EnableWindow(Item(m_hDialog, id), bEnable);
}

void Dialog::ShowDlgItem(ControlId id, bool bShow) const
{
    ShowWindow(Item(m_hDialog, id), bShow ? SW_SHOW : SW_HIDE);
}

bool Dialog::IsVisible(ControlId id) const
{
    return IsWindowVisible(Item(m_hDialog, id));
}

void Dialog::SetCheck(ControlId id, bool bChecked) const
{
    CheckDlgButton(AsNative(m_hDialog), id, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void Dialog::Focus(ControlId id) const
{
    if (const HWND hItem = Item(m_hDialog, id))
        SetFocus(hItem);
}

void Dialog::SetText(ControlId id, const std::u16string& text) const
{
    SetDlgItemTextW(AsNative(m_hDialog), id, Native(text));
}

void Dialog::SetText(ControlId id, const char* pszText) const
{
    SetDlgItemTextA(AsNative(m_hDialog), id, pszText);
}

std::u16string Dialog::Text(ControlId id, size_t nMostUnits) const
{
    std::u16string text(nMostUnits + 1, u'\0');
    text.resize(GetDlgItemTextW(AsNative(m_hDialog), id, NativeBuffer(text), static_cast<int>(text.size())));
    return text;
}

void Dialog::ReadText(ControlId id, std::span<char> buffer) const
{
    GetDlgItemTextA(AsNative(m_hDialog), id, buffer.data(), static_cast<int>(buffer.size()));
}

void Dialog::LimitText(ControlId id, size_t nMostCharacters) const
{
    SendDlgItemMessageW(AsNative(m_hDialog), id, EM_LIMITTEXT, nMostCharacters, 0);
}

void Dialog::SetCaret(ControlId id, size_t nPosition) const
{
    SendDlgItemMessageW(AsNative(m_hDialog), id, EM_SETSEL, nPosition, static_cast<LPARAM>(nPosition));
}

void Dialog::UseFont(ControlId id, FontHandle hFont) const
{
    if (hFont)
        SendDlgItemMessageW(AsNative(m_hDialog), id, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), TRUE);
}

std::optional<size_t> Dialog::AddEntry(ControlId id, const std::u16string& text) const
{
    return AskList<size_t>(Item(m_hDialog, id), CB_ADDSTRING, 0, text.c_str());
}

std::optional<size_t> Dialog::AddEntry(ControlId id, const char* pszText) const
{
    return AskList<size_t>(Item(m_hDialog, id), CB_ADDSTRING, 0, pszText, SendMessageA);
}

void Dialog::SetEntryData(ControlId id, size_t nIndex, uint32_t dwData) const
{
    SendDlgItemMessageW(AsNative(m_hDialog), id, CB_SETITEMDATA, nIndex, dwData);
}

std::optional<uint32_t> Dialog::EntryData(ControlId id, size_t nIndex) const
{
    return AskList<uint32_t>(Item(m_hDialog, id), CB_GETITEMDATA, nIndex);
}

void Dialog::Select(ControlId id, size_t nIndex) const
{
    SendDlgItemMessageW(AsNative(m_hDialog), id, CB_SETCURSEL, nIndex, 0);
}

std::optional<size_t> Dialog::Selection(ControlId id) const
{
    return AskList<size_t>(Item(m_hDialog, id), CB_GETCURSEL, 0);
}

void Dialog::ResizeDialog(int32_t dx, int32_t dy) const
{
    Resize(AsNative(m_hDialog), dx, dy);
}

void Dialog::ResizeDlgItem(ControlId id, int32_t dx, int32_t dy) const
{
    Resize(Item(m_hDialog, id), dx, dy);
}

// The size is left alone: a closed drop-down list reports a height that has no room for its entries.
void Dialog::MoveDlgItem(ControlId id, int32_t dx, int32_t dy) const
{
    const HWND hItem = Item(m_hDialog, id);
    const RECT bounds = RectScreenToClient(AsNative(m_hDialog), ScreenBounds(hItem));
    SetWindowPos(hItem, nullptr, bounds.left + dx, bounds.top + dy, 0, 0, OnlyGeometry | SWP_NOSIZE);
}

int32_t Dialog::ItemWidth(ControlId id) const
{
    const RECT bounds = ScreenBounds(Item(m_hDialog, id));
    return bounds.right - bounds.left;
}

int32_t Dialog::CaptionWidth(ControlId id) const
{
    const HWND hItem = Item(m_hDialog, id);
    const std::u16string caption = Text(id, static_cast<size_t>(GetWindowTextLengthW(hItem)));
    const WindowContext context(hItem);
    const HGDIOBJ hOldFont =
        SelectObject(context.Get(), reinterpret_cast<HFONT>(SendMessageW(hItem, WM_GETFONT, 0, 0)));
    RECT bounds{};
    DrawTextW(context.Get(), Native(caption), -1, &bounds, DT_CALCRECT | DT_SINGLELINE);
    SelectObject(context.Get(), hOldFont);
    return bounds.right;
}

int32_t Dialog::WidthInSystemFont(std::string_view text) const
{
    SIZE size{};
    GetTextExtentPoint32A(WindowContext(AsNative(m_hDialog)).Get(), text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int32_t Dialog::PixelsPerInch() const
{
    return GetDeviceCaps(WindowContext(AsNative(m_hDialog)).Get(), LOGPIXELSY);
}

} // namespace dodezo::platform
