#pragma once

#include "pdf/CPdfObject.h"
#include "pdf/font/FontKind.h"

#include <cstdint>
#include <string>
#include <utility>

namespace dodezo {

// ISO 32000-1, 9.8.2
namespace FontFlag {
constexpr uint32_t FixedPitch = 1;
constexpr uint32_t Serif = 2;
constexpr uint32_t Symbolic = 4;
constexpr uint32_t Script = 8;
constexpr uint32_t Nonsymbolic = 32;
constexpr uint32_t Italic = 64;
constexpr uint32_t ForceBold = 0x40000;
} // namespace FontFlag

// Lengths are in thousandths of an em.
struct FontDescriptorInfo {
    std::string fontName; // escaped as a PDF name
    std::string fontFamily;
    uint32_t nFontWeight = 0;
    uint32_t dwFlags = 0;
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
    float fItalicAngle = 0;
    int32_t nAscent = 0;
    int32_t nDescent = 0;
    int32_t nCapHeight = 0;
    int32_t nXHeight = 0;
    int32_t nStemV = 0;
};

// A font's metrics and style, and the reference to its program if that is embedded.
class CFontDescriptor : public CPdfObject {
public:
    void SetInfo(FontDescriptorInfo info) { m_info = std::move(info); }
    void SetKind(FontKind kind) { m_kind = kind; }
    void SetFontFileNumber(uint32_t nObject) { m_nFontFile = nObject; }
    void SetSubsetTag(std::string_view tag) { m_subsetTag = tag; }

    uint32_t WriteObjectInfo() override;

private:
    FontDescriptorInfo m_info;
    FontKind m_kind = FontKind::NoProgram;
    uint32_t m_nFontFile = 0;
    std::string m_subsetTag;
};

} // namespace dodezo
