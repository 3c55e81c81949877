#include "pdf/CPdfStream.h"

#include "base/Trace.h"

namespace dodezo {
namespace {

constexpr std::string_view FilterNames[] = {
    "NoFilter",        "ASCIIHexDecode", "ASCII85Decode", "LZWDecode",   "FlateDecode",
    "RunLengthDecode", "CCITTFaxDecode", "DCTDecode",     "JBIG2Decode", "JPXDecode",
};

} // namespace

size_t CPdfStream::SetFilter(Filter filter)
{
    if (std::find(m_filters.begin(), m_filters.end(), filter) == m_filters.end())
        m_filters.push_back(filter);
    else
        DebugTrace("CPdfStream::SetFilter(): 'Warning --- Duplicate filter! Duplicate Filter will be ignored.'\n");
    return m_filters.size();
}

size_t CPdfStream::RemoveFilter(Filter filter)
{
    if (std::erase(m_filters, filter) == 0)
        DebugTrace("CPdfStream::RemoveFilter(): 'Warning --- Filter not found in the list.'\n");
    return m_filters.size();
}

size_t CPdfStream::WriteStream(ByteView data)
{
    if (data.empty())
        DebugTrace("CPdfStream::WriteStream): 'Warning --- Content is Empty!'\n");
    return m_data.WriteToBuffer(data);
}

uint32_t CPdfStream::WriteObjectInfo()
{
    if (!HasWriter("CPdfStream"))
        return 0;
    FinalizeStream(nullptr);
    const uint32_t nOffset = WriteObjectBegin();
    WriteStreamDictionary();
    WriteStreamBody();
    return nOffset;
}

uint32_t CPdfStream::FinalizeStream(const ImageDescription* pImage)
{
    if (!HasWriter("CPdfStream", "FinalizeStream"))
        return 0;

    DebugTrace("CPdfStream::FinalizeStream() --- << Compressing Stream >>\n");
    while (m_nApplied < m_filters.size() && ApplyFilter(m_filters[m_nApplied], pImage))
        ++m_nApplied;
    if (m_nApplied < m_filters.size()) {
        DebugTrace("CPdfStream::FinalizeStream() 'Warning --- Prematurely terminating compression!'\n");
        m_filters.resize(m_nApplied);
    }
    DebugTrace("CPdfStream::FinalizeStream() --- << Compressing Stream Succesful! >>\n");
    return GetLength();
}

bool CPdfStream::ApplyFilter(Filter& filter, const ImageDescription* pImage)
{
    std::optional<ReAllocBuffer> encoded = Encode(filter, pImage);
    if (!encoded && filter == Filter::DCT) {
        filter = Filter::Flate;
        encoded = Encode(filter, pImage);
    }
    if (encoded)
        m_data = std::move(*encoded);
    return encoded.has_value();
}

std::optional<ReAllocBuffer> CPdfStream::Encode(Filter filter, const ImageDescription* pImage)
{
    switch (filter) {
    case Filter::ASCII85:
        DebugTrace("Ascii85 Encoding...\n");
        return CPdfWriter::Ascii85Encode(m_data.View());
    case Filter::Flate:
        DebugTrace("Flate Compressing...\n");
        return Writer().FlateCompress(m_data.View());
    case Filter::RunLength:
        DebugTrace("RunLength Encoding...\n");
        return CPdfWriter::RunLengthEncode(m_data.View());
    case Filter::DCT:
        DebugTrace("DCT Encoding...\n");
        return pImage ? Writer().DCTEncode(m_data.View(), pImage->nWidth, pImage->nHeight) : std::nullopt;
    default:
        return std::nullopt;
    }
}

// Data that is too long for the result is too long for the writer as well, which fails on it.
uint32_t CPdfStream::GetLength() const
{
    return static_cast<uint32_t>(m_bExempt ? m_data.Size() : Writer().GetEncryptedLength(m_data.Size()));
}

void CPdfStream::WriteStreamDictionary() const
{
    WriteIntegerEntry("Length", GetLength());
    if (m_filters.empty())
        return;

    const bool bArray = m_filters.size() > 1;
    Writer().WriteString(bArray ? "/Filter[" : "/Filter");
    for (size_t i = m_filters.size(); i-- > 0;) // in the order of decoding
        Writer().Write('/', FilterNames[static_cast<size_t>(m_filters[i])]);
    if (bArray)
        Writer().WriteChar(']');
}

void CPdfStream::WriteStreamBody()
{
    WriteStreamBegin();
    Writer().WriteData(m_data.View(), m_bExempt ? 0 : GetObjectNumber());
    m_data.Reset();
    WriteStreamEnd();
    WriteObjectEnd();
}

void CPdfStream::WriteStreamBegin() const
{
    Writer().WriteString(">>stream\r\n");
}

void CPdfStream::WriteStreamEnd() const
{
    Writer().WriteString("endstream");
}

void CPdfStream::WriteObjectEnd()
{
    Writer().WriteString("\rendobj\r");
}

} // namespace dodezo
