#pragma once

#include "platform/Dialog.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

// What stands in for windows on Linux. Nothing is drawn; whoever plays the user works on these objects.

namespace dodezo::platform {

// What a WindowHandle points to. Lengths are the pixels of a screen with 96 to the inch.
struct OpaqueWindow {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
    std::u16string text;
    bool bVisible = false;
};

struct MemoryControl : OpaqueWindow {
    enum class Kind {
        Label,
        PushButton,
        CheckBox,
        RadioButton,
        Edit,
        List,
    };

    struct Entry {
        std::u16string text;
        uint32_t dwData = 0;
    };

    ControlId id = 0;
    Kind kind = Kind::Label;
    bool bEnabled = true;
    bool bChecked = false;
    FontHandle hFont = nullptr;
    size_t nTextLimit = SIZE_MAX;
    size_t nCaret = 0;
    std::vector<Entry> entries;
    std::optional<size_t> selection;
};

struct MemoryDialog : OpaqueWindow {
    // From a dialog template in the format of Windows; nothing for one that is cut short.
    static std::optional<MemoryDialog> FromTemplate(std::span<const uint8_t> data);
    static MemoryDialog& Of(WindowHandle hDialog) { return *static_cast<MemoryDialog*>(hDialog); }

    MemoryControl* Find(ControlId id);
    bool Send(const DialogMessage& message) { return pHandler->DialogProc(this, message); }
    void Notify(Command command) { Send({DialogMessage::Kind::Command, command.Pack()}); }

    DialogHandler* pHandler = nullptr;
    std::vector<MemoryControl> controls;
    ControlId focus = 0;
    std::optional<intptr_t> result;
};

} // namespace dodezo::platform
