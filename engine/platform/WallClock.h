// How far the date and time the game reads (DateTime::Now) stand from the system's clock.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/platform/TimeSpan.h"

namespace engine {

// Zero unless moved: a scenario moves it to play across days. The frame clock and UtcNow
// (file ages, log stamps) keep to the system's clock.
class WallClock {
public:
    static TimeSpan Offset() { return TimeSpan(offsetTicks_.load(std::memory_order_relaxed)); }
    // Adds `by` to the offset; throws std::out_of_range, leaving it as it was, when the date
    // read now would leave 0001..9999.
    static void Move(TimeSpan by);
    static void Reset() { offsetTicks_.store(0, std::memory_order_relaxed); }

private:
    // Read from any thread that asks for the date.
    static inline std::atomic<std::int64_t> offsetTicks_{0};
};

}  // namespace engine
