// K-weighting (a high shelf and a high pass), 400 ms blocks overlapping by three quarters, an absolute
// gate at -70 LUFS and a relative one 10 LU under the blocks that pass it.
#include "tools/songgen/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace game::songgen {

namespace {

constexpr double kSilence = -200.0;

struct Stage {
    double b0, b1, b2, a1, a2;
};

// The two K-weighting stages at any rate, from their analogue prototypes.
std::array<Stage, 2> KWeighting(int rate) {
    const double shelfGain = 3.999843853973347;
    const double shelfFrequency = 1681.974450955533;
    const double shelfQ = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * shelfFrequency / rate);
    const double vh = std::pow(10.0, shelfGain / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / shelfQ + k * k;
    const Stage shelf{(vh + vb * k / shelfQ + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / shelfQ + k * k) / a0,
                      2.0 * (k * k - 1.0) / a0, (1.0 - k / shelfQ + k * k) / a0};
    const double passFrequency = 38.13547087602444;
    const double passQ = 0.5003270373238773;
    k = std::tan(std::numbers::pi * passFrequency / rate);
    a0 = 1.0 + k / passQ + k * k;
    const Stage pass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / passQ + k * k) / a0};
    return {shelf, pass};
}

// Both K-weighting stages run sample by sample, so a whole song needs no weighted copy.
class Weighting {
public:
    explicit Weighting(int rate) : stages_(KWeighting(rate)) {}
    double Process(double sample) {
        for (std::size_t s = 0; s < stages_.size(); ++s) {
            const Stage& stage = stages_[s];
            auto& [z1, z2] = memory_[s];
            const double y = stage.b0 * sample + z1;
            z1 = stage.b1 * sample - stage.a1 * y + z2;
            z2 = stage.b2 * sample - stage.a2 * y;
            sample = y;
        }
        return sample;
    }

private:
    std::array<Stage, 2> stages_;
    std::array<std::array<double, 2>, 2> memory_{};
};

double Lufs(double power) { return power > 0.0 ? -0.691 + 10.0 * std::log10(power) : kSilence; }

}  // namespace

double Loudness::Integrated(std::span<const float> left, std::span<const float> right, int rate) {
    Weighting l(rate), r(rate);
    const std::size_t frames = std::min(left.size(), right.size());
    const auto hop = static_cast<std::size_t>(rate / 10);
    const std::size_t block = 4 * hop;
    // Sums over each 100 ms hop, so every 400 ms block is four of them.
    std::vector<double> hops;
    for (std::size_t start = 0; start + hop <= frames; start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + hop; ++i) {
            const double a = l.Process(left[i]);
            const double b = r.Process(right[i]);
            sum += a * a + b * b;
        }
        hops.push_back(sum);
    }
    std::vector<double> blocks;
    for (std::size_t i = 0; i + 4 <= hops.size(); ++i)
        blocks.push_back((hops[i] + hops[i + 1] + hops[i + 2] + hops[i + 3]) / static_cast<double>(block));
    const auto gatedMean = [&](double gate) {
        double sum = 0.0;
        std::size_t count = 0;
        for (double power : blocks) {
            if (Lufs(power) <= gate) continue;
            sum += power;
            ++count;
        }
        return count > 0 ? sum / static_cast<double>(count) : 0.0;
    };
    const double relativeGate = Lufs(gatedMean(-70.0)) - 10.0;
    return Lufs(gatedMean(std::max(-70.0, relativeGate)));
}

float Loudness::SamplePeak(std::span<const float> channel) {
    float peak = 0.0F;
    for (float sample : channel) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Loudness::TruePeak(std::span<const float> channel) {
    // A windowed-sinc interpolator, twelve taps for each of the three in-between phases.
    constexpr int kTaps = 12;
    constexpr int kPhases = 4;
    std::array<std::array<float, kTaps>, kPhases> filter{};
    for (int phase = 1; phase < kPhases; ++phase) {
        for (int tap = 0; tap < kTaps; ++tap) {
            const double x = tap - (kTaps / 2 - 1) - static_cast<double>(phase) / kPhases;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / (kTaps / 2));
            filter[static_cast<std::size_t>(phase)][static_cast<std::size_t>(tap)] = static_cast<float>(sinc * window);
        }
    }
    // A block of outputs at a time, tap by tap, so that the products run side by side; each output
    // still adds its taps in order. The last block reads from a zero-padded copy. The peak is kept
    // in as many lanes as the block is wide and folded at the end, which leaves the maximum as it is.
    constexpr std::size_t kBlock = 256;
    constexpr std::size_t kLanes = 8;
    std::array<float, kBlock> sums{};
    std::array<float, kBlock + kTaps> tail{};
    std::array<float, kLanes> peaks{};
    peaks[0] = SamplePeak(channel);
    for (std::size_t first = 0; first + kTaps <= channel.size(); first += kBlock) {
        const std::size_t count = std::min(kBlock, channel.size() - kTaps + 1 - first);
        const float* window = channel.data() + first;
        if (first + kBlock + kTaps > channel.size()) {
            tail.fill(0.0F);
            std::copy(channel.begin() + static_cast<std::ptrdiff_t>(first), channel.end(), tail.begin());
            window = tail.data();
        }
        for (int phase = 1; phase < kPhases; ++phase) {
            const auto& taps = filter[static_cast<std::size_t>(phase)];
            sums.fill(0.0F);
            for (std::size_t tap = 0; tap < kTaps; ++tap)
                for (std::size_t i = 0; i < kBlock; ++i) sums[i] += taps[tap] * window[tap + i];
            // Outputs past the end of the channel do not count.
            std::fill(sums.begin() + static_cast<std::ptrdiff_t>(count), sums.end(), 0.0F);
            for (std::size_t i = 0; i < kBlock; i += kLanes)
                for (std::size_t lane = 0; lane < kLanes; ++lane) {
                    const float value = std::abs(sums[i + lane]);
                    peaks[lane] = peaks[lane] < value ? value : peaks[lane];
                }
        }
    }
    return *std::max_element(peaks.begin(), peaks.end());
}

double Loudness::Decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : kSilence; }

}  // namespace game::songgen
