// The instrumental's pitched voices: bass, pad and arpeggio pluck.
#pragma once

#include "tools/songgen/StereoBuffer.h"

#include <cstdint>

namespace game::songgen {

class SynthVoices {
public:
    explicit SynthVoices(int rate) : rate_(rate) {}

    // A saw and a sub sine through a low-pass that closes after the attack; brightness 0..1.
    void Bass(double midi, std::int64_t start, std::int64_t frames, float gain, double brightness,
              StereoBuffer& out) const;
    // Two detuned saws spread left and right, with a slow swell and release.
    void Pad(double midi, std::int64_t start, std::int64_t frames, float gain, StereoBuffer& out) const;
    // A soft square that dies away quickly.
    void Pluck(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const;

private:
    int rate_;
};

}  // namespace game::songgen
