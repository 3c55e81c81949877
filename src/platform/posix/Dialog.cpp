/*
 * Runs dialogs without a screen: a template becomes a MemoryDialog whose controls are plain
 * records, and the methods of Dialog read and change those records. RunModal owns the dialog and
 * takes the handler through its first and last message, so the window handle is valid only during
 * that call. Methods that are given an id which the dialog lacks change nothing and answer with an
 * empty, zero or false value.
 */
#include "platform/Dialog.h"

#include "platform/CodePage.h"
#include "platform/Resources.h"
#include "platform/System.h"
#include "platform/posix/MemoryDialog.h"

#include <utility>

namespace dodezo::platform {
namespace {

// The template reader assumes the same width, so captions and controls agree: 24 dialog units
// become 36 pixels, which is what a caption of six characters takes.
constexpr int32_t DialogCharacterWidth = 6;
constexpr int32_t SystemCharacterWidth = 8;

MemoryControl* Item(WindowHandle hDialog, ControlId id)
{
    return MemoryDialog::Of(hDialog).Find(id);
}

MemoryControl::Entry* FindEntry(WindowHandle hDialog, ControlId id, size_t nIndex)
{
    MemoryControl* pList = Item(hDialog, id);
    return pList && nIndex < pList->entries.size() ? &pList->entries[nIndex] : nullptr;
}

void NotifyIfEdit(WindowHandle hDialog, ControlId id, Command::Notification notification)
{
    // Other kinds of control stay silent, so callers need not check the kind themselves.
    const MemoryControl* pItem = Item(hDialog, id);
    if (pItem && pItem->kind == MemoryControl::Kind::Edit)
        MemoryDialog::Of(hDialog).Notify({id, notification});
}

std::u16string FromAnsi(const char* pszText)
{
    // The text must not be null. It becomes empty when the converter does not know the code page.
    return Decode(pszText, System::Get().AnsiCodePage()).value_or(u"");
}

} // namespace

// No user ever comes, so a dialog that is still open after its first message counts as one that could not be shown.
intptr_t DialogManager::RunModal(const DialogTemplate& source, WindowHandle /*hParent*/, DialogHandler& handler)
{
    // A missing resource arrives as empty data. The reader runs past its end at once, so this case
    // ends as Failed too.
    std::optional<MemoryDialog> dialog =
        MemoryDialog::FromTemplate(Resources::Get().Find(source.hModule, "Dialog", source.nId));
    if (!dialog)
        return Failed;
    dialog->pHandler = &handler;
    dialog->Send({DialogMessage::Kind::InitDialog});
    dialog->Send({DialogMessage::Kind::Destroy});
    return dialog->result.value_or(Failed);
}

void Dialog::Show() const
{
    m_hDialog->bVisible = true;
}

void Dialog::End(intptr_t result) const
{
    // This only notes the result. The controls stay usable after it, and RunModal still sends
    // Destroy before it returns the value.
    MemoryDialog::Of(m_hDialog).result = result;
}

void Dialog::SetTitle(const std::u16string& title) const
{
    m_hDialog->text = title;
}

void Dialog::SetTitle(const char* pszTitle) const
{
    SetTitle(FromAnsi(pszTitle));
}

void Dialog::EnableDlgItem(ControlId id, bool bEnable) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id))
        pItem->bEnabled = bEnable;
}

void Dialog::ShowDlgItem(ControlId id, bool bShow) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id))
        pItem->bVisible = bShow;
}

bool Dialog::IsVisible(ControlId id) const
{
    const MemoryControl* pItem = Item(m_hDialog, id);
    // The control's own flag decides; whether the dialog itself is shown plays no part.
    return pItem && pItem->bVisible;
}

void Dialog::SetCheck(ControlId id, bool bChecked) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id))
        pItem->bChecked = bChecked;
}

void Dialog::Focus(ControlId id) const
{
    ControlId& focus = MemoryDialog::Of(m_hDialog).focus;
    // The new focus is stored before the old control's loss is reported, so a handler that looks
    // at the focus finds the current one. Focusing the same control again reports nothing.
    if (id != focus && Item(m_hDialog, id))
        NotifyIfEdit(m_hDialog, std::exchange(focus, id), Command::Notification::EditLostFocus);
}

