#pragma once

#include "base/Bytes.h"
#include "writer/Tokens.h"

#include <memory>

namespace dodezo {

// The data of a stream while it grows. It holds no memory until it is written to and never clears any, so room that is
// reserved but not used costs nothing. When it cannot grow, the exception leaves it as it was.
class ReAllocBuffer {
public:
    ReAllocBuffer() = default;
    ReAllocBuffer(ReAllocBuffer&& other) noexcept { *this = std::move(other); }
    ReAllocBuffer& operator=(ReAllocBuffer&& other) noexcept;

    [[nodiscard]] size_t Size() const { return m_nUsed; }
    [[nodiscard]] size_t Capacity() const { return m_nCapacity; }
    [[nodiscard]] bool IsEmpty() const { return m_nUsed == 0; }
    [[nodiscard]] ByteView View() const { return {m_pData.get(), m_nUsed}; }

    // Copies only when all of the data fits; gives its size either way.
    size_t CopyOut(std::span<uint8_t> target) const;

    // Both empty the buffer; Reset() releases its memory too.
    void Clear() { m_nUsed = 0; }
    void Reset() { *this = ReAllocBuffer(); }

    // These return the number of bytes appended.
    size_t WriteToBuffer(uint8_t byte) { return Append(static_cast<char>(byte)); }
    size_t WriteToBuffer(ByteView bytes) { return Append(AsText(bytes)); }

    // Appends texts, characters, integers and the other pieces of Tokens.h: Append(x, ' ', Compact{y}, " Td").
    template <class... Tokens>
    size_t Append(const Tokens&... tokens)
    {
        char* const pStart = reinterpret_cast<char*>(Reserve((Room(tokens) + ...)));
        char* pEnd = pStart;
        ((pEnd = Put(pEnd, tokens)), ...);
        Commit(static_cast<size_t>(pEnd - pStart));
        return static_cast<size_t>(pEnd - pStart);
    }

    // Appends that many bytes, which the caller has to fill.
    std::span<uint8_t> Extend(size_t nBytes)
    {
        const std::span<uint8_t> added(Reserve(nBytes), nBytes);
        Commit(nBytes);
        return added;
    }

    // For data of unknown size: room for at most that many bytes, of which Commit() then appends the first ones.
    uint8_t* Reserve(size_t nBytes)
    {
        if (nBytes > m_nCapacity - m_nUsed)
            Grow(nBytes);
        return m_pData.get() + m_nUsed;
    }
    void Commit(size_t nBytes) { m_nUsed += nBytes; }

private:
    void Grow(size_t nMoreBytes);

    std::unique_ptr<uint8_t[]> m_pData;
    size_t m_nUsed = 0;
    size_t m_nCapacity = 0;
};

} // namespace dodezo
