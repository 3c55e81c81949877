#pragma once

#include "pdf/CPdfObject.h"

#include <array>
#include <optional>

namespace dodezo {

// A page size, in points.
struct MediaBox {
    uint32_t nWidth = 0;
    uint32_t nHeight = 0;

    void WriteEntry(CPdfWriter& writer) const { writer.Write("/MediaBox[0 0 ", nWidth, ' ', nHeight, ']'); }
};

// The root of the document, which leads to the page tree.
class CCatalog : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    void SetPages(uint32_t nObject) { m_nPages = nObject; }

    uint32_t WriteObjectInfo() override;

private:
    uint32_t m_nPages = 0;
};

// One node of the page tree. Its kids are pages or other nodes.
class CPageTree : public CPdfObject {
public:
    static constexpr size_t MostKids = 10;

    using CPdfObject::CPdfObject;

    void SetParent(uint32_t nObject) { m_nParent = nObject; }
    void SetRoot() { m_bRoot = true; }
    void SetMediaBox(uint32_t nWidth, uint32_t nHeight) { m_mediaBox = MediaBox{nWidth, nHeight}; }

    // A full node takes no more.
    void AddKid(uint32_t nObject);
    [[nodiscard]] size_t GetKidCount() const { return m_nKids; }
    [[nodiscard]] bool IsFull() const { return m_nKids == MostKids; }

    // The number of pages below the node. Adding 0 starts it afresh.
    void AddCount(uint32_t nPages) { m_nCount = nPages ? m_nCount + nPages : 0; }
    [[nodiscard]] uint32_t GetCount() const { return m_nCount; }

    uint32_t WriteObjectInfo() override;

private:
    uint32_t m_nParent = 0;
    std::array<uint32_t, MostKids> m_kids{};
    uint32_t m_nKids = 0;
    uint32_t m_nCount = 0;
    std::optional<MediaBox> m_mediaBox;
    bool m_bRoot = false;
};

} // namespace dodezo
