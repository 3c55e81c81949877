#include "pdf/font/SubsetTags.h"

namespace dodezo {

std::string SubsetTags::Take(size_t nSeed)
{
    constexpr uint32_t Letters = 26;
    constexpr uint32_t TagCount = Letters * Letters * Letters * Letters;
    if (m_taken.size() == TagCount)
        m_taken.clear();

    auto nTag = static_cast<uint32_t>(nSeed % TagCount);
    while (!m_taken.insert(nTag).second)
        nTag = (nTag + 1) % TagCount;

    std::string tag = "QV";
    for (int i = 0; i < 4; ++i, nTag /= Letters)
        tag += static_cast<char>('A' + nTag % Letters);
    return tag + '+';
}

} // namespace dodezo
