#pragma once

#include <cstddef>

// Where the fields lie in the fixed tables of a TrueType or OpenType font.

namespace dodezo {

namespace HeadTable {
constexpr size_t UnitsPerEm = 18;
constexpr size_t XMin = 36;
constexpr size_t YMin = 38;
constexpr size_t XMax = 40;
constexpr size_t YMax = 42;
constexpr size_t IndexToLocFormat = 50;
constexpr size_t Size = 54;
} // namespace HeadTable

namespace HheaTable {
constexpr size_t NumberOfHMetrics = 34;
constexpr size_t Size = 36;
} // namespace HheaTable

namespace HmtxTable {
constexpr size_t EntrySize = 4;
} // namespace HmtxTable

namespace MaxpTable {
constexpr size_t NumGlyphs = 4;
} // namespace MaxpTable

namespace Os2Table {
constexpr size_t Version = 0;
constexpr size_t WeightClass = 4;
constexpr size_t FamilyClass = 30;
constexpr size_t TypoDescender = 70;
constexpr size_t WinAscent = 74;
constexpr size_t XHeight = 86;
constexpr size_t CapHeight = 88;
} // namespace Os2Table

namespace PostTable {
constexpr size_t Version = 0;
constexpr size_t ItalicAngle = 4;
constexpr size_t IsFixedPitch = 12;
constexpr size_t HeaderSize = 32;
} // namespace PostTable

} // namespace dodezo
