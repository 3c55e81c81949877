#pragma once

#include "resources/CResourceManager.h"

#include <optional>
#include <string>

namespace dodezo {

struct LocalText {
    std::u16string text;       // empty when English lacks it too
    bool bFallback = false;    // the language's section lacks the text, so this is the English one
    bool bWideSection = false; // it comes from a UTF-16 resource
};

// A dialog's source of texts: those of one language, with English for whatever that lacks.
class CResourceHandler {
public:
    struct Source {
        std::u16string modulePath;                 // of a module that is loaded already; empty for the program
        platform::ModuleHandle hStandIn = nullptr; // serves when no such module is loaded
    };

    // Without a fixed language, the texts are in that of the user's locale.
    CResourceHandler(Source source, std::optional<uint16_t> fixedLanguage);

    LocalText GetString(TextId id, size_t nMostUnits, bool bForceEnglish = false);

private:
    void LoadTexts();

    CResourceManager m_Manager;
    Source m_source;
    uint16_t m_wLanguage;
    bool m_bLoaded = false;
};

} // namespace dodezo
