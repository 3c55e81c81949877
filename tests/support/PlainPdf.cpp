/*
 * Finds objects in a document by plain text search, without its cross-reference table. Object cuts
 * out one object by number, and the other lookups build on it: Content goes from a page to its
 * stream, and Operators reduces that to tokens.
 */
#include "support/PlainPdf.h"

#include <sstream>

namespace dodezo::test {

std::string PlainPdf::Object(int nObject) const
{
    const std::string head = std::to_string(nObject) + " 0 obj";
    for (size_t at = bytes.find(head); at != std::string::npos; at = bytes.find(head, at + 1)) {
        const size_t nStart = at + head.size();
        // The number must start a line, or a search for object 5 would also match "15 0 obj".
        if (bytes[at - 1] == '\r' || bytes[at - 1] == '\n')
            return bytes.substr(nStart, bytes.find("endobj", nStart) - nStart);
    }
    return "";
}

std::string PlainPdf::Stream(int nObject) const
{
    constexpr std::string_view Begin = "stream\r\n";
    const std::string object = Object(nObject);
    // Takes the length from the dictionary, so the data may contain any bytes. The length must
    // stand there as a direct number.
    return object.substr(object.find(Begin) + Begin.size(), Reference(nObject, "/Length "));
}

std::vector<int> PlainPdf::ObjectsWith(std::string_view text) const
{
    std::vector<int> numbers;
    for (size_t at = bytes.find(" 0 obj"); at != std::string::npos; at = bytes.find(" 0 obj", at + 1)) {
        const std::string_view object = std::string_view(bytes).substr(at, bytes.find("endobj", at) - at);
        // Looks only before the stream, whose data could contain the text by chance. An empty text
        // matches every object.
        if (object.substr(0, object.find("stream")).find(text) != std::string_view::npos)
            numbers.push_back(std::stoi(bytes.substr(bytes.find_last_of("\r\n", at) + 1, 10)));
    }
    return numbers;
}

std::string PlainPdf::Content(size_t nPage) const
{
    const std::vector<int> pages = ObjectsWith("/Contents ");
    return nPage < pages.size() ? Stream(Reference(pages[nPage], "/Contents ")) : "";
}

std::string PlainPdf::Operators(size_t nPage) const
{
    const std::string content = Content(nPage);
    // Skips the first line; content without a line feed is kept whole.
    std::istringstream tokens(content.substr(content.find('\n') + 1));
    std::string result;
    for (std::string token; tokens >> token;)
        result += (result.empty() ? "" : " ") + token;
    return result;
}

int PlainPdf::Reference(int nObject, std::string_view text) const
{
    const std::string object = Object(nObject);
    const size_t at = object.find(text);
    // Conversion stops after the digits, so "/Mask 12 0 R" gives 12.
    return at == std::string::npos ? 0 : std::stoi(object.substr(at + text.size()));
}

size_t Occurrences(std::string_view text, std::string_view piece)
{
    size_t nFound = 0;
    // Moves on by one character, so overlapping pieces count: "aa" occurs twice in "aaa".
    for (size_t at = text.find(piece); at != std::string_view::npos; at = text.find(piece, at + 1))
        ++nFound;
    return nFound;
}

} // namespace dodezo::test
