#pragma once

#include "host/Language.h"
#include "platform/Shell.h"

#include <span>
#include <string>
#include <string_view>

namespace dodezo {

class CApiSettings;
struct MdBase;

// Names and opens the help files of the driver directory, in the UI language or else in English. It lives for one
// request. Pop-up help is in the settings' language, HTML Help in the one that its dialog shows.
class ContextHelp {
public:
    explicit ContextHelp(CApiSettings& settings);

    // Pop-up help for one control. False without a window or a help file.
    [[nodiscard]] bool ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request,
                                   std::span<const platform::HelpTopic> topics) const;

    // Starts the HTML Help viewer on the topic. False when it did not start.
    [[nodiscard]] bool ShowHtmlHelp(Language language, std::u16string_view topic) const;

private:
    std::u16string m_directory;
    Language m_language;
    const MdBase* m_pModel;
};

// The names of the HTML Help files, by device family. The devices of this module are of the first two.
std::u16string SelectChmNameGK(Language language);
std::u16string SelectChmNameGO(Language language);
std::u16string SelectChmNameFH(Language language, const MdBase* pModel);
std::u16string SelectChmNameOH(const MdBase* pModel);
std::u16string SelectChmNameFH29();

// False for the models that have a reduced help file.
bool IsFullHelpModel(uint16_t wHelpModelCode);

} // namespace dodezo
