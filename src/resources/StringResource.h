#pragma once

#include "base/Bytes.h"

#include <optional>
#include <string>

namespace dodezo {

// The parser of one "Strings" resource, whose bytes it borrows:
//
//     // A comment. Its double quotes must come in pairs.
//     [0009]
//     915   "OK"
//     2624  "One text "
//           "in two pieces"
//
// A section is headed by its language, in four lower-case hexadecimal digits. The resource is UTF-16 if it starts with
// a byte-order mark, and otherwise has one byte for each character. Whatever it holds, nothing is read beyond it.
class StringResource {
public:
    static constexpr size_t LongestText = 400;

    StringResource() = default;

    // Nothing for an empty resource, and for one in big-endian UTF-16.
    static std::optional<StringResource> Parse(ByteView data);

    [[nodiscard]] bool IsWide() const { return m_bWideSection; }

    // The position that follows the section's header.
    [[nodiscard]] std::optional<size_t> FindSection(uint16_t wLanguage) const;

    [[nodiscard]] std::optional<std::u16string> FindText(size_t nSection, uint16_t nId, size_t nMostUnits) const;

private:
    [[nodiscard]] size_t Length() const { return m_bWideSection ? m_data.size() / 2 : m_data.size(); }
    [[nodiscard]] char16_t At(size_t nAt) const; // zero outside the text
    [[nodiscard]] bool Holds(size_t nAt, std::string_view piece) const;
    [[nodiscard]] bool IsHeader(size_t nAt) const;
    [[nodiscard]] bool IsEntry(size_t nAt, std::string_view id) const;
    [[nodiscard]] std::optional<size_t> FindEntry(size_t nSection, uint16_t nId) const;
    [[nodiscard]] std::u16string ReadQuoted(size_t nQuote, size_t nMostUnits) const;

    ByteView m_data;
    bool m_bWideSection = false;
};

} // namespace dodezo
