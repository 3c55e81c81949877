#pragma once

#include "crypto/MD5.h"
#include "pdf/CPdfStream.h"

#include <vector>

// The frame of a PDF file: its header, its cross-reference section and its trailer (ISO 32000-1, 7.5).

namespace dodezo {

using DocumentId = MD5Hash;

class CFile_Header : public CPdfObject {
public:
    explicit CFile_Header(CPdfWriter* pWriter) : CPdfObject(pWriter) {}

    // Returns 1, since its true offset would read as a failure.
    uint32_t WriteObjectInfo() override;
};

// What the trailer says of the document. A cross-reference stream says it in the trailer's place.
class TrailerEntries {
public:
    void SetRoot(uint32_t nObject) { m_nRoot = nObject; }
    void SetEncrypt(uint32_t nObject) { m_nEncrypt = nObject; }
    void SetInfo(uint32_t nObject) { m_nInfo = nObject; }
    void SetID(const DocumentId& id) { m_id = id; }

protected:
    ~TrailerEntries() = default;

    void WriteTrailerEntries(CPdfWriter& writer, uint32_t nSize) const;

private:
    uint32_t m_nRoot = 0;
    uint32_t m_nEncrypt = 0; // 0 for none
    uint32_t m_nInfo = 0;    // 0 for none
    DocumentId m_id{};
};

// The file offsets of all objects. With an object number it is a cross-reference stream, with 0 the classic table. A
// number that has no offset is a free entry in both.
class CFile_XRefTable : public CPdfStream, public TrailerEntries {
public:
    CFile_XRefTable(CPdfWriter* pWriter, uint32_t nObject);

    void SetXRef(uint32_t nObject, uint32_t nOffset);
    void SetSize(uint32_t nLastObject) { m_nSize = nLastObject + 1; }
    [[nodiscard]] uint32_t GetSize() const { return m_nSize; }

    // The classic table is no object and returns 0. GetFileOffset() gives the place of either form.
    uint32_t WriteObjectInfo() override;

private:
    void WriteClassicTable();
    uint32_t WriteXRefStream();

    // Returns the width of the rows' offset field.
    unsigned BuildXRefStream();

    std::vector<uint32_t> m_offsets; // by object number
    uint32_t m_nSize = 0;
};

class CFile_Trailer : public CPdfObject, public TrailerEntries {
public:
    explicit CFile_Trailer(CPdfWriter* pWriter) : CPdfObject(pWriter) {}

    void SetSize(uint32_t nSize) { m_nSize = nSize; }
    void SetStartXref(uint32_t nOffset) { m_nStartXref = nOffset; }

    // The whole trailer, or only the last lines, which are all that follows a cross-reference stream. Both return 1.
    uint32_t WriteObjectInfo() override;
    uint32_t WriteStartXref();

private:
    uint32_t m_nSize = 0;
    uint32_t m_nStartXref = 0;
};

} // namespace dodezo
