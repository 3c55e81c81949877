/*
 * Collects the pieces of a document in one buffer and passes them on in order to a file or to the
 * host's job stream. PrintStream() takes in the document's output, plain or encrypted, and counts
 * the offsets, while FlushBuffer() and Send() let it out. The file copies go straight to Send(),
 * past both the buffer and the offset count.
 */
#include "writer/CPdfWriter.h"

#include "base/Trace.h"
#include "host/PdlHost.h"

namespace dodezo {
namespace {

// The host gets no more than one buffer at a time.
bool SendToJobStream(CApiPDLHost& host, ByteView data)
{
    // Runs at least once, so that empty data still reaches the host as a call with 0 bytes.
    do {
        const auto nBytes = static_cast<uint32_t>(std::min(data.size(), CPdfWriter::BufferSize));
        if (host.WriteJobData(data.data(), nBytes) != nBytes)
            return false;
        data = data.subspan(nBytes);
    } while (!data.empty());
    return true;
}

} // namespace

CPdfWriter::CPdfWriter(const platform::File* pFile, CApiPDLHost* pHost)
    : m_pFile(pFile && *pFile ? pFile : nullptr), m_pHost(pHost)
{
    m_pending.Reserve(BufferSize);
}

void CPdfWriter::Fail(WriterError error)
{
    if (!HasFailed())
        m_error = error;
}

uint32_t CPdfWriter::PrintStream(ByteView data)
{
    // Written as a subtraction because the sum could wrap around.
    if (data.size() > UINT32_MAX - m_nEmitted)
        Fail(WriterError::TooLarge);
    if (data.empty() || HasFailed())
        return 0;

    // With 65000 bytes pending, 600 more would make 65600, so the 65000 go out first. Data of
    // BufferSize or more always has the buffer flushed before it, which keeps the order when a
    // larger piece is sent directly below.
    if (m_pending.Size() + data.size() >= BufferSize)
        FlushBuffer();
    if (data.size() <= BufferSize)
        m_pending.WriteToBuffer(data);
    else if (!HasFailed())
        Send(data, m_pFile);

    if (HasFailed()) {
        DebugTrace("CPdfWriter::PrintStream() ***Error in FlushBuffer()***");
        return 0;
    }
    const uint32_t nOffset = m_nEmitted;
    m_nEmitted += static_cast<uint32_t>(data.size());
    return nOffset;
}

uint32_t CPdfWriter::WriteNumber(float value, bool bTrailingBlank)
{
    return Write(Plain{value}, bTrailingBlank ? " " : "");
}

uint32_t CPdfWriter::WriteData(ByteView data, uint32_t nObject, uint32_t nGeneration)
{
    return Encrypts(nObject) ? PrintStream(Encrypted(data, nObject, nGeneration)) : PrintStream(data);
}

void CPdfWriter::WriteLiteralString(std::string_view text, uint32_t nObject, uint32_t nGeneration)
{
    if (Encrypts(nObject))
        Write(Literal{AsText(Encrypted(AsBytes(text), nObject, nGeneration))});
    else
        Write(Literal{text});
}

void CPdfWriter::WriteUnicodeString(std::u16string_view text, uint32_t nObject, uint32_t nGeneration)
{
    WriteLiteralString(TextStringBytes(text), nObject, nGeneration);
}

Bytes CPdfWriter::Encrypted(ByteView data, uint32_t nObject, uint32_t nGeneration)
{
    if (std::optional<Bytes> encrypted = EncryptData(nObject, nGeneration, data))
        return std::move(*encrypted);
    // After Fail() the writer takes no more bytes, so a failed cipher never lets the plain data
    // through instead.
    Fail(WriterError::Cipher);
    return {};
}

uint32_t CPdfWriter::FlushBuffer()
{
    const auto nBytes = static_cast<uint32_t>(m_pending.Size());
    const bool bSent = nBytes > 0 && !HasFailed() && Send(m_pending.View(), m_pFile);
    // Cleared even when the send failed, since those bytes are not tried again.
    m_pending.Clear();
    return bSent ? nBytes : 0;
}

bool CPdfWriter::Send(ByteView data, const platform::File* pTarget)
{
    // An empty block counts as written to a file without a call, but it is passed on to the host.
    const bool bSent = pTarget ? data.empty() || pTarget->Write(data) : m_pHost && SendToJobStream(*m_pHost, data);
    if (!bSent)
        Fail(WriterError::Write);
    return bSent;
}

std::optional<uint64_t> CPdfWriter::CopyFileToSink(const platform::File& source)
{
    return Copy(source, nullptr);
}

std::optional<uint64_t> CPdfWriter::CopyFile(const platform::File& source, const platform::File& target)
{
    return Copy(source, &target);
}

std::optional<uint64_t> CPdfWriter::Copy(const platform::File& source, const platform::File* pTarget)
{
    ReAllocBuffer buffer;
    const std::span<uint8_t> block = buffer.Extend(BufferSize);
    uint64_t nCopied = 0;
    // A read of 0 bytes is the end of the source, while an empty optional is a read error.
    while (const std::optional<size_t> nRead = source.Read(block)) {
        // The host is handed the last, empty block too.
        if (!Send(block.first(*nRead), pTarget))
            return std::nullopt;
        if (*nRead == 0)
            return nCopied;
        nCopied += *nRead;
    }
    Fail(WriterError::Read);
    return std::nullopt;
}

} // namespace dodezo
