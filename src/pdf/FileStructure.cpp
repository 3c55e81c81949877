/*
 * Writes what surrounds the objects of a PDF: the header, the table of object offsets and the
 * closing lines. SetXRef() gathers offsets by object number, and zero marks a number that has
 * none. The size must be set before the table or the trailer is written, since both write nothing
 * while it is zero. The table goes out either as text, followed by a trailer, or as a compressed
 * stream whose dictionary holds the trailer's entries, so that only the startxref lines follow it.
 */
#include "pdf/FileStructure.h"

#include "base/Table.h"
#include "base/Trace.h"

#include <new>

namespace dodezo {
namespace {

// A version without a row here is written as 1.4 by the header.
constexpr Row<uint16_t, std::string_view> VersionNames[] = {{PdfVersion::V17, "1.7"}, {PdfVersion::V18, "1.8"}};

constexpr size_t OffsetsPerBlock = 8192;

// The smallest field in which the offset is not the largest value.
unsigned OffsetWidth(uint32_t nOffset)
{
    // Each comparison that holds adds a byte: 0xFE takes one byte, but 0xFF takes two, so that a
    // field never has all its bits set.
    return 1 + (nOffset >= 0xFF) + (nOffset >= 0xFFFF) + (nOffset >= 0xFFFFFF);
}

} // namespace

uint32_t CFile_Header::WriteObjectInfo()
{
    if (!HasWriter("CFile_Header"))
        return 0;
    Writer().Write("%PDF-", LookUp(VersionNames, GetPdfVersion()).value_or("1.4"), '\r');
    Writer().WriteString("%\xC4\xEF\xE4\xC5\r\n"); // tells file transfers that this is no text
    return 1;
}

// Writes entries only. The caller opens and closes the dictionary around them.
void TrailerEntries::WriteTrailerEntries(CPdfWriter& writer, uint32_t nSize) const
{
    writer.Write("/Size ", nSize, "/Root ", m_nRoot, " 0 R");
    if (m_nEncrypt)
        writer.Write("/Encrypt ", m_nEncrypt, " 0 R");
    if (m_nInfo)
        writer.Write("/Info ", m_nInfo, " 0 R");

    // Both halves of the ID are the same. The two-digit format keeps leading zeros, so that byte
    // 0x0A becomes "0a".
    std::string id;
    for (const uint8_t byte : m_id)
        AppendFormat(id, "%02x", byte);
    writer.Write("/ID[<", id, "><", id, ">]");
}

CFile_XRefTable::CFile_XRefTable(CPdfWriter* pWriter, uint32_t nObject)
    : CPdfStream(pWriter, nObject), m_offsets(OffsetsPerBlock)
{
    SetFilter(Filter::Flate);
    // A reader finds the reference to the encryption dictionary in this stream, so it must be able
    // to read the stream before it has a key.
    ExemptFromEncryption();
}

void CFile_XRefTable::SetXRef(uint32_t nObject, uint32_t nOffset)
try {
    // Entry 0 heads the list of free entries. Refusing it here keeps its offset at zero, which is
    // written as free.
    if (nObject == 0) {
        DebugTrace("CFile_XRefTable::SetXRef(): 'Warning --- XRef 0 is an INVALID index!'\n");
        return;
    }
    if (nObject >= m_offsets.size()) {
        DebugTrace("CFile_XRefTable::SetXRef(): 'Reallocating Memory...'\n");
        // Grows to whole blocks: object 8192 makes room for 16384 offsets. The new ones are zero
        // and thus free.
        m_offsets.resize((nObject / OffsetsPerBlock + 1) * OffsetsPerBlock);
    }
    m_offsets[nObject] = nOffset;
} catch (const std::bad_alloc&) {
    DebugTrace("CFile_XRefTable::SetXRef(): 'Reallocating Memory FAILED!'\n");
    throw;
}

uint32_t CFile_XRefTable::WriteObjectInfo()
{
    if (!HasWriter("CFile_XRefTable") || m_nSize == 0)
        return 0;
    if (GetObjectNumber() > 0)
        return WriteXRefStream();
    WriteClassicTable();
    return 0;
}

void CFile_XRefTable::WriteClassicTable()
{
    // Cuts off the unused rest of the last block, or adds free entries, so that the rows match the
    // count in the heading.
    m_offsets.resize(m_nSize);
    SetFileOffset(Writer().Write("xref\r\n0 ", m_nSize, '\n'));
    // Each row must be exactly 20 bytes long, because readers compute its position. The blank
    // before the line feed makes up the length.
    for (const uint32_t nOffset : m_offsets)
        Writer().WriteFormat(nOffset ? "%010u 00000 n \n" : "%010u 65535 f \n", nOffset);
}

uint32_t CFile_XRefTable::WriteXRefStream()
{
    const uint32_t nOffset = WriteObjectBegin();
    // The stream lists itself, so its offset must be recorded before the rows are built. The size
    // must exceed its own number, or the row is cut off.
    SetXRef(GetObjectNumber(), nOffset);
    const unsigned nOffsetWidth = BuildXRefStream();
    FinalizeStream(nullptr);

    WriteStreamDictionary();
    WriteTrailerEntries(Writer(), m_nSize);
    Writer().Write("/Type/XRef/Index[0 ", m_nSize, "]/W[1 ", nOffsetWidth, " 1]");
    WriteStreamBody();
    return nOffset;
}

unsigned CFile_XRefTable::BuildXRefStream()
{
    m_offsets.resize(m_nSize);
    // There is at least one offset, since WriteObjectInfo() turns away a size of zero.
    const unsigned nWidth = OffsetWidth(*std::max_element(m_offsets.begin(), m_offsets.end()));

    // A row is the entry's type, the offset and the generation.
    uint8_t* pRow = Data().Extend(m_offsets.size() * (nWidth + 2)).data();
    for (const uint32_t nOffset : m_offsets) {
        *pRow++ = nOffset ? 1 : 0;
        // The highest byte goes first. With a width of 2, offset 0x1234 gives the row 01 12 34 00,
        // and a free entry gives 00 00 00 FF.
        for (unsigned i = nWidth; i-- > 0;)
            *pRow++ = static_cast<uint8_t>(nOffset >> 8 * i);
        *pRow++ = nOffset ? 0 : 255;
    }
    return nWidth;
}

uint32_t CFile_Trailer::WriteObjectInfo()
{
    if (!HasWriter("CFile_Trailer") || m_nSize == 0)
        return 0;
    Writer().WriteString("trailer\r\n<<");
    WriteTrailerEntries(Writer(), m_nSize);
    Writer().WriteString(">>\r\n");
    return WriteStartXref();
}

uint32_t CFile_Trailer::WriteStartXref()
{
    if (!HasWriter("CFile_Trailer", "WriteStartXref"))
        return 0;
    Writer().Write("startxref\r\n", m_nStartXref, "\r\n%%EOF\r\n");
    return 1;
}

} // namespace dodezo
