// The loudness meter against the figures any BS.1770 meter reads for plain sines.
#include "tools/songgen/Loudness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using game::songgen::Loudness;

constexpr int kRate = 44100;

std::vector<float> Sine(double hz, double amplitude, double seconds, double phase = 0.0) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<float>(amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate + phase));
    return out;
}

}  // namespace

TEST(Loudness, ASineOfOneKilohertzInBothChannelsReadsItsPeakLevel) {
    struct Case {
        double amplitude;
        double lufs;
    };
    for (const Case c : {Case{1.0, 0.0}, Case{0.1, -20.0}, Case{0.01, -40.0}}) {
        const auto sine = Sine(1000.0, c.amplitude, 5.0);
        EXPECT_NEAR(Loudness::Integrated(sine, sine, kRate), c.lufs, 0.1) << c.amplitude;
    }
    const auto left = Sine(1000.0, 1.0, 5.0);
    const std::vector<float> silent(left.size());
    EXPECT_NEAR(Loudness::Integrated(left, silent, kRate), -3.01, 0.1) << "one channel carries half the power";
}

TEST(Loudness, SilenceAndQuietStretchesAreGatedOut) {
    auto sine = Sine(1000.0, 0.1, 6.0);
    // Half silence, then a stretch 30 dB down: neither may pull the reading down.
    std::fill(sine.begin(), sine.begin() + static_cast<std::ptrdiff_t>(sine.size() / 2), 0.0F);
    const auto quiet = Sine(1000.0, 0.1 * std::pow(10.0, -30.0 / 20.0), 2.0);
    std::copy(quiet.begin(), quiet.end(), sine.begin());
    // Only the few blocks straddling the step into the loud stretch count a little of the quiet one.
    EXPECT_NEAR(Loudness::Integrated(sine, sine, kRate), -20.0, 0.3);
    const std::vector<float> silence(kRate);
    EXPECT_LT(Loudness::Integrated(silence, silence, kRate), -100.0);
}

TEST(Loudness, TruePeakFindsThePeakBetweenSamples) {
    // A quarter of the rate, sampled 45 degrees off its crests: every sample sits 3 dB under the peak.
    const auto sine = Sine(kRate / 4.0, 0.5, 0.1, std::numbers::pi / 4.0);
    EXPECT_NEAR(Loudness::Decibels(Loudness::SamplePeak(sine)), Loudness::Decibels(0.5) - 3.01, 0.05);
    EXPECT_NEAR(Loudness::Decibels(Loudness::TruePeak(sine)), Loudness::Decibels(0.5), 0.5);
}
