#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace dodezo {

template <class T>
concept WholeNumber = std::integral<T> || std::is_enum_v<T>;

// One argument of Format. It only borrows a text.
class FormatArgument {
public:
    using Value = std::variant<int64_t, double, std::string_view, std::u16string_view>;

    template <WholeNumber T>
    FormatArgument(T value) : m_value(static_cast<int64_t>(value))
    {
    }
    FormatArgument(double value) : m_value(value) {}
    FormatArgument(std::string_view text) : m_value(text) {}
    FormatArgument(std::u16string_view text) : m_value(text) {}
    FormatArgument(const char* pszText) : m_value(std::string_view(pszText ? pszText : "")) {}
    FormatArgument(const char16_t* pszText) : m_value(std::u16string_view(pszText ? pszText : u"")) {}
    FormatArgument(const std::string& text) : m_value(std::string_view(text)) {}
    FormatArgument(const std::u16string& text) : m_value(std::u16string_view(text)) {}

    [[nodiscard]] const Value& Get() const { return m_value; }

private:
    Value m_value;
};

void AppendFormatted(std::string& out, std::string_view format, std::span<const FormatArgument> arguments);

// printf without its dangers: the application's locale has no say, the text has no length limit, and an argument is
// written as the type that it has, whatever the format claims. Wide texts come out as UTF-8.
//
// It knows %d, %u, %x, %X, %c, %f, %s and %%, with the flags 0 and +, a width and a precision.
template <class... Arguments>
void AppendFormat(std::string& out, std::string_view format, const Arguments&... arguments)
{
    AppendFormatted(out, format, std::array<FormatArgument, sizeof...(arguments)>{arguments...});
}

template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    std::string text;
    AppendFormat(text, format, arguments...);
    return text;
}

} // namespace dodezo
