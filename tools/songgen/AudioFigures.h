// What a rendered song measures: loudness, peaks, how its energy spreads over the spectrum,
// and how much of it repeats bar for bar.
#pragma once

#include "engine/media/AudioClip.h"

#include <array>

namespace game::songgen {

struct AudioFigures {
    // Integrated, in LUFS.
    double loudness = 0.0;
    // dBFS.
    double samplePeak = 0.0;
    double truePeak = 0.0;
    // Shares of the energy below 200 Hz, from 200 Hz to 2 kHz, and above; they add up to 1.
    std::array<double, 3> bands{};
    // Share of the bars that sound like an earlier bar of the song.
    double repeatedBars = 0.0;

    // clip: stereo; its bars are barSeconds long from its start. Songs may be measured side by side.
    static AudioFigures Measure(const engine::AudioClip& clip, double barSeconds);

    // Two bars count as one repeated when what tells them apart is 20 dB under what they hold.
    static constexpr double RepeatedResidual = 0.01;
};

}  // namespace game::songgen
