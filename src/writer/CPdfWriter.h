#pragma once

#include "base/Format.h"
#include "crypto/CPdfEncryptor.h"
#include "platform/File.h"
#include "writer/Deflater.h"
#include "writer/ReAllocBuffer.h"

#include <optional>

namespace dodezo {

class CApiPDLHost;

enum class WriterError {
    None,
    Write,
    Read,
    TooLarge, // beyond what a 32-bit offset reaches
    Compression,
    Cipher,
    Object, // a part of the document could not be made
};

// The one way by which the bytes of a document leave the module: into a file, or without one into the host's job
// stream. It borrows both, and does not flush when it is destroyed.
//
// It remembers its first error and takes no more bytes after it, so objects write without checking and the owner asks
// HasFailed() once, after the last FlushBuffer().
class CPdfWriter : public CPdfEncryptor {
public:
    static constexpr size_t BufferSize = 65536;

    // A file that is not open counts as none.
    CPdfWriter(const platform::File* pFile, CApiPDLHost* pHost);

    void SetHost(CApiPDLHost* pHost) { m_pHost = pHost; }

    void Fail(WriterError error);
    [[nodiscard]] bool HasFailed() const { return m_error != WriterError::None; }
    [[nodiscard]] WriterError GetError() const { return m_error; }

    // The number of bytes taken so far, which is the file offset of the next one.
    [[nodiscard]] uint32_t GetStreamSize() const { return m_nEmitted; }

    // Each of these returns the file offset of its first byte, or 0 when it wrote nothing.
    uint32_t PrintStream(ByteView data);
    uint32_t WriteString(std::string_view text) { return PrintStream(AsBytes(text)); }
    uint32_t WriteChar(char ch) { return PrintStream(BytesOf(ch)); }
    uint32_t WriteByte(uint8_t byte) { return PrintStream(BytesOf(byte)); }
    uint32_t WriteWChar(char16_t unit) { return WriteWString({&unit, 1}); }
    uint32_t WriteWString(std::u16string_view text) { return PrintStream(WideBytes(text)); }
    uint32_t WriteNumber(float value, bool bTrailingBlank = false);

    template <class... Arguments>
    uint32_t WriteFormat(std::string_view format, const Arguments&... arguments)
    {
        m_formatted.clear();
        AppendFormat(m_formatted, format, arguments...);
        return WriteString(m_formatted);
    }

    // Texts, characters, integers and the other pieces of Tokens.h; never encrypted.
    template <class... Tokens>
    uint32_t Write(const Tokens&... tokens)
    {
        m_tokens.Clear();
        m_tokens.Append(tokens...);
        return PrintStream(m_tokens.View());
    }

    // In a secured document these are encrypted for the object that they belong to; with object 0 they stay plain.
    uint32_t WriteData(ByteView data, uint32_t nObject, uint32_t nGeneration = 0);
    void WriteLiteralString(std::string_view text, uint32_t nObject, uint32_t nGeneration = 0);
    void WriteUnicodeString(std::u16string_view text, uint32_t nObject, uint32_t nGeneration = 0);

    // Returns the number of bytes handed on.
    uint32_t FlushBuffer();

    // These copy from the source's position to its end and return the number of bytes, or nothing when they fail. One
    // failed copy does not keep the next from being made.
    std::optional<uint64_t> CopyFileToSink(const platform::File& source);
    std::optional<uint64_t> CopyFile(const platform::File& source, const platform::File& target);

    // The stream encoders. They give nothing for input that they refuse, or when they fail. A failed Flate fails the
    // document; JPEG depends on the host, and the caller has to do without it.
    static std::optional<ReAllocBuffer> Ascii85Encode(ByteView data);
    static std::optional<ReAllocBuffer> RunLengthEncode(ByteView data);
    std::optional<ReAllocBuffer> FlateCompress(ByteView data);
    std::optional<ReAllocBuffer> DCTEncode(ByteView rgbPixels, uint32_t nWidth, uint32_t nHeight);

private:
    [[nodiscard]] bool Encrypts(uint32_t nObject) const { return IsEnabled() && nObject > 0; }
    Bytes Encrypted(ByteView data, uint32_t nObject, uint32_t nGeneration);

    // A null target is the job stream.
    bool Send(ByteView data, const platform::File* pTarget);
    std::optional<uint64_t> Copy(const platform::File& source, const platform::File* pTarget);

    const platform::File* m_pFile;
    CApiPDLHost* m_pHost;
    ReAllocBuffer m_pending;
    uint32_t m_nEmitted = 0;
    WriterError m_error = WriterError::None;

    // Kept between calls for their memory only.
    std::string m_formatted;
    ReAllocBuffer m_tokens;
    Deflater m_deflater;
};

} // namespace dodezo
