#include "printer/CPdfPrinter.h"

#include "base/Numbers.h"
#include "base/Trace.h"
#include "pdf/Pixels.h"

#include <algorithm>

namespace dodezo {
namespace {

constexpr int32_t PointsPerInch = 72;

// In device dots.
struct PageGeometry {
    PageMetrics paper{};
    PageMetrics printableSize{};
    PageMetrics printableOffset{};
};

PageGeometry GeometryOf(const JobRecords& job)
{
    std::optional<uint32_t> context;
    uint32_t nOrientation = job.Page().state.nOrientation;
    if (job.main.bSaveSettingsContext) {
        context = job.host.GetSettingsContext();
        nOrientation = static_cast<uint32_t>(job.devMode.dmOrientation);
    }

    PageGeometry geometry;
    job.settings.GetPageMetricsB(&geometry.paper, nOrientation);
    job.settings.GetPageMetricsC(&geometry.printableOffset, nOrientation);
    job.settings.GetPageMetricsA(&geometry.printableSize, nOrientation, 0);
    if (context)
        job.host.SetSettingsContext(*context);
    return geometry;
}

int32_t ToPoints(int32_t nDots, uint16_t wResolution)
{
    return MulDiv(nDots, PointsPerInch, wResolution);
}

// An offset of exactly 10 points, and no other, is deliberately nudged inwards.
float ToPointOffset(int32_t nPoints)
{
    return nPoints == 10 ? 10.05F : static_cast<float>(nPoints);
}

} // namespace

void CPdfPrinter::EmitStartPage()
{
    ClearPageState();
    m_pCurrentPage = std::make_unique<CPage>(m_pWriter.get(), NextObjectNumber());
    AddPageToTree(*m_pCurrentPage);
    m_GStates.emplace_back();
    ResetTextState();
    SetPageSize();
}

// The first page's size becomes the page tree's, and only pages of another size write their own.
void CPdfPrinter::SetPageSize()
{
    const PageMetrics paper = GeometryOf(JobRecords(m_pHost)).paper;
    const uint32_t nWidth = std::max(ToPoints(paper.x, m_options.wResolutionX), 1);
    const uint32_t nHeight = std::max(ToPoints(paper.y, m_options.wResolutionY), 1);
    if (!m_DefaultPageSize)
        m_DefaultPageSize = MediaBox{nWidth, nHeight};
    const bool bOwnSize = nWidth != m_DefaultPageSize->nWidth || nHeight != m_DefaultPageSize->nHeight;
    m_pCurrentPage->SetMediaBox(nWidth, nHeight, bOwnSize);
}

// From device dots, counted from the top left of the printable area, to points.
void CPdfPrinter::SetPageCTM()
{
    if (!m_pCurrentPage) {
        DebugTrace("CPdfPrinter::SetPageCTM() - 'Error --- Cannot set page transformation matrix due to NULL page!'\n");
        return;
    }
    const PageGeometry geometry = GeometryOf(JobRecords(m_pHost));
    const auto nTop = Saturate<int32_t>(int64_t{geometry.printableOffset.y} + geometry.printableSize.y);
    const float left = ToPointOffset(ToPoints(geometry.printableOffset.x, m_options.wResolutionX));
    const float top = ToPointOffset(ToPoints(nTop, m_options.wResolutionY));
    m_pCurrentPage->SetMatrix(DeviceMatrix(left, top));
}

PdfMatrix CPdfPrinter::DeviceMatrix(float left, float top) const
{
    return {PointsPerDotX(), 0, 0, -PointsPerDotY(), left, top};
}

float CPdfPrinter::PointsPerDotX() const
{
    return PointsPerInch / static_cast<float>(m_options.wResolutionX);
}

float CPdfPrinter::PointsPerDotY() const
{
    return PointsPerInch / static_cast<float>(m_options.wResolutionY);
}

void CPdfPrinter::BeginPageContent(OpenText openText)
{
    if (!m_bContentOpen) {
        m_pCurrentPage->CreateContent(NextObjectNumber());
        m_pCurrentPage->CreateResource(NextObjectNumber());
        ApplyContentCompression();
        m_bContentOpen = true;
    }
    if (openText == OpenText::End)
        EndText();
}

void CPdfPrinter::ApplyContentCompression()
{
    if (m_options.bCompress)
        m_pCurrentPage->SetContentFilter(Filter::Flate);
}

void CPdfPrinter::EndPageContent()
{
    if (!m_bContentOpen)
        return;
    EndText();
    while (m_GStates.size() > 1)
        RestoreGraphicsState();
    m_pXRef->SetXRef(m_pCurrentPage->GetContentNumber(), m_pCurrentPage->WriteContentInfo());
    m_bContentOpen = false;
}

void CPdfPrinter::EmitEndPage()
{
    Send(*m_pCurrentPage);
    if (const uint32_t nResources = m_pCurrentPage->GetResourceNumber())
        m_pXRef->SetXRef(nResources, m_pCurrentPage->WriteResourceInfo());
    SendPageResources();
    m_colorPages.push_back(m_options.bColorDevice && m_pCurrentPage->IsColorPage());
    ClearPageState();
}

void CPdfPrinter::ClearPageState()
{
    m_pCurrentPage.reset();
    m_GStates.clear();
    m_bContentOpen = m_bPathOpen = false;

    // New maps, because an emptied one would make every later page pay for the buckets of the fullest.
    m_imagesByKey = ObjectsByKey<CImage>();
    m_statesByKey = ObjectsByKey<CExtGState>();
    m_Patterns.RemoveAll();
    m_Images.RemoveAll();
    m_ExtGStates.RemoveAll();
    m_pColorSpace.reset();
    m_dwPendingMask = 0;
}

bool CPdfPrinter::MarkColorPage(ColorRef color)
{
    return DetectColor(color) && BecomeColorPage();
}

bool CPdfPrinter::MarkColorPage(const CImage& image)
{
    return image.HasColor() && BecomeColorPage();
}

bool CPdfPrinter::BecomeColorPage()
{
    if (IsMonochrome() || !IsColorPageCountOn() || m_pCurrentPage->IsColorPage())
        return false;
    m_pCurrentPage->SetColorPage();
    return true;
}

} // namespace dodezo
