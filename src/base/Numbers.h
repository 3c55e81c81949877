#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

namespace dodezo {

// The value, or the nearest one that the integer type holds. A fraction is cut off, and not-a-number gives 0.
template <std::integral To, std::floating_point From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max()))
        return Limits::max();
    if (value > static_cast<From>(Limits::min()))
        return static_cast<To>(value);
    return value < 0 ? Limits::min() : 0;
}

template <std::integral To>
constexpr To Saturate(int64_t value)
{
    static_assert(sizeof(To) < sizeof value);
    return static_cast<To>(std::clamp<int64_t>(value, std::numeric_limits<To>::min(), std::numeric_limits<To>::max()));
}

// value * numerator / denominator, rounded half away from zero; -1 when there is no such 32-bit number.
constexpr int32_t MulDiv(int32_t value, int32_t numerator, int32_t denominator)
{
    if (denominator == 0)
        return -1;
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = denominator / 2;
    const int64_t result = (product + ((product < 0) == (denominator < 0) ? half : -half)) / denominator;
    return result == Saturate<int32_t>(result) ? static_cast<int32_t>(result) : -1;
}

} // namespace dodezo
