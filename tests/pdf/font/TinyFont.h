#pragma once

#include "pdf/font/BigEndian.h"
#include "support/TestFont.h"

#include <string_view>
#include <vector>

// Font tables made by hand.

namespace dodezo::test {

template <class... Values>
Bytes Words(Values... values)
{
    Bytes data;
    AppendU16(data, values...);
    return data;
}

struct FontName {
    uint16_t wPlatform;
    uint16_t wLanguage;
    uint16_t nId;
    std::string_view text;
};

Bytes NameTableOf(const std::vector<FontName>& names);

// A "CFF " table of four glyphs with the CIDs 3, 1 and 2 after the missing glyph, in a charset of the given format.
// Glyph n is a bar, a fifth of an em wide, that starts at n fifths.
Bytes CidKeyedCff(uint8_t nCharsetFormat);

// "Tiny-Bold": 300 blank glyphs on a grid of 2048 with a short "loca" table. The first three have the widths 500, 600
// and 700.
TestFont TinyFont();

} // namespace dodezo::test
