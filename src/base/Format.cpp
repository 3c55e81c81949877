#include "base/Format.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dodezo {
namespace {

struct Conversion {
    bool bZeroFill = false;
    bool bPlusSign = false;
    size_t nWidth = 0;
    size_t nPrecision = 6;
    char chKind = 's';
};

bool Take(std::string_view& text, char ch)
{
    const bool bFound = text.starts_with(ch);
    if (bFound)
        text.remove_prefix(1);
    return bFound;
}

size_t TakeNumber(std::string_view& text)
{
    size_t value = 0;
    for (; !text.empty() && text[0] >= '0' && text[0] <= '9'; text.remove_prefix(1))
        value = value * 10 + static_cast<size_t>(text[0] - '0');
    return value;
}

// Takes what follows a percent sign off the format.
Conversion TakeConversion(std::string_view& format)
{
    Conversion conversion;
    conversion.bPlusSign = Take(format, '+');
    conversion.bZeroFill = Take(format, '0');
    conversion.nWidth = TakeNumber(format);
    if (Take(format, '.'))
        conversion.nPrecision = TakeNumber(format);
    Take(format, 'l');
    if (!format.empty()) {
        conversion.chKind = format[0];
        format.remove_prefix(1);
    }
    return conversion;
}

void AppendNumber(std::string& out, const Conversion& conversion, bool bNegative, std::string_view digits)
{
    const bool bSign = bNegative || conversion.bPlusSign;
    const size_t nFill = conversion.nWidth - std::min(conversion.nWidth, digits.size() + bSign);
    if (nFill && !conversion.bZeroFill)
        out.append(nFill, ' ');
    if (bSign)
        out += bNegative ? '-' : '+';
    if (nFill && conversion.bZeroFill)
        out.append(nFill, '0');
    out += digits;
}

void Append(std::string& out, const Conversion& conversion, double value)
{
    constexpr size_t MostDecimals = 17;
    char buffer[sizeof "0." + 309 + MostDecimals];
    const auto nDecimals = static_cast<int>(std::min(conversion.nPrecision, MostDecimals));
    const char* pEnd =
        std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::fixed, nDecimals).ptr;
    AppendNumber(out, conversion, std::signbit(value), {buffer, pEnd});
}

void Append(std::string& out, const Conversion& conversion, int64_t value)
{
    if (conversion.chKind == 'f')
        return Append(out, conversion, static_cast<double>(value));
    if (conversion.chKind == 'c')
        return out.push_back(static_cast<char>(value));

    const bool bHexadecimal = conversion.chKind == 'x' || conversion.chKind == 'X';
    auto magnitude = static_cast<uint64_t>(value);
    if (value < 0)
        magnitude = bHexadecimal ? static_cast<uint32_t>(value) : 0 - magnitude;

    char buffer[20];
    char* pEnd = std::to_chars(buffer, std::end(buffer), magnitude, bHexadecimal ? 16 : 10).ptr;
    if (conversion.chKind == 'X')
        std::transform(buffer, pEnd, buffer, [](char ch) { return ch >= 'a' ? ch - 'a' + 'A' : ch; });
    AppendNumber(out, conversion, value < 0 && !bHexadecimal, {buffer, pEnd});
}

void Append(std::string& out, const Conversion& /*conversion*/, std::string_view text)
{
    out += text;
}

void Append(std::string& out, const Conversion& /*conversion*/, std::u16string_view text)
{
    out += ToUtf8(text);
}

} // namespace

void AppendFormatted(std::string& out, std::string_view format, std::span<const FormatArgument> arguments)
{
    for (size_t percent = format.find('%'); percent != std::string_view::npos; percent = format.find('%')) {
        out += format.substr(0, percent);
        format.remove_prefix(percent + 1);

        const Conversion conversion = TakeConversion(format);
        if (conversion.chKind == '%') {
            out += '%';
        } else if (!arguments.empty()) {
            std::visit([&](auto value) { Append(out, conversion, value); }, arguments[0].Get());
            arguments = arguments.subspan(1);
        }
    }
    out += format;
}

} // namespace dodezo
