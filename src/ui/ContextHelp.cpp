#include "ui/ContextHelp.h"

#include "base/Table.h"
#include "base/Text.h"
#include "host/MdBase.h"
#include "host/Queries.h"
#include "platform/File.h"
#include "platform/System.h"

namespace dodezo {
namespace {

using enum Language;
using NameRow = Row<Language, const char16_t*>;

constexpr NameRow WinHelpLetters[] = {
    {Czech, u"CZ"},
    {German, u"DE"},
    {Spanish, u"SP"},
    {French, u"FR"},
    {Italian, u"IT"},
    {Japanese, u"JP"},
    {Polish, u"PL"},
    {Portuguese, u"PT"},
    {Russian, u"RU"},
    {SimplifiedChinese, u"CS"},
    {TraditionalChinese, u"CT"},
};

constexpr NameRow HtmlHelpLetters[] = {
    {Arabic, u"AR"},
    {Czech, u"CZ"},
    {Danish, u"DA"},
    {German, u"DE"},
    {Greek, u"GR"},
    {Spanish, u"ES"},
    {Finnish, u"FI"},
    {French, u"FR"},
    {Hebrew, u"HE"},
    {Hungarian, u"HU"},
    {Italian, u"IT"},
    {Japanese, u"JP"},
    {Korean, u"KO"},
    {Dutch, u"NL"},
    {Norwegian, u"NO"},
    {Polish, u"PO"},
    {Portuguese, u"PT"},
    {Romanian, u"RO"},
    {Russian, u"RU"},
    {Swedish, u"SW"},
    {Turkish, u"TU"},
    {SimplifiedChinese, u"CS"},
    {TraditionalChinese, u"CT"},
};

std::u16string WinHelpName(Language language)
{
    return std::u16string(u"ZRWT") + LookUp(WinHelpLetters, language).value_or(u"EN") + u"82.HLP";
}

std::u16string HtmlHelpName(std::u16string family, Language language)
{
    return std::move(family) + LookUp(HtmlHelpLetters, language).value_or(u"EN") + u"82.CHM";
}

bool IsReadable(const std::u16string& path)
{
    return static_cast<bool>(platform::File::Open(path, platform::OpenMode::Read));
}

bool HasFullHelp(const MdBase* pModel)
{
    return !pModel || IsFullHelpModel(pModel->wHelpModelCode);
}

} // namespace

ContextHelp::ContextHelp(CApiSettings& settings)
    : m_directory(HostText(settings.GetDriverDirectoryW())),
      m_language(PrimaryLanguage(UILanguage(settings))),
      m_pModel(settings.GetModelData())
{
}

bool ContextHelp::ShowWinHelp(platform::WindowHandle hWindow, platform::HelpRequest request,
                              std::span<const platform::HelpTopic> topics) const
{
    for (const Language language : {m_language, English}) {
        const std::u16string path = m_directory + WinHelpName(language);
        if (hWindow && IsReadable(path)) {
            platform::Shell::Get().ShowPopupHelp(hWindow, path, request, topics);
            return true;
        }
    }
    return false;
}

bool ContextHelp::ShowHtmlHelp(Language language, std::u16string_view topic) const
{
    const auto selectName = m_pModel && m_pModel->Has(ModelCap::HelpFamilyGO) ? SelectChmNameGO : SelectChmNameGK;
    std::u16string path = m_directory + selectName(language);
    if (!IsReadable(path))
        path = m_directory + selectName(English); // if that is missing too, the viewer says so

    // No real path holds a double quote, and one would end the argument.
    const std::u16string argument = path.append(u"::").append(topic);
    const std::u16string windows = platform::System::Get().WindowsFolder();
    if (windows.empty() || Contains(argument, u"\""))
        return false;
    const std::u16string viewer = windows + u"\\hh.exe";
    return platform::Shell::Get().StartProgram(viewer, u'"' + viewer + u"\" \"" + argument + u'"');
}

std::u16string SelectChmNameGK(Language language)
{
    return HtmlHelpName(u"ZRGK", language);
}

std::u16string SelectChmNameGO(Language language)
{
    return HtmlHelpName(u"ZRGO", language);
}

std::u16string SelectChmNameFH(Language language, const MdBase* pModel)
{
    static constexpr NameRow Endings[] = {
        {German, u"DE29.CHM"},
        {Spanish, u"SP29.CHM"},
        {French, u"FR29.CHM"},
        {Italian, u"IT29.CHM"},
        {Portuguese, u"PT29.CHM"},
        {SimplifiedChinese, u"CS29.CHM"},
        {TraditionalChinese, u"TS29.CHM"},
    };
    if (!pModel)
        return u"ZRFHEN82.CHM";
    if (language == Japanese)
        return u"ZRALJP29.CHM";
    if (language == Korean)
        return u"ZRFLKO29.CHM";
    return std::u16string(HasFullHelp(pModel) ? u"ZRFH" : u"ZRFL") + LookUp(Endings, language).value_or(u"EN82.CHM");
}

std::u16string SelectChmNameOH(const MdBase* pModel)
{
    return HasFullHelp(pModel) ? u"ZROHEN29.CHM" : u"ZROLEN29.CHM";
}

std::u16string SelectChmNameFH29()
{
    return u"ZRFHEN29.CHM";
}

// No device of this module has such a help file, so the codes are placeholders.
bool IsFullHelpModel(uint16_t wHelpModelCode)
{
    return !IsOneOf(wHelpModelCode, 101, 102, 103, 104, 105, 106, 107);
}

} // namespace dodezo
