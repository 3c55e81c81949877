#pragma once

#include "pdf/CPageTree.h"
#include "pdf/CPdfStream.h"
#include "pdf/CResource.h"

#include <array>
#include <memory>
#include <optional>

namespace dodezo {

// a b c d e f
using PdfMatrix = std::array<float, 6>;

enum class NumberForm {
    Plain,
    Compact,
};

// The content stream of a page.
class CContent : public CPdfStream {
public:
    using CPdfStream::CPdfStream;
};

// A page, which owns its content stream and its resource dictionary. Both are made only when something is drawn, and
// what needs one of them does nothing without it.
class CPage : public CPdfObject {
public:
    using CPdfObject::CPdfObject;

    void SetParent(uint32_t nObject) { m_nParent = nObject; }

    // The transformation with which the content begins.
    void SetMatrix(const PdfMatrix& matrix) { m_matrix = matrix; }

    // A page that does not write its size inherits the page tree's.
    void SetMediaBox(uint32_t nWidth, uint32_t nHeight, bool bWrite);
    [[nodiscard]] MediaBox GetMediaBox() const { return m_mediaBox; }
    void SetCropBox(uint32_t nLeft, uint32_t nTop, uint32_t nRight, uint32_t nBottom);
    void SetRotate(uint16_t wDegrees) { m_wRotate = wDegrees; }
    [[nodiscard]] bool IsRotated() const { return m_wRotate != 0; }

    void SetColorPage() { m_bColorPage = true; }
    [[nodiscard]] bool IsColorPage() const { return m_bColorPage; }

    // Resources

    void CreateResource(uint32_t nObject);
    [[nodiscard]] uint32_t GetResourceNumber() const { return m_nResource; }
    const ResourceEntry* AddResource(uint32_t nId, uint32_t nObject, ResourceType type, ProcSet sets = ProcSet::None);
    [[nodiscard]] std::span<const ResourceEntry> GetResourceList(ResourceType type) const;

    // Content. The writing operations return the number of bytes appended.

    void CreateContent(uint32_t nObject);
    [[nodiscard]] uint32_t GetContentNumber() const { return m_nContent; }
    void SetContentFilter(Filter filter);

    // The fast way, for the pieces of writer/Tokens.h: Write(x, ' ', y, " m "), Write('<', Hex16{glyph}, ">Tj\n").
    template <class... Tokens>
    size_t Write(const Tokens&... tokens)
    {
        return m_pContent ? m_pContent->Data().Append(tokens...) : 0;
    }

    template <class... Arguments>
    size_t PrintContent(std::string_view format, const Arguments&... arguments)
    {
        return Write(Format(format, arguments...));
    }

    size_t WriteByte(uint8_t byte) { return Write(static_cast<char>(byte)); }
    size_t WriteString(std::string_view text) { return Write(text); }
    size_t WriteWString(std::u16string_view text) { return Write(AsText(WideBytes(text))); }
    size_t WriteLiteralString(std::string_view text) { return text.empty() ? 0 : Write(Literal{text}); }
    size_t WriteUnicodeString(std::u16string_view text) { return Write(Literal{TextStringBytes(text)}); }
    size_t WriteNumber(float value, NumberForm form, bool bTrailingBlank = true);

    // Six compact numbers, each with its blank.
    size_t WriteMatrix(const PdfMatrix& matrix);

    // Output. Each returns its object's offset, 0 when there is no such object.

    // The content stream is gone afterwards; the page goes on referring to it.
    uint32_t WriteContentInfo();
    uint32_t WriteResourceInfo();
    uint32_t WriteObjectInfo() override;

private:
    struct CropBox {
        uint32_t nLeft, nTop, nRight, nBottom;
    };

    uint32_t m_nParent = 0;
    uint32_t m_nContent = 0;
    uint32_t m_nResource = 0;
    std::unique_ptr<CContent> m_pContent;
    std::unique_ptr<CResource> m_pResource;
    PdfMatrix m_matrix{};
    MediaBox m_mediaBox;
    std::optional<CropBox> m_cropBox;
    uint16_t m_wRotate = 0;
    bool m_bOwnMediaBox = false;
    bool m_bColorPage = false;
};

} // namespace dodezo
