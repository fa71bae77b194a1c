// Counters that stop at the ends of their range instead of wrapping round.
#pragma once

#include <limits>
#include <type_traits>

namespace game {

// value + amount, or the end of T's range that the sum would pass: an old or edited
// record near the top of a counter must not wrap round into a negative count.
template <class T>
constexpr T SaturatingAdd(T value, T amount) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>, "the counters are signed integers");
    constexpr T kTop = std::numeric_limits<T>::max();
    constexpr T kBottom = std::numeric_limits<T>::min();
    if (amount > 0 && value > kTop - amount) return kTop;
    if (amount < 0 && value < kBottom - amount) return kBottom;
    return value + amount;
}

}  // namespace game
