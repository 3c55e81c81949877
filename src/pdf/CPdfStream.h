#pragma once

#include "pdf/CPdfObject.h"

#include <optional>
#include <vector>

namespace dodezo {

// ASCII85, Flate, RunLength and DCT have an encoder.
enum class Filter : uint8_t {
    None,
    ASCIIHex,
    ASCII85,
    LZW,
    Flate,
    RunLength,
    CCITTFax,
    DCT,
    JBIG2,
    JPX,
};

// What the DCT filter has to know of a stream of RGB pixels.
struct ImageDescription {
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;
};

// A stream object. It collects its data, runs it through its filters when it is written, and then lets go of it. An
// empty stream is written like any other, since something may refer to it.
//
// A class with entries of its own writes itself in these steps: FinalizeStream(), WriteObjectBegin(), its entries with
// WriteStreamDictionary() among them, WriteStreamBody().
class CPdfStream : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    // The filter that was set first is applied first. Both return the number of filters.
    size_t SetFilter(Filter filter);
    size_t RemoveFilter(Filter filter);

    // These append, and return the number of bytes.
    size_t WriteStream(ByteView data);
    size_t WriteStream(std::string_view text) { return WriteStream(AsBytes(text)); }

    // The data itself: to append tokens to it, fill it in place, or move a finished buffer in.
    ReAllocBuffer& Data() { return m_data; }
    [[nodiscard]] const ReAllocBuffer& Data() const { return m_data; }

    uint32_t WriteObjectInfo() override;
    void WriteObjectEnd() override;

    // Applies the filters, once however often it is called, and returns the /Length. A filter that cannot be applied is
    // dropped with all that follow it, except that Flate stands in for DCT.
    virtual uint32_t FinalizeStream(const ImageDescription* pImage);

protected:
    // /Length and /Filter.
    void WriteStreamDictionary() const;

    // Everything after the last entry of the dictionary, to the end of the object.
    void WriteStreamBody();
    void WriteStreamBegin() const;
    void WriteStreamEnd() const;

    // For the stream that a reader needs before it can decrypt anything.
    void ExemptFromEncryption() { m_bExempt = true; }

private:
    std::optional<ReAllocBuffer> Encode(Filter filter, const ImageDescription* pImage);
    bool ApplyFilter(Filter& filter, const ImageDescription* pImage);
    [[nodiscard]] uint32_t GetLength() const;

    ReAllocBuffer m_data;
    std::vector<Filter> m_filters;
    size_t m_nApplied = 0; // of m_filters
    bool m_bExempt = false;
};

} // namespace dodezo
