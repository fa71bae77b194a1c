// Deterministic time for tests: exactly 1/60 s per frame, plus whatever a test adds by hand.
#include "engine/core/ManualClock.h"

namespace engine {

double ManualClock::Now() const { return static_cast<double>(frames_) / 60.0 + extra_; }

}  // namespace engine
