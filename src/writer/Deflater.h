#pragma once

#include "writer/ReAllocBuffer.h"

#include <memory>
#include <optional>

struct z_stream_s;

namespace dodezo {

// zlib at its default level. Setting zlib up costs more than compressing a small page, so its state is made for the
// first stream and reused for all others.
class Deflater {
public:
    std::optional<ReAllocBuffer> Compress(ByteView data);

private:
    struct Closer {
        void operator()(z_stream_s* pStream) const;
    };

    bool Start();

    std::unique_ptr<z_stream_s, Closer> m_pStream;
};

} // namespace dodezo
