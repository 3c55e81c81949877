/*
 * Takes a host font through a document the way a print job would and hands back what a test needs
 * to look at. The constructor reserves object numbers, Use records glyphs and returns a hex
 * string, Show places that string on a page, and Write emits the font's objects. Write has to come
 * after the last Use, because the font file is built from the glyphs recorded until then.
 * InflatedStream goes the other way and unpacks one stream from a finished document.
 */
#include "pdf/font/UsedFont.h"

#include "base/Format.h"

#include <zlib.h>

namespace dodezo::test {

UsedFont::UsedFont(Document& document, TestFont& host, uint32_t nResourceId) : m_document(document), m_host(host)
{
    record.SetFontInfo(*host.GetDescription());
    font.SetWriter(&document.writer);
    font.SetObjectNumber(document.NewNumber());
    font.SetFontDescriptorNumber(document.NewNumber());
    font.SetFontInPrinter(&record);
    font.SetResourceId(nResourceId);
    font.SetFont(&host);
    // Write reads these two numbers back under the same condition, so a simple font leaves no
    // number without an object.
    if (font.IsComposite()) {
        font.SetCIDFontNumber(document.NewNumber());
        font.SetToUnicodeNumber(document.NewNumber());
    }
}

// Text and glyphs are paired by index and the loop runs over the glyphs, so the text needs at
// least as many code units.
std::string UsedFont::Use(std::u16string_view text, const std::vector<uint16_t>& glyphs)
{
    std::string operand = "<";
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (font.IsComposite()) {
            font.AddCIDGlyph(text[i], glyphs[i]);
            font.AddGlyph(&m_host, glyphs[i]);
            AppendFormat(operand, "%04x", font.GetGlyphCode(glyphs[i]));
        } else {
            font.SetCharWidth(text[i], glyphs[i]);
            // A simple font is addressed by the character itself: "Größe" becomes <4772f6df65>.
            AppendFormat(operand, "%02x", text[i]);
        }
    }
    return operand + ">";
}

void UsedFont::Show(CPage& page, const std::string& operand, int x, int y, int nSize)
{
    // The name /TT with the resource id resolves only on pages that list the font, so each Show
    // registers it.
    page.AddResource(font.GetResourceId(), font.GetObjectNumber(), ResourceType::Font, ProcSet::Text);
    page.PrintContent("BT /TT%d %d Tf %d %d Td %s Tj ET\n", font.GetResourceId(), nSize, x, y, operand);
}

void UsedFont::Write()
{
    SubsetTags tags;
    const bool bEmbedded = font.IsComposite() && font.BuildFontFile(tags);
    // The number must exist before the descriptor is written, since that is the object that refers
    // to the font file.
    if (bEmbedded)
        font.SetFontFileNumber(m_document.NewNumber());

    m_document.Write(font);
    if (font.IsComposite()) {
        m_document.xref.SetXRef(font.GetToUnicodeNumber(), font.WriteToUnicodeInfo());
        m_document.xref.SetXRef(font.GetCIDFontNumber(), font.WriteCIDFontInfo());
    }
    m_document.xref.SetXRef(font.GetFontDescriptorNumber(), font.WriteFontDescInfo());
    if (bEmbedded)
        m_document.xref.SetXRef(font.GetFontFileNumber(), font.WriteFontFileInfo());
}

std::string InflatedStream(std::string_view document, uint32_t nObject)
{
    constexpr std::string_view Keyword = ">>stream\r\n";
    // If the object is missing, the inner search gives npos, the outer one then finds nothing
    // either, and the result is empty.
    const size_t nStart = document.find(Keyword, document.find(Format("%u 0 obj\r<</Length", nObject)));
    if (nStart == std::string_view::npos)
        return {};
    // The view runs on to the end of the document; zlib finds the end of the packed data by
    // itself.
    const ByteView packed = AsBytes(document.substr(nStart + Keyword.size()));

    for (std::string data(1 << 16, '\0');; data.resize(2 * data.size())) {
        uLongf nSize = data.size();
        const int nResult = uncompress(reinterpret_cast<Bytef*>(data.data()), &nSize, packed.data(), packed.size());
        // Only a completely filled buffer is a reason to double it. An error with room left ends
        // the loop, so broken data cannot make it grow forever.
        if (nResult != Z_BUF_ERROR || nSize < data.size())
            return nResult == Z_OK ? data.substr(0, nSize) : "";
    }
}

} // namespace dodezo::test
