#pragma once

#include <concepts>

// Division that rounds toward minus infinity, so that times before 0:00 and instants before
// 1970 step like any others; the remainder that goes with it takes the divisor's sign.
template <std::integral T>
constexpr T FloorDiv(T value, T divisor) {
    return value / divisor - (value % divisor != 0 && (value < 0) != (divisor < 0) ? 1 : 0);
}

template <std::integral T>
constexpr T FloorMod(T value, T divisor) {
    return value - FloorDiv(value, divisor) * divisor;
}
