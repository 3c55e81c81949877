/*
 * Compresses a range of bytes into one zlib stream, in slices that fit zlib's counters. Start()
 * makes or resets the kept state, and Compress() then calls deflate() until the stream ends or
 * fails.
 */
#include "writer/Deflater.h"

#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace dodezo {
namespace {

// zlib counts in 32 bits.
constexpr size_t LargestSlice = size_t{1} << 30;

// zlib takes its memory from where the rest of the module does.
void* Allocate(void* /*pOpaque*/, uInt nItems, uInt nItemSize)
{
    // zlib expects null when memory runs out, not an exception.
    return operator new (size_t{nItems} * nItemSize, std::nothrow);
}

void Release(void* /*pOpaque*/, void* pBlock)
{
    operator delete(pBlock);
}

} // namespace

void Deflater::Closer::operator()(z_stream* pStream) const
{
    deflateEnd(pStream);
    delete pStream;
}

bool Deflater::Start()
{
    if (m_pStream)
        return deflateReset(m_pStream.get()) == Z_OK;

    auto pStream = std::make_unique<z_stream>();
    pStream->zalloc = Allocate;
    pStream->zfree = Release;
    if (deflateInit(pStream.get(), Z_DEFAULT_COMPRESSION) != Z_OK)
        return false;
    // Handed to the closing deleter only now, because deflateEnd() belongs to a stream that was
    // set up.
    m_pStream.reset(pStream.release());
    return true;
}

std::optional<ReAllocBuffer> Deflater::Compress(ByteView data)
{
    if (!Start())
        return std::nullopt;

    z_stream& stream = *m_pStream;
    ReAllocBuffer output;
    int nStatus = Z_OK;
    while (nStatus == Z_OK) {
        const auto nSlice = static_cast<uInt>(std::min(data.size(), LargestSlice));
        const auto nRoom = static_cast<uInt>(deflateBound(&stream, nSlice));
        stream.next_in = data.data();
        stream.avail_in = nSlice;
        stream.next_out = output.Reserve(nRoom);
        stream.avail_out = nRoom;
        // Only the last slice finishes the stream: 2.5 GiB goes in as 1, 1 and 0.5 GiB when each
        // slice is consumed whole. Input that deflate() leaves over stays in data for the next
        // round.
        nStatus = deflate(&stream, nSlice == data.size() ? Z_FINISH : Z_NO_FLUSH);
        data = data.subspan(nSlice - stream.avail_in);
        output.Commit(nRoom - stream.avail_out);
    }
    if (nStatus != Z_STREAM_END)
        return std::nullopt;
    return output;
}

} // namespace dodezo
