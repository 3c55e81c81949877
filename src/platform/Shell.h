#pragma once

#include "platform/Handles.h"
#include "platform/Service.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace dodezo::platform {

enum class HelpRequest {
    Key, // F1, or the question mark of the title bar
    ContextMenu,
};

struct HelpTopic {
    uint32_t nControl;
    int32_t nTopic;
};

// The desktop's services around a dialog. Linux has the folders, but nobody to ask and no viewers.
class Shell : public Service<Shell> {
public:
    virtual bool CanListFolder(const std::u16string& path);

    // Makes a new folder, and its parents where they are missing.
    virtual bool CreateFolder(const std::u16string& path);

    // Lets the user pick a folder of the file system. The wide form starts at the computer's drives.
    virtual std::optional<std::u16string> BrowseForFolder(WindowHandle hOwner, const std::u16string& caption);
    virtual std::optional<std::string> BrowseForFolderAnsi(WindowHandle hOwner, const std::string& caption);

    // A message box with an exclamation mark and an OK button.
    virtual void ShowWarning(WindowHandle hOwner, const std::u16string& text, const std::u16string& title);

    virtual void ShowPopupHelp(WindowHandle hWindow, const std::u16string& helpFile, HelpRequest request,
                               std::span<const HelpTopic> topics);

    // Starts exactly that program, which is not searched for, and does not wait for it.
    virtual bool StartProgram(const std::u16string& path, const std::u16string& commandLine);
};

} // namespace dodezo::platform
