#include "pdl/CDodEzo.h"

#include "printer/CPdfPrinter.h"

#include <algorithm>

// A PDF clip can only shrink, so each one gets a save level of its own and is dropped by restoring that level.

namespace dodezo {
namespace {

std::optional<std::span<const Rect>> RegionOf(CApiObjClip& clip)
{
    if (clip.IsSingleRect()) {
        const Rect* pRect = clip.GetRect();
        return pRect ? std::optional(std::span(pRect, 1)) : std::nullopt;
    }
    const RegionData* pRegion = clip.GetRegionData();
    return pRegion && pRegion->dwType == RegionData::Rectangles ? std::optional(pRegion->Rects()) : std::nullopt;
}

bool HasArea(const Rect& rect)
{
    return rect.left < rect.right && rect.top < rect.bottom;
}

} // namespace

void CDodEzo::OpenContent(CApiObjClip* pClip)
{
    m_pPrinter->BeginPageContent(OpenText::End);
    SelectClipAndBrush(pClip);
}

void CDodEzo::SelectClipAndBrush(CApiObjClip* pClip)
{
    if (m_rop.bClipActive)
        return;
    while (m_pPrinter->IsClipActive())
        m_pPrinter->RestoreGraphicsState();

    if (!pClip)
        return;
    if (pClip->IsPathForm() && pClip->HasPath())
        SetClipFromPath(*pClip);
    else
        SetClipFromRegion(*pClip);
}

void CDodEzo::SetClipFromPath(CApiObjClip& clip)
{
    CApiObjPath* pPath = clip.GetClipPath();
    if (!pPath)
        return;
    m_pPrinter->SaveGraphicsState();
    AppendPath(pPath);
    m_pPrinter->SetClip(FillRule::EvenOdd);
}

void CDodEzo::SetClipFromRegion(CApiObjClip& clip)
{
    const std::optional<std::span<const Rect>> rects = RegionOf(clip);
    if (!rects)
        return;
    m_pPrinter->SaveGraphicsState();
    if (std::any_of(rects->begin(), rects->end(), HasArea))
        AppendRectangles(*rects);
    m_pPrinter->SetClip(FillRule::EvenOdd);
}

void CDodEzo::BeginRopClip(CApiObjPath* pPath)
{
    m_pPrinter->SaveGraphicsState();
    AppendPath(pPath);
    m_pPrinter->SetClip(FillRule::NonZero);
    m_rop.bClipActive = true;
}

void CDodEzo::EndRopClip()
{
    m_rop.bClipActive = false;
    m_pPrinter->RestoreGraphicsState();
}

} // namespace dodezo
