#pragma once

#include "pdf/Document.h"
#include "pdf/font/CFont.h"
#include "support/TestFont.h"

#include <string>
#include <vector>

namespace dodezo::test {

// A host font that a document has taken into use, in the steps that the printer takes.
class UsedFont {
public:
    UsedFont(Document& document, TestFont& host, uint32_t nResourceId = 1);

    // Records the glyphs, and gives the string operand that shows them.
    std::string Use(std::u16string_view text) { return Use(text, m_host.GlyphsOf(text)); }
    std::string Use(std::u16string_view text, const std::vector<uint16_t>& glyphs);

    // Draws such an operand with its origin at that point.
    void Show(CPage& page, const std::string& operand, int x, int y, int nSize);

    // Writes all of the font's objects. Only a composite font is embedded.
    void Write();

    CFontInPrinter record;
    CFont font;

private:
    Document& m_document;
    TestFont& m_host;
};

// The decoded data of the stream object with this number, in a document that is not encrypted.
std::string InflatedStream(std::string_view document, uint32_t nObject);

} // namespace dodezo::test
