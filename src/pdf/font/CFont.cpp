/*
 * Writes a font's dictionary and passes shared names, numbers and glyph records on to the objects
 * that the font owns. BuildFontFile() has to come before the writing methods, because it makes the
 * subset tag that they put before the font's name. Each Write method then hands over the writer
 * and the current values just before its object goes out.
 */
#include "pdf/font/CFont.h"

#include <algorithm>

namespace dodezo {
namespace {

// Indexed by FontSubtype, so the order must be the same.
constexpr std::string_view FontSubtypeNames[] = {"Unknown", "Type0", "Type1", "MMType1", "TrueType", "Type3"};

enum class FontEncoding {
    Unknown,
    Standard,
    WinAnsi,
    IdentityH,
    IdentityV
};
// Indexed by FontEncoding, in the same order.
constexpr std::string_view FontEncodingNames[] = {"Unknown", "StandardEncoding", "WinAnsiEncoding", "Identity-H",
                                                  "Identity-V"};

} // namespace

CFont::CFont()
{
    m_toUnicode.SetFilter(Filter::Flate);
}

// The descriptor needs the number as its own, the CIDFont to refer to it.
void CFont::SetFontDescriptorNumber(uint32_t nObject)
{
    m_descriptor.SetObjectNumber(nObject);
    m_cidFont.SetFontDescriptorNumber(nObject);
}

void CFont::SetFontFileNumber(uint32_t nObject)
{
    m_fontFile.SetObjectNumber(nObject);
    m_descriptor.SetFontFileNumber(nObject);
}

bool CFont::BuildFontFile(SubsetTags& tags)
{
    // Without a font file no tag is made, so the name is written without a new prefix.
    if (m_fontFile.BuildFontFile(m_bSubset) == 0)
        return false;
    MakeSubsetTag(tags);
    return true;
}

// The tag follows from the glyphs, so that a program that merges documents can tell their subsets apart as well.
void CFont::MakeSubsetTag(SubsetTags& tags)
{
    // Starting from the resource id gives fonts with the same glyphs different seeds. The records
    // are sorted, so the order in which glyphs were used does not matter. Overflow simply wraps:
    // seed 1 and glyph 5 give 1000008.
    uint32_t nSeed = m_nResourceId;
    for (const GlyphInfo& glyph : m_glyphs.GetSortedRecords())
        nSeed = nSeed * 1'000'003 + glyph.wGlyph;
    m_subsetTag = tags.Take(nSeed);
}

uint32_t CFont::WriteObjectInfo()
{
    if (!HasWriter("CFont"))
        return 0;

    const uint32_t nOffset = WriteObjectBegin();
    WriteNameEntry("Subtype", FontSubtypeNames[static_cast<size_t>(m_subtype)]);
    // A composite font leaves its widths and descriptor to the CIDFont.
    if (IsComposite()) {
        Writer().Write("/DescendantFonts[", GetCIDFontNumber(), " 0 R]");
        WriteReferenceEntry("ToUnicode", GetToUnicodeNumber());
    } else {
        WriteReferenceEntry("FontDescriptor", GetFontDescriptorNumber());
        WriteWidths();
    }
    WriteNameEntry("BaseFont", m_subsetTag + m_baseFont);
    const FontEncoding encoding = IsComposite() ? FontEncoding::IdentityH : FontEncoding::WinAnsi;
    WriteNameEntry("Encoding", FontEncodingNames[static_cast<size_t>(encoding)]);
    WriteNameEntry("Type", "Font");
    WriteObjectEnd();
    return nOffset;
}

void CFont::WriteWidths()
{
    // While no code is recorded the first is 255 and the last 0. The minimum then gives the range
    // 0 to 0, with one width.
    const size_t nFirst = std::min(m_bFirstChar, m_bLastChar);
    Writer().Write("/FirstChar ", nFirst, "/LastChar ", m_bLastChar, "/Widths[");
    // The counter is wider than a byte, since a byte could never pass a last code of 255. The last
    // width closes the array.
    for (size_t nCode = nFirst; nCode <= m_bLastChar; ++nCode)
        Writer().Write(m_widths[nCode], nCode < m_bLastChar ? ' ' : ']');
}

uint32_t CFont::WriteCIDFontInfo()
{
    m_cidFont.SetWriter(GetWriter());
    m_cidFont.SetBaseFontName(m_baseFont);
    m_cidFont.SetSubsetTag(m_subsetTag);
    m_cidFont.SetGlyphRecords(m_glyphs.GetSortedRecords());
    return m_cidFont.WriteObjectInfo();
}

uint32_t CFont::WriteFontDescInfo()
{
    m_descriptor.SetWriter(GetWriter());
    m_descriptor.SetSubsetTag(m_subsetTag);
    return m_descriptor.WriteObjectInfo();
}

uint32_t CFont::WriteFontFileInfo()
{
    m_fontFile.SetWriter(GetWriter());
    return m_fontFile.WriteObjectInfo();
}

} // namespace dodezo
