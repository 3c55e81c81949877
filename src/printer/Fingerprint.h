#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>

namespace dodezo {

// A 128-bit digest by which equal data is recognised. It keeps up with memory, where MD5 would take longer over a
// photograph than compressing it does, and like MD5 it is no defence against data that was made to collide.
class Fingerprint {
public:
    using Key = std::array<uint8_t, 16>;

    struct KeyHash {
        size_t operator()(const Key& key) const noexcept;
    };

    // Pieces count with their length, so the same bytes cut up differently give another key.
    Fingerprint& Add(ByteView piece);

    [[nodiscard]] Key Finish() const;

private:
    using Lanes = std::array<uint64_t, 4>;

    Lanes m_lanes = {1, 2, 3, 4};
};

} // namespace dodezo
