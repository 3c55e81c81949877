/*
 * Holds the token writers that are too long to be inline: numbers of five digits and up, escaped
 * literals and UTF-16 text strings.
 */
#include "writer/Tokens.h"

namespace dodezo {

char* detail::PutLongDigits(char* pOut, uint64_t value)
{
    // PutDigits() comes back here while the front part is still long. 1230045 puts 123, then 0045
    // with its zeros.
    return PutLastDigits(PutDigits(pOut, value / 10000), static_cast<uint32_t>(value % 10000), 4);
}

char* Put(char* pOut, Literal text)
{
    *pOut++ = '(';
    for (const char ch : text.bytes) {
        // A PDF reader takes a bare carriage return in a literal as a line feed, so line ends are
        // written as escapes.
        if (ch == '\n' || ch == '\r') {
            pOut = Put(pOut, ch == '\n' ? "\\n" : "\\r");
            continue;
        }
        if (ch == '(' || ch == ')' || ch == '\\')
            *pOut++ = '\\';
        *pOut++ = ch;
    }
    return Put(pOut, ')');
}

std::string TextStringBytes(std::u16string_view text)
{
    std::string bytes = "\xFE\xFF";
    for (const char16_t unit : text) {
        bytes += static_cast<char>(unit >> 8);
        bytes += static_cast<char>(unit);
    }
    return bytes;
}

} // namespace dodezo
