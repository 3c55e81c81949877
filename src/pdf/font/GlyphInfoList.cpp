#include "pdf/font/GlyphInfoList.h"

#include <algorithm>

namespace dodezo {

void GlyphInfoList::AppendBlock(const GlyphInfo& record)
{
    m_places.resize(std::max<size_t>(m_places.size(), record.wGlyph + 1));
    m_records.push_back(record);
    m_places[record.wGlyph] = static_cast<uint32_t>(m_records.size());
}

std::vector<GlyphInfo> GlyphInfoList::GetSortedRecords() const
{
    std::vector<GlyphInfo> sorted;
    sorted.reserve(m_records.size());
    for (const uint32_t nPlace : m_places) {
        if (nPlace)
            sorted.push_back(m_records[nPlace - 1]);
    }
    return sorted;
}

} // namespace dodezo
