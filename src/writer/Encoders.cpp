// The stream encoders of CPdfWriter (ISO 32000-1, 7.4).

#include "base/Trace.h"
#include "base/Words.h"
#include "host/PdlHost.h"
#include "writer/CPdfWriter.h"

namespace dodezo {
namespace {

bool HasInput(ByteView data, std::string_view encoder)
{
    if (data.empty())
        DebugTrace("CPdfWriter::%s() 'Warning --- Nothing to compress!'\n", encoder);
    return !data.empty();
}

void AppendAscii85Group(ReAllocBuffer& output, ByteView group)
{
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i)
        value = value << 8 | (i < group.size() ? group[i] : 0);
    if (value == 0 && group.size() == 4) {
        output.Append('z');
        return;
    }

    char digits[5];
    for (size_t i = std::size(digits); i-- > 0; value /= 85)
        digits[i] = static_cast<char>('!' + value % 85);
    output.Append(std::string_view(digits, group.size() + 1));
}

constexpr size_t ShortestRun = 3;
constexpr size_t LongestRun = 127;
constexpr size_t FullLiteral = 127; // a pair of equal bytes may make it 128
constexpr uint8_t EndOfRuns = 128;

// A scanned page is megabytes, so runs are looked for in words of eight bytes.
using Word = uint64_t;
constexpr Word EachByte = 0x0101010101010101;

Word WordAt(ByteView data, size_t nOffset)
{
    return LoadWord<Word>(&data[nOffset]);
}

// How often the first byte stands at the head of the data, up to LongestRun.
size_t LeadingRun(ByteView data)
{
    const size_t nLimit = std::min(data.size(), LongestRun);
    size_t nRun = 0;
    while (nRun + sizeof(Word) <= nLimit && WordAt(data, nRun) == data[0] * EachByte)
        nRun += sizeof(Word);
    while (nRun < nLimit && data[nRun] == data[0])
        ++nRun;
    return nRun;
}

// Whether a run begins at one of the eight bytes from the offset on. Reads two bytes beyond them.
bool WordStartsRun(ByteView data, size_t nOffset)
{
    const Word word = WordAt(data, nOffset);
    const Word changes = (word ^ WordAt(data, nOffset + 1)) | (word ^ WordAt(data, nOffset + 2));
    return ((changes - EachByte) & ~changes & 0x80 * EachByte) != 0; // one of its bytes is zero
}

// The bytes at the head of the data that go into one literal record: up to the next run, and never half of a pair.
size_t LeadingLiteral(ByteView data)
{
    const size_t nLimit = std::min(data.size(), FullLiteral);
    size_t i = 0;
    while (i + sizeof(Word) + 2 <= nLimit && !WordStartsRun(data, i))
        i += sizeof(Word);
    for (; i < nLimit && i + ShortestRun <= data.size(); ++i) {
        if (data[i] == data[i + 1] && data[i] == data[i + 2])
            return i;
    }
    return nLimit + (nLimit < data.size() && data[nLimit - 1] == data[nLimit]);
}

} // namespace

std::optional<ReAllocBuffer> CPdfWriter::Ascii85Encode(ByteView data)
{
    if (!HasInput(data, "Ascii85Encode"))
        return std::nullopt;

    ReAllocBuffer output;
    for (size_t i = 0; i < data.size(); i += 4)
        AppendAscii85Group(output, data.subspan(i, std::min<size_t>(4, data.size() - i)));
    output.Append("~>");
    return output;
}

std::optional<ReAllocBuffer> CPdfWriter::RunLengthEncode(ByteView data)
{
    if (!HasInput(data, "RunLengthEncode"))
        return std::nullopt;

    ReAllocBuffer output;
    output.Reserve(data.size() + data.size() / FullLiteral + 2);
    while (!data.empty()) {
        size_t nTaken = LeadingLiteral(data);
        if (nTaken > 0) {
            output.Append(static_cast<char>(nTaken - 1), AsText(data.first(nTaken)));
        } else {
            nTaken = LeadingRun(data);
            output.Append(static_cast<char>(257 - nTaken), static_cast<char>(data[0]));
        }
        data = data.subspan(nTaken);
    }
    output.WriteToBuffer(EndOfRuns);
    return output;
}

std::optional<ReAllocBuffer> CPdfWriter::FlateCompress(ByteView data)
{
    if (!HasInput(data, "FlateCompress"))
        return std::nullopt;

    std::optional<ReAllocBuffer> output = m_deflater.Compress(data);
    if (!output)
        Fail(WriterError::Compression);
    return output;
}

std::optional<ReAllocBuffer> CPdfWriter::DCTEncode(ByteView rgbPixels, uint32_t nWidth, uint32_t nHeight)
{
    constexpr uint32_t Components = 3;
    constexpr float Loss = 0.2F;

    if (!HasInput(rgbPixels, "DCTEncode"))
        return std::nullopt;

    // The renderer reads as many pixels as it was promised, and counts in 32 bits.
    const size_t nRoom = JpegBufferSize(rgbPixels.size());
    const uint64_t nPixels = uint64_t{nWidth} * nHeight;
    if (nPixels == 0 || nPixels > rgbPixels.size() / Components || nRoom > UINT32_MAX) {
        DebugTrace("CPdfWriter::DCTEncode() 'Error --- Invalid Input Parameter!'\n");
        return std::nullopt;
    }
    CApiRender* pRender = m_pHost ? m_pHost->GetRender() : nullptr;
    if (!pRender) {
        DebugTrace("CPdfWriter::DCTEncode() 'Error --- Failed to acquire CApiRender!'\n");
        return std::nullopt;
    }

    ReAllocBuffer output;
    uint8_t* pOut = output.Reserve(nRoom);
    pRender->BeginJpeg(nWidth, nHeight, Components, 0, 0, 0, 0, Loss, 0, 1);
    const uint32_t nSize = pRender->EncodeJpeg(rgbPixels.data(), static_cast<uint32_t>(rgbPixels.size()), pOut);
    if (nSize == 0 || nSize > nRoom)
        return std::nullopt;
    output.Commit(nSize);
    return output;
}

} // namespace dodezo
