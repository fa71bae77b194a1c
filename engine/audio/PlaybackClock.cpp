/*
 * Moves the clock by the wall timer's step, bends that step toward the heard position when there
 * is one, and never returns less than before.
 */
#include "engine/audio/PlaybackClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

double PlaybackClock::Advance(double wallMs, std::optional<double> heardMs) {
    if (!started_) {
        started_ = true;
        wall_ = wallMs;
        clock_ = heardMs.value_or(0.0);
        return clock_;
    }
    const double step = std::max(0.0, wallMs - wall_);
    wall_ = wallMs;
    double next = clock_ + step;
    if (heardMs) {
        // With a 16 ms step, an error of 40 ms adds 4 ms, while an error of 90 ms is held to 8 ms.
        const double error = *heardMs - next;
        if (std::fabs(error) > kSnapMs)
            next = *heardMs;
        else if (std::fabs(error) > kDeadbandMs)
            next += std::clamp(error * kGain, -0.5 * step, 0.5 * step);
    }
    clock_ = std::max(clock_, next);
    return clock_;
}

}  // namespace engine
