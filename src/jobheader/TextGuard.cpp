#include "jobheader/TextGuard.h"

#include "base/Table.h"

#include <cstdint>

namespace dodezo {
namespace {

constexpr Row<ValuePlace, std::string_view> Terminators[] = {
    {ValuePlace::Quoted, "\""},
    {ValuePlace::Bare, "\" "},
    {ValuePlace::CommentField, "\";"},
};

constexpr bool IsControl(uint8_t byte)
{
    return byte < 0x20 || byte == 0x7F;
}

} // namespace

std::string Guard(std::string_view value, ValuePlace place)
{
    const std::string_view terminators = LookUp(Terminators, place).value_or("");
    std::string safe(value);
    std::erase_if(safe, [&](char ch) { return IsControl(ch) || terminators.find(ch) != std::string_view::npos; });
    return safe;
}

bool EndsInLoneBackslash(std::string_view text)
{
    const size_t nLastOther = text.find_last_not_of('\\');
    const size_t nEndingBackslashes = text.size() - (nLastOther == std::string_view::npos ? 0 : nLastOther + 1);
    return nEndingBackslashes % 2 != 0;
}

std::string WithEndEscaped(std::string_view value)
{
    std::string sent = Guard(value);
    if (EndsInLoneBackslash(sent))
        sent += '\\';
    return sent;
}

} // namespace dodezo
