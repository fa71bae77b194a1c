/*
 * Synthesises one beat of the click track and measures how far a time lies from the nearest beat.
 * Both use the same beat length, which is what lets errors be read off the looped clip.
 */
#include "game/screens/calibration/Metronome.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace game {

namespace {

// A bright, short tick: the ear places it sharply, so the taps spread little.
constexpr double kClickSeconds = 0.03;
constexpr double kPitchHz = 1760.0;
constexpr double kDecayPerSecond = 160.0;
constexpr double kLoudness = 0.8;

}  // namespace

engine::PcmClip Metronome::Clip(int frequency) const {
    const auto samples = static_cast<std::size_t>(std::lround(beatSeconds_ * frequency));
    const auto clickSamples = static_cast<std::size_t>(kClickSeconds * frequency);
    std::vector<std::int16_t> data(samples, 0);
    for (std::size_t i = 0; i < clickSamples && i < samples; ++i) {
        const double t = static_cast<double>(i) / frequency;
        // After 0.03 seconds the decay has brought the click below 1% of its start, so cutting it
        // there leaves no audible step.
        const double value = kLoudness * std::exp(-kDecayPerSecond * t) * std::sin(2.0 * std::numbers::pi * kPitchHz * t);
        data[i] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
    return engine::PcmClip("metronome", 1, frequency, std::move(data));
}

double Metronome::ErrorMs(double position) const {
    // With beats of 0.6 seconds, 1.25 is nearest to 1.2 and gives +50, while 1.15 gives -50.
    return (position - std::round(position / beatSeconds_) * beatSeconds_) * 1000.0;
}

}  // namespace game
