/*
 * Moves, copies out and enlarges the byte buffer. Growth builds and fills the new block before it
 * touches a member, so an exception finds pointer and counts still in agreement.
 */
#include "writer/ReAllocBuffer.h"

#include "base/Trace.h"

#include <new>
#include <utility>

namespace dodezo {
namespace {

constexpr size_t SmallestBlock = 256;

} // namespace

ReAllocBuffer& ReAllocBuffer::operator=(ReAllocBuffer&& other) noexcept
{
    m_pData = std::move(other.m_pData);
    // The counts go to zero with the pointer, so a buffer that was moved from is empty and can be
    // written to again.
    m_nUsed = std::exchange(other.m_nUsed, 0);
    m_nCapacity = std::exchange(other.m_nCapacity, 0);
    return *this;
}

size_t ReAllocBuffer::CopyOut(std::span<uint8_t> target) const
{
    if (target.size() >= m_nUsed)
        std::copy_n(m_pData.get(), m_nUsed, target.data());
    return m_nUsed;
}

void ReAllocBuffer::Grow(size_t nMoreBytes)
try {
    if (nMoreBytes > PTRDIFF_MAX - m_nUsed)
        throw std::bad_alloc();
    // Doubling keeps many small appends cheap: a full block of 256 grows to 512 for one more byte,
    // but to 1256 for 1000 more.
    const size_t nCapacity = std::max({m_nUsed + nMoreBytes, 2 * m_nCapacity, SmallestBlock});
    auto pData = std::make_unique_for_overwrite<uint8_t[]>(nCapacity);
    std::copy_n(m_pData.get(), m_nUsed, pData.get());
    m_pData = std::move(pData);
    m_nCapacity = nCapacity;
} catch (const std::bad_alloc&) {
    DebugTrace("ReAllocBuffer::WriteToBuffer(): 'Memory reallocation failed!'\n");
    throw;
}

} // namespace dodezo
