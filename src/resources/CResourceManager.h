#pragma once

#include "platform/Handles.h"
#include "resources/ResourceIds.h"
#include "resources/StringResource.h"

#include <optional>
#include <string>

namespace dodezo {

// Holds the loaded texts, and works out the language of a user whose settings fix none. The texts stay in their
// module, which must outlive the manager.
class CResourceManager {
public:
    // Each slot holds one single-byte and one UTF-16 resource, and has a current section in one of the two.
    enum class Slot {
        First,
        Second,
    };

    CResourceManager();

    // Texts
    bool LoadStringResource(platform::ModuleHandle hModule, uint16_t nId, Slot slot = Slot::First);

    // The language's section, else that of its primary language. With neither, the current section stays.
    bool SelectLanguageSection(uint16_t wLanguage, Slot slot = Slot::First);

    // The text in the current section.
    [[nodiscard]] std::optional<std::u16string> LookUpString(TextId id, size_t nMostUnits,
                                                             Slot slot = Slot::First) const;

    [[nodiscard]] bool IsWideSection() const { return Texts(Slot::First).bWideSection; }
    [[nodiscard]] uint16_t CurrentLanguage() const { return m_wCurLanguage; }

    // Conversions. The first two also change the manager's code page to the system's.
    std::u16string AnsiToWide(std::string_view text);
    std::string WideToAnsi(std::u16string_view text);
    [[nodiscard]] std::optional<std::string> CopyString(std::u16string_view text, bool bForce) const;

    // Languages
    [[nodiscard]] uint16_t UILanguage() const { return m_wUILanguage; }
    [[nodiscard]] uint32_t TextCodePage() const { return m_nCodePage; }

    // The language of the user's locale, or else that of Windows itself.
    uint16_t GetUILanguage(bool bFromLocale);
    static uint16_t GetSystemLanguage();

    // The language if a font for it is installed, else English.
    uint32_t SelectDialogFont(uint32_t nLanguage);
    bool UseSegoeUI();

    // A value below HKEY_LOCAL_MACHINE.
    static std::optional<Bytes> ReadRegistryValue(const std::u16string& key, const std::u16string& name);

private:
    struct TextSlot {
        StringResource ansi;
        StringResource wide;
        std::optional<size_t> cursor;
        bool bWideSection = false;
    };

    TextSlot& Texts(Slot slot) { return m_slots[static_cast<size_t>(slot)]; }
    [[nodiscard]] const TextSlot& Texts(Slot slot) const { return m_slots[static_cast<size_t>(slot)]; }

    TextSlot m_slots[2];
    uint32_t m_nCodePage = 1250;
    uint16_t m_wUILanguage;
    uint16_t m_wCurLanguage;
};

} // namespace dodezo
