#include "pdf/CPattern.h"

#include "base/Format.h"
#include "base/Trace.h"

namespace dodezo {
namespace {

constexpr uint32_t TilingPattern = 1;
constexpr uint32_t ConstantSpacing = 1;

} // namespace

void CPattern::CreateResource(uint32_t nObject)
{
    m_resource.reset();
    if (nObject)
        m_resource.emplace(GetWriter(), nObject);
}

uint32_t CPattern::GetResourceNumber() const
{
    return m_resource ? m_resource->GetObjectNumber() : 0;
}

void CPattern::AddImageResource(uint32_t nResourceId, uint32_t nObject)
{
    if (m_resource)
        m_resource->GetAccessPointer(nResourceId, nObject, ResourceType::XObject);
}

void CPattern::SetSteps(float fXStep, float fYStep)
{
    m_fXStep = fXStep;
    m_fYStep = fYStep;
}

void CPattern::BuildContent(const CImage& image, bool bColored, ColorRef stencilColor)
{
    const auto nWidth = static_cast<int32_t>(image.GetWidth());
    const auto nHeight = static_cast<int32_t>(image.GetHeight());
    SetPatternType(TilingPattern);
    SetPaintType(bColored ? PaintType::Colored : PaintType::Uncolored);
    SetTilingType(ConstantSpacing);
    SetBBox({0, 0, nWidth, nHeight});
    SetSteps(static_cast<float>(nWidth), static_cast<float>(nHeight));

    Data().Append(nWidth, ".00 0 0 ", nHeight, ".00 0 0 cm\n");
    if (bColored && image.IsStencil())
        WriteFillColor(stencilColor);
    Data().Append("/Im", image.GetResourceId(), " Do\n");
}

void CPattern::WriteFillColor(ColorRef color)
{
    const ColorLevels levels = ColorLevels::Of(color);
    WriteStream(m_bGrayMode ? Format("%0.2f g\n", levels.Gray())
                            : Format("%0.2f %0.2f %0.2f rg\n", levels.red, levels.green, levels.blue));
}

uint32_t CPattern::WriteObjectInfo()
{
    if (!HasWriter("CPattern") || Data().IsEmpty())
        return 0;

    FinalizeStream(nullptr);
    const uint32_t nOffset = WriteObjectBegin();
    WriteIntegerEntry("PaintType", static_cast<uint32_t>(m_paintType));
    Writer().WriteString("/Matrix");
    for (size_t i = 0; i < m_matrix.size(); ++i)
        Writer().Write(i ? ' ' : '[', Plain{m_matrix[i]});
    Writer().Write("]/PatternType ", m_nPatternType, " /TilingType ", m_nTilingType, ' ');
    Writer().Write("/BBox [", m_box[0], ' ', m_box[1], ' ', m_box[2], ' ', m_box[3], ']');
    Writer().Write("/XStep ", Plain{m_fXStep}, " /YStep ", Plain{m_fYStep}, ' ');
    WriteReferenceEntry("Resources", GetResourceNumber());
    WriteNameEntry("Type", "Pattern");
    WriteStreamDictionary();
    WriteStreamBody();
    return nOffset;
}

uint32_t CPattern::WritePatternResInfo()
{
    if (!m_resource) {
        DebugTrace("CPattern::WritePatternResInfo: 'Warning --- Pattern Resource object has not been created!'\n");
        return 0;
    }
    m_resource->SetWriter(GetWriter());
    return m_resource->WriteObjectInfo();
}

} // namespace dodezo
