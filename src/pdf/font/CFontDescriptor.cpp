#include "pdf/font/CFontDescriptor.h"

#include <algorithm>

namespace dodezo {
namespace {

// A font may state any weight, but PDF knows only these nine.
uint32_t NearestStandardWeight(uint32_t nWeight)
{
    return (std::clamp(nWeight, 100U, 900U) + 50) / 100 * 100;
}

} // namespace

uint32_t CFontDescriptor::WriteObjectInfo()
{
    if (!HasWriter("CFontDescriptor"))
        return 0;

    const uint32_t nOffset = WriteObjectBegin();
    WriteIntegerEntry("StemV", m_info.nStemV);
    WriteNameEntry("FontName", m_subsetTag + m_info.fontName);
    if (m_nFontFile && m_kind != FontKind::NoProgram)
        WriteReferenceEntry(m_kind == FontKind::Cff ? "FontFile3" : "FontFile2", m_nFontFile);
    WriteIntegerEntry("FontWeight", NearestStandardWeight(m_info.nFontWeight));
    WriteIntegerEntry("Flags", m_info.dwFlags);
    WriteIntegerEntry("Descent", m_info.nDescent);
    Writer().Write("/FontBBox[", m_info.xMin, ' ', m_info.yMin, ' ', m_info.xMax, ' ', m_info.yMax, ']');
    WriteIntegerEntry("Ascent", m_info.nAscent);
    WriteStringEntry("FontFamily", m_info.fontFamily);
    WriteIntegerEntry("CapHeight", m_info.nCapHeight);
    if (m_info.nXHeight)
        WriteIntegerEntry("XHeight", m_info.nXHeight);
    WriteNameEntry("Type", "FontDescriptor");
    Writer().WriteFormat("/ItalicAngle %.0f", m_info.fItalicAngle);
    WriteObjectEnd();
    return nOffset;
}

} // namespace dodezo
