#include "pdf/font/CFont.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Table.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "pdf/font/CffTable.h"
#include "pdf/font/NameTable.h"
#include "pdf/font/TableLayouts.h"

#include <algorithm>
#include <cmath>

namespace dodezo {
namespace {

// Outlines are not among these: they are fetched glyph by glyph.
constexpr TtfTag TrueTypeTableTags[] = {
    TtfTag::Head, TtfTag::Hhea, TtfTag::Maxp, TtfTag::Os2,  TtfTag::Hmtx, TtfTag::Cmap, TtfTag::Fpgm,
    TtfTag::Prep, TtfTag::Cvt,  TtfTag::Loca, TtfTag::Name, TtfTag::Post, TtfTag::Cff,
};

constexpr uint32_t RegularWeight = 400;
constexpr uint8_t ScriptClass = 10;

// ISO 32000-1, 7.3.5
std::string EscapeName(std::string_view name)
{
    std::string escaped;
    for (const uint8_t byte : AsBytes(name)) {
        const auto ch = static_cast<char>(byte);
        if (byte > ' ' && byte <= '~' && !Contains("#%()/<>[]{}", {&ch, 1}))
            escaped += ch;
        else
            AppendFormat(escaped, "#%02X", byte);
    }
    return escaped;
}

// The PostScript name up to its first blank. Without one, the family or else the host's name for the font stands in.
std::string ChooseBaseFont(ByteView nameTable, const FontDescription& host)
{
    std::string name = ReadFontName(nameTable, NameId::PostScript);
    name = name.substr(0, name.find(' '));
    if (name.empty())
        name = ReadFontName(nameTable, NameId::Family);
    if (name.empty() && host.pszFaceName)
        name = CutText(ToUtf8(host.pszFaceName), LongestFontName, CodePage::Utf8);
    std::erase(name, ' ');
    return name.empty() ? "Unnamed" : EscapeName(name);
}

uint32_t StyleFlags(const FontDescriptorInfo& info, bool bFixedPitch, uint8_t nFamilyClass)
{
    uint32_t dwFlags = 0;
    if (bFixedPitch)
        dwFlags |= FontFlag::FixedPitch;
    if (info.fItalicAngle != 0)
        dwFlags |= FontFlag::Italic;
    if (info.nFontWeight > RegularWeight)
        dwFlags |= FontFlag::ForceBold;
    if (IsOneOf(nFamilyClass, 1, 2, 3, 4, 5, 7))
        dwFlags |= FontFlag::Serif;
    if (nFamilyClass == ScriptClass)
        dwFlags |= FontFlag::Script;
    return dwFlags;
}

} // namespace

bool CFont::SetFont(CApiObjFont* pHostFont)
{
    const FontDescription* pDescription = pHostFont ? pHostFont->GetDescription() : nullptr;
    const FontDescription host = pDescription ? *pDescription : FontDescription{};
    CApiFontData* pData = pHostFont ? pHostFont->GetFontData() : nullptr;
    if (pData)
        LoadTables(*pData);

    SetKind(FindKind(host.flags), host.flags.bSingleByte);
    Describe(host);
    AddGlyph(pData, 0);

    if (!pHostFont)
        DebugTrace("CFont::SetFont(): 'Error --- Font Object is NULL!'\n");
    else if (!pData)
        DebugTrace("CFont::SetFont(): 'Error --- Failed to retrieve FontManager!'\n");
    else
        DebugTrace("CFont::SetFont(): %s\n", m_baseFont);
    return pData != nullptr;
}

void CFont::LoadTables(CApiFontData& data)
{
    for (const TtfTag tag : TrueTypeTableTags)
        LoadTable(data, tag);

    m_nUnitsPerEm = BigEndianReader(m_ttf.GetTable(TtfTag::Head)).U16(HeadTable::UnitsPerEm);
    m_nGlyphs = BigEndianReader(m_ttf.GetTable(TtfTag::Maxp)).U16(MaxpTable::NumGlyphs);
    const BigEndianReader hhea(m_ttf.GetTable(TtfTag::Hhea));
    m_nHMetrics = hhea.U16(HheaTable::NumberOfHMetrics);
    if (hhea.Size() && m_nHMetrics == 0)
        DebugTrace("CFont::SetFont(): 'Warning --- The number of Horizontal Metrics is invalid!'\n");
}

void CFont::LoadTable(CApiFontData& data, TtfTag tag)
{
    const auto dwTag = static_cast<uint32_t>(tag);
    const uint32_t nSize = data.GetFontTable(dwTag, 0, nullptr, 0);
    if (nSize == 0 || nSize == CApiFontData::Failed)
        return;

    Bytes table(nSize);
    const uint32_t nRead = data.GetFontTable(dwTag, 0, table.data(), nSize);
    if (nRead > nSize)
        return;
    table.resize(nRead);
    if (tag == TtfTag::Cff)
        MakeCidsEqualGlyphIds(table);
    m_ttf.AddTable(tag, std::move(table));
}

// A program is of use only if it has all that a reader needs to load it.
FontKind CFont::FindKind(FontFlagBits flags) const
{
    const bool bHasHeaders = m_ttf.GetTable(TtfTag::Head).size() >= HeadTable::Size &&
                             m_ttf.GetTable(TtfTag::Hhea).size() >= HheaTable::Size;
    if (!bHasHeaders || !HasWidths() || m_nGlyphs == 0)
        return FontKind::NoProgram;

    // The offsets of a font that has only bitmaps are all 0. A device font's record keeps no glyphs.
    const ByteView loca = m_ttf.GetTable(TtfTag::Loca);
    const bool bHasOutlines = std::ranges::any_of(loca, [](uint8_t byte) { return byte != 0; });
    if (flags.bTrueType && bHasOutlines && !flags.bDeviceFont)
        return FontKind::TrueType;
    if (CountCffGlyphs(m_ttf.GetTable(TtfTag::Cff)) > 0)
        return FontKind::Cff;
    if (flags.bTrueType && loca.empty())
        DebugTrace("CFontFile::GetLocaTable(): 'Error --- LOCA table does not exist for the Font!'\n");
    return FontKind::NoProgram;
}

void CFont::SetKind(FontKind kind, bool bSingleByte)
{
    m_kind = kind;
    m_descriptor.SetKind(kind);
    m_cidFont.SetKind(kind);
    m_fontFile.SetKind(kind);
    if (kind == FontKind::NoProgram)
        m_subtype = FontSubtype::Type1;
    else
        m_subtype = bSingleByte ? FontSubtype::TrueType : FontSubtype::Type0;
}

void CFont::Describe(const FontDescription& host)
{
    const ByteView nameTable = m_ttf.GetTable(TtfTag::Name);
    m_baseFont = ChooseBaseFont(nameTable, host);
    m_styleName = ReadFontName(nameTable, NameId::Style);

    FontDescriptorInfo info;
    info.fontName = m_baseFont;
    info.fontFamily = ReadFontName(nameTable, NameId::Family);
    DescribeMetrics(info);

    const BigEndianReader os2(m_ttf.GetTable(TtfTag::Os2));
    info.nFontWeight = os2.Has(Os2Table::WeightClass, 2) ? os2.U16(Os2Table::WeightClass) : RegularWeight;
    const double stem = info.nFontWeight / 65.0;
    info.nStemV = 50 + Saturate<int32_t>(std::round(stem * stem));

    if (const BigEndianReader post(m_ttf.GetTable(TtfTag::Post)); post.Size()) {
        info.fItalicAngle = FixedToFloat(post.U32(PostTable::ItalicAngle), 65536);
        info.dwFlags = StyleFlags(info, post.U32(PostTable::IsFixedPitch) != 0, os2.U8(Os2Table::FamilyClass)) |
                       (IsComposite() ? FontFlag::Symbolic : FontFlag::Nonsymbolic);
    }
    m_descriptor.SetInfo(std::move(info));
}

void CFont::DescribeMetrics(FontDescriptorInfo& info) const
{
    const BigEndianReader head(m_ttf.GetTable(TtfTag::Head));
    info.xMin = ToPdfUnits(head.I16(HeadTable::XMin));
    info.yMin = ToPdfUnits(head.I16(HeadTable::YMin));
    info.xMax = ToPdfUnits(head.I16(HeadTable::XMax));
    info.yMax = ToPdfUnits(head.I16(HeadTable::YMax));

    const BigEndianReader os2(m_ttf.GetTable(TtfTag::Os2));
    const bool bHasExtent = os2.Has(Os2Table::WinAscent, 2);
    info.nAscent = bHasExtent ? ToPdfUnits(os2.I16(Os2Table::WinAscent)) : info.yMax;
    info.nDescent = bHasExtent ? ToPdfUnits(os2.I16(Os2Table::TypoDescender)) : info.yMin;

    const bool bHasHeights = os2.U16(Os2Table::Version) >= 2 && os2.Has(Os2Table::CapHeight, 2);
    info.nCapHeight = bHasHeights ? ToPdfUnits(os2.I16(Os2Table::CapHeight)) : info.nAscent;
    info.nXHeight = bHasHeights ? ToPdfUnits(os2.I16(Os2Table::XHeight)) : 0;
}

int32_t CFont::ToPdfUnitsScaled(int32_t nValue, double factor) const
{
    return m_nUnitsPerEm ? Saturate<int32_t>(std::round(nValue * 1000.0 / m_nUnitsPerEm * factor)) : 0;
}

int32_t CFont::ToPdfUnitsInt(uint32_t dwStored) const
{
    return ToPdfUnits(static_cast<int16_t>(ByteSwap32(dwStored) >> 16));
}

int32_t CFont::ToPdfUnitsFloat(float fStored) const
{
    return ToPdfUnitsInt(Saturate<uint32_t>(fStored));
}

float CFont::FixedToFloat(uint32_t dwFixed, float fDivisor)
{
    return static_cast<float>(static_cast<int32_t>(dwFixed)) / fDivisor;
}

} // namespace dodezo
