#pragma once

#include "pdf/CPdfObject.h"

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

namespace dodezo {

enum class ResourceType {
    Font = 1,   // /TT1
    Pattern,    // /P1
    XObject,    // /Im1
    ColorSpace, // /Cs1
    ExtGState,  // /GS1
};

enum class ProcSet : uint16_t {
    None = 0,
    PDF = 1,
    Text = 2,
    ImageB = 4,
    ImageC = 8,
    ImageI = 16,
};

constexpr ProcSet operator|(ProcSet a, ProcSet b)
{
    return static_cast<ProcSet>(static_cast<uint16_t>(a) | static_cast<uint16_t>(b));
}

struct ResourceEntry {
    uint32_t nId; // the number in the resource's name
    uint32_t nObject;
};

// The resource dictionary of a page or a pattern.
class CResource : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    void AddProcSet(ProcSet sets) { m_procSets = m_procSets | sets; }

    // The entry with this id, which is added when it is new; one that exists keeps its object. The pointer is good
    // until the next call, and null for an unknown type.
    const ResourceEntry* GetAccessPointer(uint32_t nId, uint32_t nObject, ResourceType type);

    // In the order in which they were added.
    [[nodiscard]] std::span<const ResourceEntry> GetResourceList(ResourceType type) const;

    uint32_t WriteObjectInfo() override;

private:
    struct List {
        std::vector<ResourceEntry> entries;
        std::unordered_map<uint32_t, size_t> positions; // by id
    };

    void WriteProcSets() const;

    std::array<List, 5> m_lists;
    ProcSet m_procSets = ProcSet::PDF;
};

} // namespace dodezo
