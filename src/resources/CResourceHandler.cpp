#include "resources/CResourceHandler.h"

#include "base/Table.h"
#include "host/Language.h"
#include "platform/Resources.h"

namespace dodezo {
namespace {

constexpr auto EnglishSlot = CResourceManager::Slot::Second;
constexpr auto EnglishSection = static_cast<uint16_t>(Language::English);
constexpr uint16_t EnglishResource = 10000;
constexpr uint16_t EuropeanPortugueseResource = 10007;

uint16_t ResourceOf(uint16_t wLanguage)
{
    using enum Language;
    static constexpr Row<Language, uint16_t> Resources[] = {
        {Dutch, 10001},
        {French, 10002},
        {German, 10003},
        {Italian, 10004},
        {Portuguese, 10005},
        {Spanish, 10006},
        {Danish, 10010},
        {Finnish, 10011},
        {Norwegian, 10012},
        {Japanese, 10013},
        {Czech, 10014},
        {Korean, 10015},
        {SimplifiedChinese, 10016},
        {TraditionalChinese, 10017},
        {Turkish, 10018},
        {Thai, 10019},
        {Greek, 10020},
        {Romanian, 10023},
        {Russian, 10025},
        {Arabic, 10026},
        {Hungarian, 10027},
        {Swedish, 10028},
        {Polish, 10030},
        {Hebrew, 10031},
        {Catalan, 10032},
        {Vietnamese, 10033},
    };
    if (wLanguage == EuropeanPortuguese)
        return EuropeanPortugueseResource;
    return LookUp(Resources, PrimaryLanguage(wLanguage)).value_or(EnglishResource);
}

} // namespace

CResourceHandler::CResourceHandler(Source source, std::optional<uint16_t> fixedLanguage)
    : m_source(std::move(source)), m_wLanguage(fixedLanguage.value_or(m_Manager.UILanguage()))
{
}

LocalText CResourceHandler::GetString(TextId id, size_t nMostUnits, bool bForceEnglish)
{
    if (!m_bLoaded)
        LoadTexts();

    if (!bForceEnglish) {
        std::u16string text = m_Manager.LookUpString(id, nMostUnits).value_or(u"");
        if (!text.empty())
            return {.text = std::move(text), .bWideSection = m_Manager.IsWideSection()};
    }
    return {.text = m_Manager.LookUpString(id, nMostUnits, EnglishSlot).value_or(u""), .bFallback = !bForceEnglish};
}

void CResourceHandler::LoadTexts()
{
    platform::ModuleHandle hModule = platform::Resources::Get().FindModule(m_source.modulePath);
    if (!hModule)
        hModule = m_source.hStandIn;
    if (!hModule)
        return;

    m_Manager.LoadStringResource(hModule, EnglishResource, EnglishSlot);
    m_Manager.SelectLanguageSection(EnglishSection, EnglishSlot);

    m_Manager.LoadStringResource(hModule, EnglishResource);
    m_Manager.LoadStringResource(hModule, ResourceOf(m_wLanguage));
    if (!m_Manager.SelectLanguageSection(m_wLanguage))
        m_Manager.SelectLanguageSection(EnglishSection);
    m_bLoaded = true;
}

} // namespace dodezo
