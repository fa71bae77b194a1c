// Loudness by gain, peaks by a look-ahead limiter whose gain ramps down before a peak and recovers slowly.
#include "tools/songgen/Mastering.h"

#include "tools/songgen/Loudness.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

namespace game::songgen {

namespace {

StereoBuffer Sum(const StereoBuffer& a, const StereoBuffer& b) {
    StereoBuffer sum = a;
    sum.Mix(b, 1.0F);
    return sum;
}

double LoudnessOf(const StereoBuffer& buffer, int rate) {
    return Loudness::Integrated(buffer.left(), buffer.right(), rate);
}

// The gain each frame may have so that no track and not their sum passes the ceiling.
std::vector<float> LimiterGain(const StereoBuffer& instrumental, const StereoBuffer& voices, double ceilingDb,
                               int rate) {
    const auto ceiling = static_cast<float>(std::pow(10.0, ceilingDb / 20.0));
    const auto frames = static_cast<std::size_t>(instrumental.frames());
    std::vector<float> wanted(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        const float peak = std::max({std::abs(instrumental.left()[i] + voices.left()[i]),
                                     std::abs(instrumental.right()[i] + voices.right()[i]),
                                     std::abs(instrumental.left()[i]), std::abs(instrumental.right()[i]),
                                     std::abs(voices.left()[i]), std::abs(voices.right()[i])});
        wanted[i] = peak > ceiling ? ceiling / peak : 1.0F;
    }
    // The lowest wanted gain within the look-ahead on either side, then averaged over half of it:
    // the average never exceeds what any frame it covers wants.
    const auto reach = static_cast<std::size_t>(0.002 * rate);
    std::vector<float> lowest(frames);
    std::deque<std::size_t> window;
    for (std::size_t i = 0; i < frames + reach; ++i) {
        if (i < frames) {
            while (!window.empty() && wanted[window.back()] >= wanted[i]) window.pop_back();
            window.push_back(i);
        }
        if (i < reach) continue;
        const std::size_t centre = i - reach;
        while (window.front() + 2 * reach < i) window.pop_front();
        lowest[centre] = wanted[window.front()];
    }
    std::vector<float> gain(frames, 1.0F);
    const std::size_t half = std::max<std::size_t>(1, reach);
    double running = 0.0;
    for (std::size_t i = 0; i < frames + half; ++i) {
        running += i < frames ? lowest[i] : 1.0F;
        if (i >= 2 * half) running -= lowest[i - 2 * half];
        if (i < half) continue;
        const std::size_t centre = i - half;
        const std::size_t count = std::min(i + 1, 2 * half);
        gain[centre] = std::min(lowest[centre], static_cast<float>(running / static_cast<double>(count)));
    }
    // Recovery over about 80 ms keeps the bass from distorting under a moving gain.
    const float release = 1.0F / (0.08F * static_cast<float>(rate));
    for (std::size_t i = 1; i < frames; ++i) gain[i] = std::min(gain[i], gain[i - 1] + release);
    return gain;
}

void Apply(const std::vector<float>& gain, StereoBuffer& buffer) {
    for (std::size_t i = 0; i < gain.size(); ++i) {
        buffer.left()[i] *= gain[i];
        buffer.right()[i] *= gain[i];
    }
}

// The higher true peak of the sum and of the instrumental, in dBFS.
double TruePeakDb(const StereoBuffer& instrumental, const StereoBuffer& sum) {
    float peak = 0.0F;
    for (const StereoBuffer* buffer : {&instrumental, &sum})
        peak = std::max({peak, Loudness::TruePeak(buffer->left()), Loudness::TruePeak(buffer->right())});
    return Loudness::Decibels(peak);
}

}  // namespace

void Mastering::Master(StereoBuffer& instrumental, StereoBuffer& voices, int rate) {
    // The limiter takes a little loudness off, so the gain is measured again after it; where the
    // peaks between samples still stand too high, the limiter's ceiling comes down by as much and a
    // little more, since the gain after it lifts them again.
    constexpr int kMostPasses = 3;
    constexpr double kMarginDb = 0.1;
    double ceiling = CeilingDb;
    for (int pass = 0; pass < kMostPasses; ++pass) {
        const double loudness = LoudnessOf(Sum(instrumental, voices), rate);
        if (loudness < -120.0) return;
        const auto gain = static_cast<float>(std::pow(10.0, (TargetLufs - loudness) / 20.0));
        instrumental.Scale(gain);
        voices.Scale(gain);
        const auto limit = LimiterGain(instrumental, voices, ceiling, rate);
        Apply(limit, instrumental);
        Apply(limit, voices);
        if (pass == 0) continue;
        const double over = TruePeakDb(instrumental, Sum(instrumental, voices)) - TruePeakCeilingDb;
        if (over <= 0.0) return;
        if (pass + 1 == kMostPasses) {
            // Past the last pass a plain gain takes off what is left.
            const auto rest = static_cast<float>(std::pow(10.0, -over / 20.0));
            instrumental.Scale(rest);
            voices.Scale(rest);
            return;
        }
        ceiling -= over + kMarginDb;
    }
}

}  // namespace game::songgen
