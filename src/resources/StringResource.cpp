#include "resources/StringResource.h"

#include "base/Format.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr char16_t Quote = u'"';

bool IsNewline(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

bool IsBlank(char16_t unit)
{
    return unit == u' ' || unit == u'\t';
}

bool IsDigit(char16_t unit)
{
    return unit >= u'0' && unit <= u'9';
}

} // namespace

std::optional<StringResource> StringResource::Parse(ByteView data)
{
    if (data.empty() || AsText(data).starts_with("\xFE\xFF"))
        return std::nullopt;
    StringResource resource;
    resource.m_data = data;
    resource.m_bWideSection = AsText(data).starts_with("\xFF\xFE");
    return resource;
}

std::optional<size_t> StringResource::FindSection(uint16_t wLanguage) const
{
    const std::string header = Format("[%04x]", wLanguage);
    for (size_t at = 0; at + header.size() < Length(); ++at) {
        if (IsHeader(at) && Holds(at, header))
            return at + header.size();
    }
    return std::nullopt;
}

std::optional<std::u16string> StringResource::FindText(size_t nSection, uint16_t nId, size_t nMostUnits) const
{
    for (size_t at = FindEntry(nSection, nId).value_or(Length()); at + 2 < Length(); ++at) {
        if (At(at) == Quote)
            return ReadQuoted(at, std::min(nMostUnits, LongestText));
    }
    return std::nullopt;
}

char16_t StringResource::At(size_t nAt) const
{
    if (nAt >= Length())
        return u'\0';
    return static_cast<char16_t>(m_bWideSection ? m_data[2 * nAt] | m_data[2 * nAt + 1] << 8 : m_data[nAt]);
}

bool StringResource::Holds(size_t nAt, std::string_view piece) const
{
    return std::all_of(piece.begin(), piece.end(), [&](char ch) { return At(nAt++) == static_cast<char16_t>(ch); });
}

bool StringResource::IsHeader(size_t nAt) const
{
    return At(nAt) == u'[' && IsNewline(At(nAt - 1));
}

// Only zeros and blanks may stand before the identifier on its line.
bool StringResource::IsEntry(size_t nAt, std::string_view id) const
{
    if (!Holds(nAt, id) || IsDigit(At(nAt + id.size())))
        return false;
    while (At(nAt - 1) == u'0' || IsBlank(At(nAt - 1)))
        --nAt;
    return IsNewline(At(nAt - 1));
}

std::optional<size_t> StringResource::FindEntry(size_t nSection, uint16_t nId) const
{
    const std::string id = Format("%d", nId);
    bool bQuoted = false;
    for (size_t at = nSection; at < Length() && !IsHeader(at); ++at) {
        bQuoted ^= At(at) == Quote;
        if (!bQuoted && IsEntry(at, id))
            return at;
    }
    return std::nullopt;
}

std::u16string StringResource::ReadQuoted(size_t nQuote, size_t nMostUnits) const
{
    std::u16string text;
    for (size_t at = nQuote + 1; at + 1 < Length() && text.size() < nMostUnits; ++at) {
        if (At(at) != Quote) {
            text += At(at);
            continue;
        }
        do
            ++at;
        while (IsBlank(At(at)) || IsNewline(At(at)));
        if (At(at) != Quote)
            break;
    }
    return text;
}

} // namespace dodezo
