// The instrumental's pitched voices: basses, pad, arpeggio leads and comp chords.
#pragma once

#include "tools/songgen/SongStyle.h"
#include "tools/songgen/StereoBuffer.h"

#include <vector>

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

    // The other basses: a pure sub sine, a picked and driven saw, a round plucked upright.
    // phase 0..1 starts the oscillators, so that repeated notes do not cancel into sameness.
    void ToneBass(SongStyle::BassTone tone, double midi, std::int64_t start, std::int64_t frames, float gain,
                  double phase, StereoBuffer& out) const;
    // A struck wooden bar: a sine with a quickly fading overtone and a mallet's knock.
    void Marimba(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const;
    // A plucked string: a burst of noise circulating in a damped delay line.
    void String(double midi, std::int64_t start, float gain, float pan, std::uint64_t seed, StereoBuffer& out) const;
    // A glassy FM bell that rings on.
    void Bell(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const;

    // Comp chords, all notes of one hit; muted: a short, darker hit. detune in cents spreads the
    // left and right takes.
    void PowerChord(double root, std::int64_t start, std::int64_t frames, float gain, bool muted, double detune,
                    StereoBuffer& out) const;
    void Keys(const std::vector<double>& notes, std::int64_t start, std::int64_t frames, float gain,
              StereoBuffer& out) const;
    void Stab(const std::vector<double>& notes, std::int64_t start, float gain, bool muted, StereoBuffer& out) const;

private:
    int rate_;
};

}  // namespace game::songgen
