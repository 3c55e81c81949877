#pragma once

#include "host/DrawingObjects.h"
#include "pdf/CPdfStream.h"
#include "pdf/font/CFontCID.h"
#include "pdf/font/CFontDescriptor.h"
#include "pdf/font/CFontFile.h"
#include "pdf/font/CFontInPrinter.h"
#include "pdf/font/CObjTtf.h"
#include "pdf/font/GlyphInfoList.h"
#include "pdf/font/SubsetTags.h"

#include <array>
#include <cstdint>
#include <string>

namespace dodezo {

enum class FontSubtype {
    Unknown,
    Type0,
    Type1,
    MMType1,
    TrueType,
    Type3,
};

// The dictionary of one font of the document, and the owner of the objects and the font data that go with it.
//
// A composite font shows two-byte glyph codes and is always embedded. A simple one shows WinAnsi bytes.
class CFont : public CPdfObject {
public:
    CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    void SetResourceId(uint32_t nId) { m_nResourceId = nId; }
    [[nodiscard]] uint32_t GetResourceId() const { return m_nResourceId; }
    void SetFontInPrinter(CFontInPrinter* pRecord) { m_pFontInPrinter = pRecord; }
    [[nodiscard]] const CFontInPrinter* GetFontInPrinter() const { return m_pFontInPrinter; }
    void SetSubset(bool bSubset) { m_bSubset = bSubset; }

    // The numbers of the owned objects. Only a composite font has a CIDFont and a ToUnicode map.
    void SetFontDescriptorNumber(uint32_t nObject);
    void SetFontFileNumber(uint32_t nObject);
    void SetCIDFontNumber(uint32_t nObject) { m_cidFont.SetObjectNumber(nObject); }
    void SetToUnicodeNumber(uint32_t nObject) { m_toUnicode.SetObjectNumber(nObject); }
    [[nodiscard]] uint32_t GetFontDescriptorNumber() const { return m_descriptor.GetObjectNumber(); }
    [[nodiscard]] uint32_t GetFontFileNumber() const { return m_fontFile.GetObjectNumber(); }
    [[nodiscard]] uint32_t GetCIDFontNumber() const { return m_cidFont.GetObjectNumber(); }
    [[nodiscard]] uint32_t GetToUnicodeNumber() const { return m_toUnicode.GetObjectNumber(); }

    // Loading (CFontLoading.cpp)

    // False when the host has no data for the font. It can be used all the same, as a font without a program.
    bool SetFont(CApiObjFont* pHostFont);

    // Glyph codes mean nothing without the font's program. A font that has no usable one is therefore simple whatever
    // the host's description says, and the reader shows its text in a substitute.
    [[nodiscard]] bool IsComposite() const { return m_subtype == FontSubtype::Type0; }

    [[nodiscard]] const std::string& GetStyleName() const { return m_styleName; }
    [[nodiscard]] const CObjTtf& GetTtf() const { return m_ttf; }
    [[nodiscard]] uint16_t GetGlyphCount() const { return m_nGlyphs; }

    // Font units in thousandths of an em.
    [[nodiscard]] int32_t ToPdfUnits(int16_t nValue) const { return ToPdfUnitsScaled(nValue, 1); }
    [[nodiscard]] int32_t ToPdfUnitsU(uint16_t nValue) const { return ToPdfUnitsScaled(nValue, 1); }
    [[nodiscard]] int32_t ToPdfUnitsScaled(int32_t nValue, double factor) const;

    // These two take a value whose low 16 bits are still in the font file's byte order.
    [[nodiscard]] int32_t ToPdfUnitsInt(uint32_t dwStored) const;
    [[nodiscard]] int32_t ToPdfUnitsFloat(float fStored) const;

    [[nodiscard]] static float FixedToFloat(uint32_t dwFixed, float fDivisor);

    // The glyphs in use (CFontGlyphs.cpp)

    // The code that shows a glyph of a composite font. One that the font lacks is shown as its missing glyph.
    [[nodiscard]] uint16_t GetGlyphCode(uint16_t wGlyph) const { return wGlyph < m_nGlyphs ? wGlyph : 0; }

    // For a simple font: the byte that was shown, and its glyph.
    void SetCharWidth(uint16_t wCode, uint16_t wGlyph);

    // For a composite font: the character that a glyph stands for, and the glyph's outline.
    void AddCIDGlyph(char16_t unicode, uint16_t wGlyph);
    void AddGlyph(CApiFontData* pData, uint16_t wGlyph);

    [[nodiscard]] uint16_t GetAdvanceWidth(uint16_t wGlyph) const;

    // Output (CFont.cpp, CFontToUnicode.cpp)

    // False when there is no program to embed; the font file then gets no number and is not written.
    [[nodiscard]] bool BuildFontFile(SubsetTags& tags);

    uint32_t WriteObjectInfo() override;
    uint32_t WriteToUnicodeInfo();
    uint32_t WriteCIDFontInfo();
    uint32_t WriteFontDescInfo();
    uint32_t WriteFontFileInfo();

private:
    void LoadTables(CApiFontData& data);
    void LoadTable(CApiFontData& data, TtfTag tag);
    void SetKind(FontKind kind, bool bSingleByte);
    void Describe(const FontDescription& host);
    void DescribeMetrics(FontDescriptorInfo& info) const;
    [[nodiscard]] FontKind FindKind(FontFlagBits flags) const;
    [[nodiscard]] bool HasWidths() const;

    void FetchOutlines(CApiFontData& data, uint16_t wFirst);

    void MakeSubsetTag(SubsetTags& tags);
    void WriteWidths();

    CFontDescriptor m_descriptor;
    CFontFile m_fontFile{*this};
    CFontCID m_cidFont;
    CPdfStream m_toUnicode;
    CFontInPrinter* m_pFontInPrinter = nullptr;
    CObjTtf m_ttf;
    GlyphInfoList m_glyphs;

    bool m_bSubset = true;
    uint32_t m_nResourceId = UINT32_MAX;
    FontKind m_kind = FontKind::NoProgram;
    FontSubtype m_subtype = FontSubtype::Unknown;
    std::string m_subsetTag;
    std::string m_baseFont;
    std::string m_styleName;

    uint16_t m_nUnitsPerEm = 0;
    uint16_t m_nHMetrics = 0;
    uint16_t m_nGlyphs = 0;

    // Of a simple font. While no code is recorded, the first lies beyond the last.
    uint8_t m_bFirstChar = UINT8_MAX;
    uint8_t m_bLastChar = 0;
    std::array<uint16_t, 256> m_widths{};
};

} // namespace dodezo
