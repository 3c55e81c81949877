#pragma once

#include "base/Bytes.h"

#include <string>
#include <string_view>

namespace printhost {

using namespace dodezo;

// The tables of a TrueType or OpenType file, or of the first face of a collection. Nothing in them is trusted: what
// lies outside the file or its table reads as empty, or as zero.
class FontFile {
public:
    static constexpr size_t DirectoryHeadSize = 12;
    static constexpr size_t DirectoryEntrySize = 16;

    // Data that does not start as a font is a BadFile.
    explicit FontFile(Bytes data);
    FontFile(const FontFile&) = delete;
    FontFile& operator=(const FontFile&) = delete;

    [[nodiscard]] ByteView Data() const { return m_data; }
    [[nodiscard]] ByteView Directory() const { return m_directory; }
    [[nodiscard]] ByteView Table(std::string_view tag) const;

    [[nodiscard]] std::u16string FamilyName() const;
    [[nodiscard]] uint16_t UnitsPerEm() const { return m_nUnitsPerEm; }
    [[nodiscard]] uint16_t Advance(uint16_t wGlyph) const;

    [[nodiscard]] bool HasTrueTypeOutlines() const { return m_glyphs.Size() > 0; }
    [[nodiscard]] ByteView GlyphData(uint16_t wGlyph) const;

private:
    Bytes m_data;
    ByteView m_directory;
    BigEndianReader m_metrics;
    BigEndianReader m_locations;
    BigEndianReader m_glyphs;
    uint16_t m_nMetrics;
    uint16_t m_nUnitsPerEm;
    bool m_bLongLocations;
};

} // namespace printhost
