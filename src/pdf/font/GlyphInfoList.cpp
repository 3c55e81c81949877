#include "pdf/font/GlyphInfoList.h"

#include <algorithm>

namespace dodezo {
namespace {

bool CompareGlyphId(const GlyphInfo& a, const GlyphInfo& b)
{
    return a.wGlyph < b.wGlyph;
}

} // namespace

void GlyphInfoList::AppendBlock(const GlyphInfo& record)
{
    m_places.resize(std::max<size_t>(m_places.size(), record.wGlyph + 1));
    m_records.push_back(record);
    m_places[record.wGlyph] = static_cast<uint32_t>(m_records.size());
}

std::vector<GlyphInfo> GlyphInfoList::GetSortedRecords() const
{
    std::vector<GlyphInfo> sorted = m_records;
    std::sort(sorted.begin(), sorted.end(), CompareGlyphId);
    return sorted;
}

} // namespace dodezo
