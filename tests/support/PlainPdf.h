#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dodezo::test {

// Looks into a document that is neither compressed nor encrypted.
class PlainPdf {
public:
    explicit PlainPdf(std::string content) : bytes(std::move(content)) {}

    // From after "obj" to before "endobj"; empty when there is no such object.
    [[nodiscard]] std::string Object(int nObject) const;
    [[nodiscard]] std::string Stream(int nObject) const;

    // The numbers of all objects, or of those whose dictionary has the text, in the order of the file.
    [[nodiscard]] std::vector<int> ObjectsWith(std::string_view text = "") const;

    // Of the pages that have a content stream, counted from 0.
    [[nodiscard]] std::string Content(size_t nPage = 0) const;

    // The content after the page's matrix, with one blank between any two tokens.
    [[nodiscard]] std::string Operators(size_t nPage = 0) const;

    // The number that follows the text in an object, as in Reference(5, "/Mask "); 0 when there is none.
    [[nodiscard]] int Reference(int nObject, std::string_view text) const;

    std::string bytes;
};

size_t Occurrences(std::string_view text, std::string_view piece);

} // namespace dodezo::test
