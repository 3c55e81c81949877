#pragma once

#include "host/DrawingObjects.h"
#include "pdl/HostPicture.h"

#include <optional>

namespace dodezo {

// A missing brush, or one that does not describe itself, is hollow and black.
inline BrushKind KindOf(CApiObjBrush* pBrush)
{
    const BrushDescription* pDescription = pBrush ? pBrush->GetDescription() : nullptr;
    return pDescription ? pDescription->kind : BrushKind::Hollow;
}

inline ColorRef ColorOf(CApiObjBrush* pBrush)
{
    const BrushDescription* pDescription = pBrush ? pBrush->GetDescription() : nullptr;
    return pDescription ? pDescription->color : Black;
}

constexpr bool PaintsWithCell(BrushKind kind)
{
    return kind == BrushKind::Hatch || kind == BrushKind::Pattern;
}

// The host draws a hatch as a pattern before its cell can be read. False when it cannot.
inline bool PrepareCell(CApiObjBrush& brush)
{
    constexpr int32_t HatchSize = 16;
    return KindOf(&brush) != BrushKind::Hatch || brush.MakeHatchPattern(HatchSize, HatchSize, 0, 1, 1);
}

// The picture that a hatch or pattern brush repeats; nothing when the host cannot supply it.
inline std::optional<HostPicture> CellOf(CApiObjBrush& brush)
{
    return PrepareCell(brush) ? HostPicture::Of(brush) : std::nullopt;
}

} // namespace dodezo
