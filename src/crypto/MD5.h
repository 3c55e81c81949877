#pragma once

#include "base/Bytes.h"

#include <array>
#include <cstdint>

// The message digest of RFC 1321.

namespace dodezo {

using MD5Hash = std::array<uint8_t, 16>;

struct MD5_CTX {
    std::array<uint32_t, 4> state;
    uint64_t nBytes;
    std::array<uint8_t, 64> buffer; // the last, incomplete block
};

void MD5Init(MD5_CTX& context);
void MD5Update(MD5_CTX& context, ByteView data);

// Leaves the context filled with zeros.
MD5Hash MD5Final(MD5_CTX& context);

// The digest of the pieces, one after the other.
template <class... Pieces>
MD5Hash MD5Digest(const Pieces&... pieces)
{
    MD5_CTX context;
    MD5Init(context);
    (MD5Update(context, pieces), ...);
    return MD5Final(context);
}

} // namespace dodezo
