#include "base/Text.h"

#include "base/Table.h"
#include "base/Trace.h"
#include "platform/CodePage.h"
#include "platform/System.h"

#include <algorithm>
#include <bit>

namespace dodezo {
namespace {

uint32_t Resolve(uint32_t nCodePage)
{
    return nCodePage == CodePage::Ansi ? platform::System::Get().AnsiCodePage() : nCodePage;
}

size_t Utf8CharacterLength(std::string_view text)
{
    const auto nAnnounced = static_cast<size_t>(std::countl_one(static_cast<uint8_t>(text[0])));
    size_t length = 1;
    while (length < std::min({nAnnounced, text.size(), size_t{4}}) && (text[length] & 0xC0) == 0x80)
        ++length;
    return length;
}

template <class Text>
Text OrTraceFailure(std::optional<Text> converted)
{
    if (!converted)
        DebugTrace("BaseDlg::CopyString(): Error - Could not convert the string!\n");
    return std::move(converted).value_or(Text());
}

} // namespace

std::optional<std::string> TryToMultiByte(std::u16string_view text, uint32_t nCodePage)
{
    return platform::Encode(text, Resolve(nCodePage));
}

std::optional<std::u16string> TryToWide(std::string_view text, uint32_t nCodePage)
{
    return platform::Decode(text, Resolve(nCodePage));
}

std::string ToMultiByte(std::u16string_view text, uint32_t nCodePage)
{
    std::optional<std::string> converted = TryToMultiByte(text, nCodePage);
    return converted ? std::move(*converted) : Narrow(text);
}

std::u16string ToWide(std::string_view text, uint32_t nCodePage)
{
    std::optional<std::u16string> converted = TryToWide(text, nCodePage);
    return converted ? std::move(*converted) : Widen(text);
}

std::string ToUtf8(std::u16string_view text)
{
    return ToMultiByte(text, CodePage::Utf8);
}

std::u16string FromUtf8(std::string_view text)
{
    return ToWide(text, CodePage::Utf8);
}

std::string Narrow(std::u16string_view text)
{
    return {text.begin(), text.end()};
}

std::u16string Widen(std::string_view text)
{
    const ByteView bytes = AsBytes(text);
    return {bytes.begin(), bytes.end()};
}

size_t CharacterLength(std::string_view text, uint32_t nCodePage)
{
    if (text.size() < 2)
        return text.size();
    nCodePage = Resolve(nCodePage);
    if (nCodePage == CodePage::Utf8)
        return Utf8CharacterLength(text);
    return platform::IsLeadByte(text[0], nCodePage) ? 2 : 1;
}

std::vector<std::string_view> Characters(std::string_view text, uint32_t nCodePage)
{
    std::vector<std::string_view> characters;
    for (; !text.empty(); text.remove_prefix(characters.back().size()))
        characters.push_back(text.substr(0, CharacterLength(text, nCodePage)));
    return characters;
}

uint32_t GuessCodePage(std::string_view text)
{
    const std::u16string wide = FromUtf8(text);
    return wide.size() < text.size() && ToUtf8(wide) == text ? CodePage::Utf8 : CodePage::Ansi;
}

std::string_view CutText(std::string_view text, size_t nMostBytes, uint32_t nCodePage)
{
    if (text.size() <= nMostBytes)
        return text;
    size_t end = 0;
    for (size_t next = 0; next <= nMostBytes; next += CharacterLength(text.substr(next), nCodePage))
        end = next;
    return text.substr(0, end);
}

std::u16string_view CutText(std::u16string_view text, size_t nMostUnits)
{
    if (text.size() <= nMostUnits)
        return text;
    const bool bSplitsPair = nMostUnits > 0 && (text[nMostUnits - 1] & 0xFC00) == 0xD800;
    return text.substr(0, nMostUnits - bSplitsPair);
}

std::string StoredText(ByteView data)
{
    return {data.begin(), std::find(data.begin(), data.end(), 0)};
}

std::u16string StoredWideText(ByteView data)
{
    std::u16string text;
    for (size_t i = 0; i + 1 < data.size() && (data[i] || data[i + 1]); i += 2)
        text += static_cast<char16_t>(data[i] | data[i + 1] << 8);
    return text;
}

std::string HexEncode(ByteView bytes)
{
    std::string text;
    for (const uint8_t byte : bytes)
        AppendFormat(text, "%02X", byte);
    return text;
}

std::u16string ToLower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& unit : lower) {
        if (unit >= u'A' && unit <= u'Z')
            unit += u'a' - u'A';
    }
    return lower;
}

bool EqualsIgnoringCase(std::u16string_view a, std::u16string_view b)
{
    return ToLower(a) == ToLower(b);
}

uint32_t ConversionCodePage()
{
    const uint32_t nCodePage = Resolve(CodePage::Ansi);
    return IsOneOf(nCodePage, 932, 936, 949, 950, 1256, 1255, 1250, 1254, 874, 1253, 1251) ? nCodePage : 0;
}

std::string CopyString(std::u16string_view text, uint32_t nCodePage, bool bForce)
{
    return nCodePage == 0 && !bForce ? Narrow(text) : OrTraceFailure(TryToMultiByte(text, nCodePage));
}

std::u16string CopyString(std::string_view text, uint32_t nCodePage, bool bForce)
{
    return nCodePage == 0 && !bForce ? Widen(text) : OrTraceFailure(TryToWide(text, nCodePage));
}

} // namespace dodezo
