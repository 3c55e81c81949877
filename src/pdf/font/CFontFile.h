#pragma once

#include "pdf/CPdfStream.h"
#include "pdf/font/CObjTtf.h"
#include "pdf/font/FontKind.h"

#include <cstdint>
#include <span>
#include <vector>

namespace dodezo {

class CFont;

// The embedded program of a font. A TrueType subset keeps the font's glyph numbering: the glyphs that are not in use
// lose only their outlines.
class CFontFile : public CPdfStream {
public:
    explicit CFontFile(const CFont& owner);

    void SetKind(FontKind kind) { m_kind = kind; }

    // Gives the program's size, 0 when there is none. A CFF font is always embedded whole.
    size_t BuildFontFile(bool bSubset);

    uint32_t WriteObjectInfo() override;

private:
    struct Table {
        TtfTag tag;
        ByteView data;
    };

    void BuildTrueTypeSubset();
    void BuildTrueTypeFont();
    void BuildOpenTypeCFF();
    [[nodiscard]] std::vector<Table> GatherTables(std::span<const TtfTag> order,
                                                  std::span<const Table> rebuilt = {}) const;
    void Assemble(uint32_t dwVersion, std::span<const Table> tables);

    // The tables that a subset rebuilds (CFontFileSubset.cpp). An empty one is left out.
    bool InitTTOptimization();
    [[nodiscard]] size_t GetStoredSize(uint16_t wGlyph) const;
    [[nodiscard]] Bytes GetHeadTable() const;
    [[nodiscard]] Bytes GetNameTable() const;
    [[nodiscard]] Bytes GetCmapTable() const;
    [[nodiscard]] Bytes GetLocaTable() const;
    [[nodiscard]] Bytes GetGlyfTable() const;
    [[nodiscard]] Bytes GetPostTable() const;

    const CFont& m_owner;
    FontKind m_kind = FontKind::NoProgram;
    std::vector<uint16_t> m_keptGlyphs; // ascending
    bool m_bShortLoca = false;
    size_t m_nLength1 = 0;
};

} // namespace dodezo
