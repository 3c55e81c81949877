#pragma once

#include "host/DrawingRecords.h"

#include <span>
#include <string_view>

// The arrays of a text record, with their length. Each is empty where the host has left it out.

namespace dodezo {

template <class Element>
std::span<const Element> ArrayOfRun(const TextRecord& record, const Element* pFirst)
{
    return {pFirst, pFirst && record.nCharacters > 0 ? static_cast<size_t>(record.nCharacters) : 0};
}

inline std::u16string_view CodesOf(const TextRecord& record)
{
    const std::span<const char16_t> codes = ArrayOfRun(record, record.pCodes);
    return {codes.data(), codes.size()};
}

inline std::span<const Point> PositionsOf(const TextRecord& record)
{
    return ArrayOfRun(record, record.pPositions);
}

inline std::span<const uint16_t> GlyphsOf(const TextRecord& record, const FontDescription& font)
{
    const auto* pCodesAsGlyphs = reinterpret_cast<const uint16_t*>(record.pCodes);
    return ArrayOfRun(record, font.flags.bGlyphIndices ? pCodesAsGlyphs : record.pGlyphs);
}

} // namespace dodezo
