#pragma once

#include "base/Bytes.h"

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dodezo {

// The four characters of a table's tag in memory order, as the host takes them.
constexpr uint32_t MakeTag(const char (&text)[5])
{
    return uint32_t(text[0]) | uint32_t(text[1]) << 8 | uint32_t(text[2]) << 16 | uint32_t(text[3]) << 24;
}

enum class TtfTag : uint32_t {
    Cff = MakeTag("CFF "),
    Os2 = MakeTag("OS/2"),
    Cmap = MakeTag("cmap"),
    Cvt = MakeTag("cvt "),
    Fpgm = MakeTag("fpgm"),
    Glyf = MakeTag("glyf"),
    Head = MakeTag("head"),
    Hhea = MakeTag("hhea"),
    Hmtx = MakeTag("hmtx"),
    Loca = MakeTag("loca"),
    Maxp = MakeTag("maxp"),
    Name = MakeTag("name"),
    Post = MakeTag("post"),
    Prep = MakeTag("prep"),
};

// The sum of a table's big-endian words, the last of them completed with zeros.
uint32_t CalcTableChecksum(ByteView table);

// One table of a font file, or one glyph's outline.
class TtfTable {
public:
    TtfTable(uint32_t dwKey, Bytes data) : m_dwKey(dwKey), m_data(std::move(data)) {}

    [[nodiscard]] uint32_t GetKey() const { return m_dwKey; }
    [[nodiscard]] ByteView GetData() const { return m_data; }
    [[nodiscard]] uint32_t CalcChecksum() const { return CalcTableChecksum(m_data); }

private:
    uint32_t m_dwKey;
    Bytes m_data;
};

// What was read of a font: its tables, and the outlines of the glyphs in use. Of two blocks with one key the first is
// found, and one that is missing is empty.
class CObjTtf {
public:
    void AddTable(TtfTag tag, Bytes data);
    [[nodiscard]] ByteView GetTable(TtfTag tag) const;
    [[nodiscard]] const TtfTable* GetTableByIndex(size_t nIndex) const; // null beyond the last

    void AddGlyph(uint16_t wGlyph, Bytes outline);
    [[nodiscard]] ByteView GetGlyph(uint16_t wGlyph) const;
    [[nodiscard]] size_t GetGlyphCount() const { return m_glyphs.size(); }

private:
    std::vector<TtfTable> m_tables;
    std::unordered_map<uint16_t, TtfTable> m_glyphs;
};

} // namespace dodezo
