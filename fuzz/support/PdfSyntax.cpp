/*
 * Reads PDF objects from a text by recursive descent, and ends the program at the first breach of
 * syntax. Read looks at the first byte and takes a token or string, or lets ReadItems collect an
 * array or dictionary, which calls Read again for each item. All progress is made by Take, which
 * shortens m_rest. Values hold views into the text, so the text must outlive them.
 */
#include "fuzz/support/PdfSyntax.h"

#include "fuzz/support/Target.h"

#include <algorithm>
#include <charconv>

namespace dodezo::fuzz {
namespace {

using namespace std::string_view_literals;
using Kind = PdfValue::Kind;

constexpr auto WhiteSpace = "\0\t\n\f\r "sv;
// The suffix keeps the leading zero byte, at which a plain C string would end.
constexpr auto TokenEnds = "\0\t\n\f\r ()<>[]{}/%"sv;

bool IsNumber(std::string_view token)
{
    if (token.starts_with('-') || token.starts_with('+'))
        token.remove_prefix(1);
    const auto nDigits = std::ranges::count_if(token, [](char ch) { return ch >= '0' && ch <= '9'; });
    // Digits and at most one point must account for the whole token: "-.5" passes, while "1.2.3"
    // has four such characters out of five and fails.
    return nDigits > 0 && nDigits + (token.find('.') != token.npos) == std::ssize(token);
}

} // namespace

const PdfValue& PdfValue::operator[](std::string_view key) const
{
    // Returned by reference for an absent key or a value that is no dictionary, so lookups can be
    // chained without tests in between.
    static const PdfValue missing;
    for (size_t i = 0; kind == Kind::Dictionary && i < items.size(); i += 2) {
        if (items[i].text == key)
            return items[i + 1];
    }
    return missing;
}

size_t PdfValue::Unsigned() const
{
    size_t value = 0;
    const auto [pEnd, error] = std::from_chars(text.begin(), text.end(), value);
    Require(error == std::errc() && pEnd == text.end(), "a count or an offset is an unsigned integer", text);
    return value;
}

std::string_view PdfReader::Take(size_t nBytes)
{
    // A count of npos takes all that is left, so the callers pass on a failed search as it is.
    const std::string_view taken = m_rest.substr(0, nBytes);
    m_rest.remove_prefix(taken.size());
    return taken;
}

std::string_view PdfReader::Rest()
{
    for (Take(m_rest.find_first_not_of(WhiteSpace)); m_rest.starts_with('%');
         Take(m_rest.find_first_not_of(WhiteSpace)))
        Take(m_rest.find_first_of("\r\n"));
    return m_rest;
}

bool PdfReader::Skip(std::string_view piece)
{
    return Rest().starts_with(piece) && !Take(piece.size()).empty();
}

void PdfReader::Expect(std::string_view piece)
{
    // Skip moves m_rest, so it has to be done before m_rest is passed on as the context of the
    // message.
    const bool bFound = Skip(piece);
    Require(bFound, piece, m_rest);
}

std::string_view PdfReader::TakeToken()
{
    // The search starts at the second byte, since the first may itself be a delimiter, as in
    // "/Name". A stray ")" thus becomes a word of its own.
    return Take(m_rest.find_first_of(TokenEnds, 1));
}

std::string_view PdfReader::TakeLiteralString()
{
    size_t nLength = 0;
    for (int nDepth = 0; nLength == 0 || nDepth > 0; ++nLength) {
        Require(nLength < m_rest.size(), "a string is closed", m_rest);
        nDepth += (m_rest[nLength] == '(') - (m_rest[nLength] == ')');
        // Steps over the escaped byte, so "(a\)b)" is taken as one string of six bytes.
        nLength += m_rest[nLength] == '\\';
    }
    return Take(nLength);
}

std::string_view PdfReader::TakeHexString()
{
    const size_t nEnd = m_rest.find_first_not_of("0123456789abcdefABCDEF \r\n", 1);
    Require(nEnd != m_rest.npos && m_rest[nEnd] == '>', "a hexadecimal string holds only digits", m_rest);
    return Take(nEnd + 1);
}

PdfValue PdfReader::ReadItems(Kind kind, std::string_view end)
{
    const std::string_view start = m_rest;
    PdfValue value = {kind, {}, {}};
    std::vector<PdfValue>& items = value.items;
    while (!Skip(end)) {
        PdfValue item = Read();
        // Folds "12 0 R" into one item: the 0 is dropped and the 12 becomes the reference. With
        // any other generation the R stays a word and is refused below.
        if (item.text == "R" && items.size() >= 2 && items.back().text == "0") {
            items.pop_back();
            items.back().kind = Kind::Reference;
            continue;
        }
        Require(item.kind != Kind::Word || item.text == "true" || item.text == "false" || item.text == "null",
                "an array or a dictionary holds only objects", start);
        items.push_back(std::move(item));
    }
    for (size_t i = 0; kind == Kind::Dictionary && i < items.size(); i += 2)
        Require(items[i].kind == Kind::Name && i + 1 < items.size(), "a dictionary pairs names with values", start);
    return value;
}

PdfValue PdfReader::Read()
{
    Require(!Rest().empty(), "an array or a dictionary is closed");
    // Has to come before the switch, which would take "<<" for the start of a hexadecimal string.
    if (Skip("<<"))
        return ReadItems(Kind::Dictionary, ">>");
    if (Skip("["))
        return ReadItems(Kind::Array, "]");

    switch (m_rest.front()) {
    case '(':
        return {Kind::String, TakeLiteralString(), {}};
    case '<':
        return {Kind::String, TakeHexString(), {}};
    case '/':
        return {Kind::Name, TakeToken(), {}};
    default:
        const std::string_view token = TakeToken();
        return {IsNumber(token) ? Kind::Number : Kind::Word, token, {}};
    }
}

std::string_view PdfReader::ReadStream(size_t nLength)
{
    // A line feed or a carriage return with one is accepted, but no lone carriage return. White
    // space is not skipped here, because it may be part of the data.
    const std::string_view lineEnd = Take(m_rest.starts_with('\r') ? 2 : 1);
    Require(lineEnd.ends_with('\n'), "a stream's data starts on a new line", m_rest);
    const std::string_view data = Take(nLength);
    Expect("endstream");
    return data;
}

} // namespace dodezo::fuzz
