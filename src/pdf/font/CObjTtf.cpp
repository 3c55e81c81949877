#include "pdf/font/CObjTtf.h"

#include <algorithm>

namespace dodezo {

uint32_t CalcTableChecksum(ByteView table)
{
    uint32_t dwSum = 0;
    for (; table.size() >= 4; table = table.subspan(4))
        dwSum += uint32_t{table[0]} << 24 | uint32_t{table[1]} << 16 | uint32_t{table[2]} << 8 | table[3];
    for (size_t i = 0; i < table.size(); ++i)
        dwSum += uint32_t{table[i]} << (24 - 8 * i);
    return dwSum;
}

void CObjTtf::AddTable(TtfTag tag, Bytes data)
{
    m_tables.emplace_back(static_cast<uint32_t>(tag), std::move(data));
}

ByteView CObjTtf::GetTable(TtfTag tag) const
{
    const auto found = std::ranges::find(m_tables, static_cast<uint32_t>(tag), &TtfTable::GetKey);
    return found != m_tables.end() ? found->GetData() : ByteView();
}

const TtfTable* CObjTtf::GetTableByIndex(size_t nIndex) const
{
    return nIndex < m_tables.size() ? &m_tables[nIndex] : nullptr;
}

void CObjTtf::AddGlyph(uint16_t wGlyph, Bytes outline)
{
    m_glyphs.emplace(wGlyph, TtfTable(wGlyph, std::move(outline)));
}

ByteView CObjTtf::GetGlyph(uint16_t wGlyph) const
{
    const auto found = m_glyphs.find(wGlyph);
    return found != m_glyphs.end() ? found->second.GetData() : ByteView();
}

} // namespace dodezo
