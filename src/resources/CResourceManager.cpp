#include "resources/CResourceManager.h"

#include "base/Text.h"
#include "platform/Registry.h"
#include "platform/Resources.h"

namespace dodezo {

CResourceManager::CResourceManager() : m_wUILanguage(GetUILanguage(true)), m_wCurLanguage(m_wUILanguage) {}

bool CResourceManager::LoadStringResource(platform::ModuleHandle hModule, uint16_t nId, Slot slot)
{
    const auto resource = StringResource::Parse(platform::Resources::Get().Find(hModule, "Strings", nId));
    if (resource)
        (resource->IsWide() ? Texts(slot).wide : Texts(slot).ansi) = *resource;
    return resource.has_value();
}

bool CResourceManager::SelectLanguageSection(uint16_t wLanguage, Slot slot)
{
    TextSlot& texts = Texts(slot);
    for (const StringResource& resource : {texts.ansi, texts.wide}) {
        if (const std::optional<size_t> section = resource.FindSection(wLanguage)) {
            texts.cursor = section;
            texts.bWideSection = resource.IsWide();
            if (slot == Slot::First)
                m_wCurLanguage = wLanguage;
            return true;
        }
    }
    const uint16_t wPrimary = wLanguage & 0xFF;
    return wPrimary != wLanguage && SelectLanguageSection(wPrimary, slot);
}

std::optional<std::u16string> CResourceManager::LookUpString(TextId id, size_t nMostUnits, Slot slot) const
{
    const TextSlot& texts = Texts(slot);
    if (!texts.cursor)
        return std::nullopt;
    return (texts.bWideSection ? texts.wide : texts.ansi)
        .FindText(*texts.cursor, static_cast<uint16_t>(id), nMostUnits);
}

std::u16string CResourceManager::AnsiToWide(std::string_view text)
{
    m_nCodePage = ConversionCodePage();
    return ToWide(text, m_nCodePage);
}

std::string CResourceManager::WideToAnsi(std::u16string_view text)
{
    m_nCodePage = ConversionCodePage();
    return ToMultiByte(text, m_nCodePage);
}

std::optional<std::string> CResourceManager::CopyString(std::u16string_view text, bool bForce) const
{
    return bForce ? std::optional(dodezo::CopyString(text, m_nCodePage, bForce)) : std::nullopt;
}

std::optional<Bytes> CResourceManager::ReadRegistryValue(const std::u16string& key, const std::u16string& name)
{
    using namespace platform;
    const auto pKey = Registry::Get().Open(Hive::LocalMachine, key, KeyAccess::Read);
    return pKey ? pKey->Read(name) : std::nullopt;
}

} // namespace dodezo
