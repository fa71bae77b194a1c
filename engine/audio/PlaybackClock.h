// A song clock that follows what the listener hears, smoothly and never backwards.
#pragma once

#include <optional>

namespace engine {

// The audio position comes in steps of the mixer's period and jitters with the device; a
// wall timer is smooth but drifts from the audio. This runs on the wall timer and steers it
// toward the heard position: a share of the error each step, at most half the step's own
// length, so the clock keeps moving forward at 0.5–1.5× while it converges. An error within
// kDeadbandMs is left alone: the position is only as fine as a sample, and a clock that agrees
// with the audio to the millisecond stays on the wall timer's exact frame times. An error beyond
// kSnapMs (a stall, a seek) is not steered: the clock jumps forward to the audio, or waits
// for it, never stepping back. With no audio it runs on the wall timer alone.
class PlaybackClock {
public:
    static constexpr double kSnapMs = 100.0;
    static constexpr double kGain = 0.1;
    static constexpr double kDeadbandMs = 1.0;

    // wallMs: a timer that runs while the audio should (stopped with it when paused).
    // heardMs: the audio's heard position while it plays.
    double Advance(double wallMs, std::optional<double> heardMs);
    // Starts over at the next Advance, which returns its heard position or 0.
    void Reset() { started_ = false; }
    double now() const { return clock_; }

private:
    bool started_ = false;
    double clock_ = 0.0;
    double wall_ = 0.0;
};

}  // namespace engine
