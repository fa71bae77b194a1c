// Moving the date the game reads.
#include "engine/platform/WallClock.h"

#include <stdexcept>

#include "engine/platform/DateTime.h"

namespace engine {

// Stores the new offset before calling DateTime::Now, which reads it; the call only tests the
// moved date, and a throw puts the old offset back.
void WallClock::Move(TimeSpan by) {
    const TimeSpan before = Offset();
    const TimeSpan after = before + by;
    offsetTicks_.store(after.Ticks(), std::memory_order_relaxed);
    try {
        DateTime::Now();
    } catch (const std::out_of_range&) {
        offsetTicks_.store(before.Ticks(), std::memory_order_relaxed);
        throw;
    }
}

}  // namespace engine
