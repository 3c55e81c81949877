#include "pdf/CResource.h"

#include "base/Table.h"
#include "base/Trace.h"

#include <new>

namespace dodezo {
namespace {

struct ResourceNames {
    std::string_view key;
    std::string_view prefix;
};

// In the order of ResourceType.
constexpr ResourceNames TypeNames[] = {
    {"Font", "TT"}, {"Pattern", "P"}, {"XObject", "Im"}, {"ColorSpace", "Cs"}, {"ExtGState", "GS"},
};

constexpr Row<ProcSet, std::string_view> ProcSetNames[] = {
    {ProcSet::PDF, "PDF"},       {ProcSet::Text, "Text"},     {ProcSet::ImageB, "ImageB"},
    {ProcSet::ImageC, "ImageC"}, {ProcSet::ImageI, "ImageI"},
};

size_t IndexOf(ResourceType type)
{
    return static_cast<size_t>(type) - static_cast<size_t>(ResourceType::Font);
}

} // namespace

const ResourceEntry* CResource::GetAccessPointer(uint32_t nId, uint32_t nObject, ResourceType type)
try {
    if (IndexOf(type) >= m_lists.size()) {
        DebugTrace("CResource::GetAccessPointer(): 'Error --- Unsupported Resource Type!'\n");
        return nullptr;
    }
    auto& [entries, positions] = m_lists[IndexOf(type)];
    if (const auto known = positions.find(nId); known != positions.end())
        return &entries[known->second];

    // Room first, so that a failed allocation cannot leave the two apart.
    entries.reserve(std::bit_ceil(entries.size() + 1));
    positions.emplace(nId, entries.size());
    return &entries.emplace_back(ResourceEntry{nId, nObject});
} catch (const std::bad_alloc&) {
    DebugTrace("CResource::GetAccessPointer(): 'Error --- Reallocating Memory FAILED!'\n");
    throw;
}

std::span<const ResourceEntry> CResource::GetResourceList(ResourceType type) const
{
    if (IndexOf(type) >= m_lists.size())
        return {};
    return m_lists[IndexOf(type)].entries;
}

uint32_t CResource::WriteObjectInfo()
{
    if (!HasWriter("CResource"))
        return 0;
    const uint32_t nOffset = WriteObjectBegin();
    for (size_t i = 0; i < m_lists.size(); ++i) {
        if (m_lists[i].entries.empty())
            continue;
        Writer().Write('/', TypeNames[i].key, "<<");
        for (const ResourceEntry& entry : m_lists[i].entries)
            Writer().Write('/', TypeNames[i].prefix, entry.nId, ' ', entry.nObject, " 0 R");
        Writer().WriteString(">>");
    }
    WriteProcSets();
    WriteObjectEnd();
    return nOffset;
}

void CResource::WriteProcSets() const
{
    Writer().WriteString("/ProcSet[");
    for (const auto& [set, name] : ProcSetNames) {
        if ((m_procSets | set) == m_procSets)
            Writer().Write('/', name);
    }
    Writer().WriteChar(']');
}

} // namespace dodezo
