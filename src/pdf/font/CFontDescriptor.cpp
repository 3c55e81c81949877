#include "pdf/font/CFontDescriptor.h"

namespace dodezo {

uint32_t CFontDescriptor::WriteObjectInfo()
{
    if (!HasWriter("CFontDescriptor"))
        return 0;

    const uint32_t nOffset = WriteObjectBegin();
    WriteIntegerEntry("StemV", m_info.nStemV);
    WriteNameEntry("FontName", m_subsetTag + m_info.fontName);
    if (m_nFontFile && m_kind != FontKind::NoProgram)
        WriteReferenceEntry(m_kind == FontKind::Cff ? "FontFile3" : "FontFile2", m_nFontFile);
    WriteIntegerEntry("FontWeight", m_info.nFontWeight);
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
