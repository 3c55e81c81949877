#include "printer/CPdfPrinter.h"

#include <utility>

namespace dodezo {
namespace {

// Form is Compact or Plain.
template <class Form>
void WriteRgb(CPage& page, ColorRef color)
{
    const ColorLevels levels = ColorLevels::Of(color);
    page.Write(Form{levels.red}, ' ', Form{levels.green}, ' ', Form{levels.blue}, ' ');
}

void WriteGray(CPage& page, ColorRef color)
{
    page.Write(Compact{ColorLevels::Of(color).Gray()}, ' ');
}

void WriteCmyk(CPage& page, uint32_t color)
{
    for (const int shift : {24, 16, 8, 0})
        page.Write(Plain{static_cast<float>((color >> shift & 0xFF) / 255.0)}, ' ');
}

ColorRef StencilColor(CApiObjBrush& brush, const BitmapView& cell)
{
    if (!cell.ColorTable().empty())
        return cell.ColorTable().front().Color();
    const BrushDescription* pDescription = brush.GetDescription();
    return pDescription ? pDescription->color : Black;
}

} // namespace

void CPdfPrinter::SaveGraphicsState()
{
    EndText();
    Write("q\n");
    m_GStates.push_back(GState());
    GState().ResetGraphicsState();
}

void CPdfPrinter::RestoreGraphicsState()
{
    if (m_GStates.size() == 1)
        return;
    EndText();
    Write("Q\n");
    m_GStates.pop_back();
}

// Never skipped as a repetition: each matrix multiplies those before it.
void CPdfPrinter::ConcatMatrix(const PdfMatrix& matrix)
{
    m_pCurrentPage->WriteMatrix(matrix);
    Write("cm\n");
}

void CPdfPrinter::SetExtGState(const TransparencyRecord& record)
{
    Write("/GS", GetExtGStateInPrinter(record).GetResourceId(), " gs\n");
}

void CPdfPrinter::SetFillColor(ColorRef color)
{
    if (!GState().crFillColor.Change(color))
        return;
    GState().nColorSpace.Forget();
    MarkColorPage(color);
    if (IsGrayOutput()) {
        WriteGray(*m_pCurrentPage, color);
        Write("g\n");
    } else {
        WriteRgb<Compact>(*m_pCurrentPage, color);
        Write("rg\n");
    }
}

void CPdfPrinter::SetStrokeColor(ColorRef color)
{
    if (!GState().crStrokeColor.Change(color))
        return;
    MarkColorPage(color);
    if (IsGrayOutput()) {
        WriteGray(*m_pCurrentPage, color);
        Write("G\n");
    } else {
        WriteRgb<Plain>(*m_pCurrentPage, color);
        Write("RG\n");
    }
}

void CPdfPrinter::SetFillColorSpace(ColorSpace space)
{
    if (!GState().nColorSpace.Change(space))
        return;
    GState().crFillColor.Forget();
    Write('/', NameOf(space), " cs\n");
}

void CPdfPrinter::SetFillColorN(uint32_t color)
{
    if (GState().nColorSpace.Get() == ColorSpace::Unknown)
        return;
    GState().crFillColor.Forget();
    WriteComponents(color);
    Write("scn\n");
}

void CPdfPrinter::SetStrokeColorN(uint32_t color)
{
    if (GState().nColorSpace.Get() == ColorSpace::Unknown)
        return;
    GState().crStrokeColor.Forget();
    WriteComponents(color);
    Write("SCN\n");
}

void CPdfPrinter::WriteComponents(uint32_t color)
{
    const ColorSpace space = GState().nColorSpace.Get();
    if (space == ColorSpace::DeviceGray) {
        WriteGray(*m_pCurrentPage, color);
    } else if (space == ColorSpace::DeviceRGB) {
        MarkColorPage(color);
        WriteRgb<Plain>(*m_pCurrentPage, color);
    } else if (space == ColorSpace::DeviceCMYK) {
        WriteCmyk(*m_pCurrentPage, color);
    }
}

bool CPdfPrinter::SetPatternFill(CApiObjBrush& brush, const BitmapView& cell, PatternPaint paint)
{
    const ColorRef color = StencilColor(brush, cell);
    const CPattern* pPattern = GetPatternInPrinter(cell, paint, color);
    if (!pPattern)
        return false;

    if (paint == PatternPaint::Uncolored) {
        Write("/Cs", m_pColorSpace->GetResourceId(), " cs\n");
        WriteRgb<Plain>(*m_pCurrentPage, color);
    } else {
        Write("/Pattern cs\n");
    }
    Write("/P", pPattern->GetResourceId(), " scn\n");
    GState().crFillColor.Forget();
    GState().nColorSpace.Forget();
    return true;
}

bool CPdfPrinter::SetPatternStroke(const BitmapView& cell)
{
    const CPattern* pPattern = GetPatternInPrinter(cell, PatternPaint::Opaque, Black);
    if (!pPattern)
        return false;
    Write("/Pattern CS\n/P", pPattern->GetResourceId(), " SCN\n");
    GState().crStrokeColor.Forget();
    return true;
}

void CPdfPrinter::SetLineCap(PdfLineCap cap)
{
    if (GState().nLineCap.Change(cap))
        Write(static_cast<int>(cap), " J \n");
}

void CPdfPrinter::SetLineJoin(PdfLineJoin join)
{
    if (GState().nLineJoin.Change(join))
        Write(static_cast<int>(join), " j \n");
}

void CPdfPrinter::SetLineWidth(uint16_t wWidth)
{
    if (GState().wLineWidth.Change(wWidth))
        Write(wWidth, " w \n");
}

void CPdfPrinter::SetDash(std::string array, uint16_t wDashPhase)
{
    const DashPattern dash = {std::move(array), wDashPhase};
    if (GState().dash.Change(dash))
        Write(dash.szDashPattern, ' ', dash.wDashPhase, " d \n");
}

void CPdfPrinter::SetMiterLimit(uint16_t wLimit)
{
    Write(wLimit, " M \n");
}

void CPdfPrinter::ResetDash()
{
    if (GState().dash.Get().szDashPattern != SolidDash)
        SetDash(std::string(SolidDash), 0);
}

void CPdfPrinter::ResetLineJoin()
{
    if (GState().nLineJoin.Get() != PdfLineJoin::Miter)
        SetLineJoin(PdfLineJoin::Miter);
}

void CPdfPrinter::ResetLineWidth()
{
    if (GState().wLineWidth.Get() != 1)
        SetLineWidth(1);
}

} // namespace dodezo