void Dialog::SetText(ControlId id, const std::u16string& text) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id)) {
        pItem->text = text;
        pItem->nCaret = 0;
    }
    // This comes after the text is stored, so that the handler reads the new one. It is sent for
    // an unchanged text as well, so a handler that sets the same edit again needs a condition that
    // ends the cycle.
    NotifyIfEdit(m_hDialog, id, Command::Notification::EditChanged);
}

void Dialog::SetText(ControlId id, const char* pszText) const
{
    SetText(id, FromAnsi(pszText));
}

std::u16string Dialog::Text(ControlId id, size_t nMostUnits) const
{
    const MemoryControl* pItem = Item(m_hDialog, id);
    return pItem ? pItem->text.substr(0, nMostUnits) : u"";
}

void Dialog::ReadText(ControlId id, std::span<char> buffer) const
{
    // The buffer needs at least one byte, for the terminator. With four bytes and the text
    // "abcdef", Text gives "abcd", copy takes "abc" and returns 3, and the zero goes to index 3.
    const std::string text = Encode(Text(id, buffer.size()), System::Get().AnsiCodePage()).value_or("");
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

void Dialog::LimitText(ControlId id, size_t nMostCharacters) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id))
        pItem->nTextLimit = nMostCharacters;
}

void Dialog::SetCaret(ControlId id, size_t nPosition) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id))
        pItem->nCaret = std::min(nPosition, pItem->text.size());
}

void Dialog::UseFont(ControlId id, FontHandle hFont) const
{
    // A null font, as ScreenFonts::Create returns on failure, leaves the control with the font it
    // had. The control does not own the handle.
    if (MemoryControl* pItem = Item(m_hDialog, id); pItem && hFont)
        pItem->hFont = hFont;
}

std::optional<size_t> Dialog::AddEntry(ControlId id, const std::u16string& text) const
{
    MemoryControl* pList = Item(m_hDialog, id);
    if (!pList)
        return std::nullopt;
    pList->entries.push_back({text});
    return pList->entries.size() - 1;
}

std::optional<size_t> Dialog::AddEntry(ControlId id, const char* pszText) const
{
    return AddEntry(id, FromAnsi(pszText));
}

void Dialog::SetEntryData(ControlId id, size_t nIndex, uint32_t dwData) const
{
    if (MemoryControl::Entry* pEntry = FindEntry(m_hDialog, id, nIndex))
        pEntry->dwData = dwData;
}

std::optional<uint32_t> Dialog::EntryData(ControlId id, size_t nIndex) const
{
    const MemoryControl::Entry* pEntry = FindEntry(m_hDialog, id, nIndex);
    return pEntry ? std::optional(pEntry->dwData) : std::nullopt;
}

void Dialog::Select(ControlId id, size_t nIndex) const
{
    // An index past the end clears the selection: with three entries, 3 selects nothing. The
    // handler is not told.
    if (MemoryControl* pList = Item(m_hDialog, id))
        pList->selection = nIndex < pList->entries.size() ? std::optional(nIndex) : std::nullopt;
}

std::optional<size_t> Dialog::Selection(ControlId id) const
{
    const MemoryControl* pList = Item(m_hDialog, id);
    return pList ? pList->selection : std::nullopt;
}

void Dialog::ResizeDialog(int32_t dx, int32_t dy) const
{
    m_hDialog->width += dx;
    m_hDialog->height += dy;
}

void Dialog::ResizeDlgItem(ControlId id, int32_t dx, int32_t dy) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id)) {
        pItem->width += dx;
        pItem->height += dy;
    }
}

void Dialog::MoveDlgItem(ControlId id, int32_t dx, int32_t dy) const
{
    if (MemoryControl* pItem = Item(m_hDialog, id)) {
        pItem->left += dx;
        pItem->top += dy;
    }
}

int32_t Dialog::ItemWidth(ControlId id) const
{
    const MemoryControl* pItem = Item(m_hDialog, id);
    return pItem ? pItem->width : 0;
}

int32_t Dialog::CaptionWidth(ControlId id) const
{
    // SIZE_MAX asks for the uncut text. Each UTF-16 unit counts as one character of fixed width.
    return static_cast<int32_t>(Text(id, SIZE_MAX).size()) * DialogCharacterWidth;
}

int32_t Dialog::WidthInSystemFont(std::string_view text) const
{
    return static_cast<int32_t>(text.size()) * SystemCharacterWidth;
}

int32_t Dialog::PixelsPerInch() const
{
    return 96;
}

} // namespace dodezo::platform
