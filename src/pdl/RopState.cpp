/*
 * Chooses what is painted for a raster operation that PDF cannot express, and tracks the colour of
 * an open inversion. SetRopColor stores or clears that colour in the page's state; MapRop3 reads
 * it to decide whether a source serves as a mask.
 */
#include "pdl/RopState.h"

#include "base/Table.h"
#include "pdl/Brushes.h"

#include <bit>

namespace dodezo {
namespace {

constexpr Row<Rop3, Rop3> Substitutes[] = {
    {Rop3::DstInvert, Rop3::Blackness}, {Rop3::NotSrcErase, Rop3::Blackness},
    {Rop3::SrcErase, Rop3::Blackness},  {Rop3::PSna, Rop3::PSo},
    {Rop3::PSDPxax, Rop3::PSo},         {Rop3::DPa, Rop3::PatCopy},
    {Rop3::PatInvert, Rop3::PatCopy},   {Rop3::SrcInvert, Rop3::SrcCopy},
    {Rop3::SrcAnd, Rop3::SrcCopy},      {Rop3::SrcPaint, Rop3::SrcCopy},
    {Rop3::DSPDxax, Rop3::NotSrcCopy},  {Rop3::MergePaint, Rop3::NotSrcCopy},
    {Rop3::PatPaint, Rop3::PSno},
};

// Nothing comes back for a white hatch, for a pattern that is not 1-bit, or for another kind of
// brush.
std::optional<ColorRef> InversionColor(CApiObjBrush& brush)
{
    switch (KindOf(&brush)) {
    case BrushKind::Solid:
        return ColorOf(&brush);
    case BrushKind::Hatch: {
        const ColorRef color = brush.GetHatchColor();
        return color == White ? std::nullopt : std::optional(color);
    }
    case BrushKind::Pattern: {
        // The host fills a two-colour pattern's table with colour values, not with palette entries.
        const BitmapHeader* pHeader = brush.PatternHeader();
        const PaletteEntry* pTable = pHeader && pHeader->biBitCount == 1 ? brush.GetColorTable() : nullptr;
        return pTable ? std::optional(std::bit_cast<ColorRef>(*pTable)) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

void RopState::SetRopColor(CApiObjBrush* pBrush)
{
    // Two red inversions in a row leave red, then nothing, whatever the second brush is.
    color = color || !pBrush ? std::nullopt : InversionColor(*pBrush);
}

MappedRop MapRop3(Rop3 rop, const RopState& state)
{
    // SrcAnd becomes SrcCopy either way, but its source is a mask only while no inversion colour
    // is open.
    const bool bSourceIsMask = rop == Rop3::DSPDxax || (IsOneOf(rop, Rop3::SrcAnd, Rop3::SrcPaint) && !state.color);
    return {LookUp(Substitutes, rop).value_or(rop), bSourceIsMask};
}

} // namespace dodezo
