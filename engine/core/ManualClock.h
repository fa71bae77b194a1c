// Deterministic time for tests: exactly 1/60 s per frame, plus whatever a test adds by hand.
#pragma once

#include "engine/core/Clock.h"

namespace engine {

class ManualClock : public Clock {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    double Now() const override;
    void BeginFrame() override { ++frames_; }
    // Moves time on without a frame, e.g. to simulate a slow frame or a stall.
    void Advance(double seconds) { extra_ += seconds; }

private:
    // Counting frames keeps 60 frames at exactly one second instead of summing rounding errors.
    long long frames_ = 0;
    double extra_ = 0.0;
};

}  // namespace engine
