#include "printer/MonoBitmap.h"

#include <algorithm>

namespace dodezo {
namespace {

// Builds the target from the source pixel that sourceOf(x, y) names for each of its own.
template <class SourceOf>
size_t Resample(ByteView source, const MonoLayout& from, std::span<uint8_t> target, const MonoLayout& to,
                SourceOf sourceOf)
{
    if (from.Size() == 0 || source.size() < from.Size() || target.size() < to.Size())
        return to.Size();

    std::fill_n(target.begin(), to.Size(), 0);
    for (size_t y = 0; y < to.nHeight; ++y) {
        for (size_t x = 0; x < to.nWidth; ++x) {
            const auto [sourceX, sourceY] = sourceOf(x, y);
            if (source[sourceY * from.Stride() + sourceX / 8] & 0x80 >> sourceX % 8)
                target[y * to.Stride() + x / 8] |= 0x80 >> x % 8;
        }
    }
    return to.Size();
}

} // namespace

size_t StretchMonoBitmap(ByteView source, const MonoLayout& from, std::span<uint8_t> target, const MonoLayout& to)
{
    return Resample(source, from, target, to, [&](size_t x, size_t y) {
        return std::pair(x * from.nWidth / to.nWidth, y * from.nHeight / to.nHeight);
    });
}

size_t RotateMonoBitmap(ByteView source, uint32_t nWidth, uint32_t nHeight, std::span<uint8_t> target,
                        int32_t nDirection)
{
    const MonoLayout turned = {nHeight, nWidth};
    if (nDirection == 0)
        return turned.Size();
    return Resample(source, {nWidth, nHeight}, target, turned, [&](size_t x, size_t y) {
        return nDirection > 0 ? std::pair(nWidth - 1 - y, x) : std::pair(y, nHeight - 1 - x);
    });
}

} // namespace dodezo
