#include "printer/CPdfPrinter.h"

#include "base/Trace.h"

namespace dodezo {
namespace {

constexpr float DotsPerPatternPixel = 3;

} // namespace

CFont& CPdfPrinter::LoadFont(CFontInPrinter& record, CApiObjFont& hostFont)
{
    CFont& font = m_Fonts.Append();
    font.SetWriter(m_pWriter.get());
    font.SetPdfVersion(GetPdfVersion());
    font.SetObjectNumber(NextObjectNumber());
    font.SetFontDescriptorNumber(NextObjectNumber());
    font.SetFontInPrinter(&record);
    font.SetResourceId(static_cast<uint32_t>(m_Fonts.GetSize()));
    font.SetFont(&hostFont);
    if (font.IsComposite()) {
        font.SetCIDFontNumber(NextObjectNumber());
        font.SetToUnicodeNumber(NextObjectNumber());
    }
    return font;
}

const CPattern* CPdfPrinter::GetPatternInPrinter(const BitmapView& cell, PatternPaint paint, ColorRef stencilColor)
{
    const uint32_t nObject = NextObjectNumber();
    const uint32_t nResources = NextObjectNumber();

    // A cell of more than two colours cannot be a stencil, so it is painted as it is where that is allowed.
    const bool bColored = paint != PatternPaint::Uncolored;
    const bool bStencil = !bColored || (paint == PatternPaint::Stencil && cell.header.biBitCount == 1);
    const CImage* pImage = GetBrushImage(cell, {.bStencil = bStencil});
    if (!pImage) {
        DebugTrace("CPdfPrinter::GetPatternInPrinter - 'Failed to create image brush!'\n");
        return nullptr;
    }

    CPattern& pattern = m_Patterns.Append(m_pWriter.get(), nObject);
    pattern.SetResourceId(static_cast<uint32_t>(m_Patterns.GetSize()));
    pattern.CreateResource(nResources);
    pattern.SetGrayMode(IsGrayOutput());
    pattern.SetMatrix({DotsPerPatternPixel * PointsPerDotX(), 0, 0, DotsPerPatternPixel * PointsPerDotY(), 0, 0});
    pattern.BuildContent(*pImage, bColored, stencilColor);
    pattern.AddImageResource(pImage->GetResourceId(), pImage->GetObjectNumber());
    m_pCurrentPage->AddResource(pattern.GetResourceId(), nObject, ResourceType::Pattern);
    if (bStencil)
        MarkColorPage(stencilColor);

    if (!bColored && !m_pColorSpace) {
        m_pColorSpace = std::make_unique<CColorSpace>(m_pWriter.get(), NextObjectNumber());
        m_pCurrentPage->AddResource(m_pColorSpace->GetResourceId(), m_pColorSpace->GetObjectNumber(),
                                    ResourceType::ColorSpace);
    }
    return &pattern;
}

const CExtGState& CPdfPrinter::GetExtGStateInPrinter(const TransparencyRecord& record)
{
    DebugTrace("CPdfPrinter::GetExtGStateInPrinter - 'CExtGState'\n");
    const Fingerprint::Key key = MakeStateKey(record);
    if (const auto found = m_statesByKey.find(key); found != m_statesByKey.end())
        return *found->second;

    CExtGState& state = m_ExtGStates.Append(m_pWriter.get(), NextObjectNumber());
    state.SetResourceId(static_cast<uint32_t>(m_ExtGStates.GetSize()));
    state.SetStateKey(key);
    state.SetAlpha(record);
    m_pCurrentPage->AddResource(state.GetResourceId(), state.GetObjectNumber(), ResourceType::ExtGState);
    m_statesByKey.emplace(key, &state);
    return state;
}

Fingerprint::Key CPdfPrinter::MakeStateKey(const TransparencyRecord& record)
{
    return Fingerprint().Add(BytesOf(record.dwStrokeAlpha)).Add(BytesOf(record.dwFillAlpha)).Finish();
}

void CPdfPrinter::SendPageResources()
{
    SendColorSpaceResourceData();
    SendPatternResourceData();
    SendImageResourceData();
    SendExtGStateResourceData();
}

void CPdfPrinter::SendColorSpaceResourceData()
{
    if (m_pColorSpace)
        Send(*m_pColorSpace);
}

void CPdfPrinter::SendPatternResourceData()
{
    for (CPattern& pattern : m_Patterns) {
        Send(pattern);
        m_pXRef->SetXRef(pattern.GetResourceNumber(), pattern.WritePatternResInfo());
    }
}

void CPdfPrinter::SendImageResourceData()
{
    for (CImage& image : m_Images) {
        Send(image);
        if (image.HasColorTable())
            m_pXRef->SetXRef(image.GetColorTableNumber(), image.WriteColorTable());
    }
}

void CPdfPrinter::SendExtGStateResourceData()
{
    for (CExtGState& state : m_ExtGStates)
        Send(state);
}

// What is left of the pages at the document's end: their fonts.
void CPdfPrinter::SendPages()
{
    SendFontResourceData();
    m_Fonts.RemoveAll();
}

// A font is made when a page first uses it, so this is also the order of the pages. Device fonts are written like any
// other, because those pages refer to them.
void CPdfPrinter::SendFontResourceData()
{
    SubsetTags tags;
    for (CFont& font : m_Fonts)
        SendFont(font, tags);
    for (CFontInPrinter& record : GetFontsInPrinter())
        record.SetDownloaded();
}

void CPdfPrinter::SendFont(CFont& font, SubsetTags& tags)
{
    const bool bEmbedded = (IsEmbedFontsOn() || font.IsComposite()) && font.BuildFontFile(tags);
    if (bEmbedded)
        font.SetFontFileNumber(NextObjectNumber());

    Send(font);
    if (font.IsComposite()) {
        m_pXRef->SetXRef(font.GetToUnicodeNumber(), font.WriteToUnicodeInfo());
        m_pXRef->SetXRef(font.GetCIDFontNumber(), font.WriteCIDFontInfo());
    }
    m_pXRef->SetXRef(font.GetFontDescriptorNumber(), font.WriteFontDescInfo());
    if (bEmbedded)
        m_pXRef->SetXRef(font.GetFontFileNumber(), font.WriteFontFileInfo());
}

} // namespace dodezo
