// The calibration's click track: one click a beat, and how far a point of the track lies from
// the nearest click.
#pragma once

#include "engine/media/AudioClip.h"

namespace game {

class Metronome {
public:
    explicit Metronome(double beatsPerMinute) : beatSeconds_(60.0 / beatsPerMinute) {}

    double BeatSeconds() const { return beatSeconds_; }
    // One beat, mono: a short click at its very start, then silence; looped it clicks on every
    // beat with the click where the loop begins.
    engine::PcmClip Clip(int frequency) const;
    // Milliseconds from the nearest click to `position` (seconds into the looped track, or
    // past its end): positive after the click, negative before it.
    double ErrorMs(double position) const;

private:
    double beatSeconds_;
};

}  // namespace game
