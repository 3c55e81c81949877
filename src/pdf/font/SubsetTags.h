#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

namespace dodezo {

// Gives out the tags that start the names of one document's embedded fonts, each of them once.
class SubsetTags {
public:
    // "QV", four capital letters that follow from the seed, and "+".
    std::string Take(size_t nSeed);

private:
    std::unordered_set<uint32_t> m_taken;
};

} // namespace dodezo
