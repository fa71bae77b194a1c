// Additive synthesis: every harmonic of the sung pitch weighted by the vowel's resonances.
#include "tools/songgen/VocalVoice.h"

#include "tools/songgen/Biquad.h"
#include "tools/songgen/Scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace game::songgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
// Fine enough that reading between entries errs some 80 dB under the voice.
constexpr std::size_t kTableSize = 8192;
// Harmonics above this add hiss rather than voice.
constexpr double kTopFrequency = 5500.0;
constexpr int kMostHarmonics = 48;

struct Formants {
    std::array<double, 5> frequency;
    std::array<double, 5> decibels;
    std::array<double, 5> bandwidth;
};

// Published average formants of a sung a, e, i, o and u.
constexpr std::array<Formants, 5> kVowels = {{
    {{800, 1150, 2900, 3900, 4950}, {0, -6, -32, -20, -50}, {80, 90, 120, 130, 140}},
    {{350, 2000, 2800, 3600, 4950}, {0, -20, -15, -40, -56}, {60, 100, 120, 150, 200}},
    {{270, 2140, 2950, 3900, 4950}, {0, -12, -26, -26, -44}, {60, 90, 100, 120, 120}},
    {{450, 800, 2830, 3800, 4950}, {0, -11, -22, -22, -50}, {70, 80, 100, 130, 135}},
    {{325, 700, 2700, 3800, 4950}, {0, -16, -35, -40, -60}, {50, 60, 170, 180, 200}},
}};

// One period of a table read at x (in periods, any value), between entries by a straight line.
double Lookup(const std::vector<float>& table, double x) {
    const double position = (x - std::floor(x)) * kTableSize;
    const auto index = std::min(static_cast<std::size_t>(position), kTableSize - 1);
    const double fraction = position - static_cast<double>(index);
    return table[index] + (table[index + 1] - table[index]) * fraction;
}

double Smooth(double x) {
    const double t = std::clamp(x, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

}  // namespace

VocalVoice::VocalVoice(int rate) : rate_(rate), sine_(kTableSize + 1) {
    for (std::size_t i = 0; i <= kTableSize; ++i)
        sine_[i] = static_cast<float>(std::sin(kTwoPi * static_cast<double>(i) / kTableSize));
}

std::vector<double> VocalVoice::Harmonics(const Singer& singer, int vowel, double fundamental, int count) const {
    const Formants& formants = kVowels.at(static_cast<std::size_t>(vowel));
    std::vector<double> amplitudes(static_cast<std::size_t>(count));
    double power = 0.0;
    for (int k = 1; k <= count; ++k) {
        const double frequency = k * fundamental;
        double amplitude = 0.0;
        for (std::size_t f = 0; f < formants.frequency.size(); ++f) {
            // High notes leave gaps between harmonics; wider resonances keep the vowel audible there.
            const double width = std::max(formants.bandwidth[f] * 2.0, fundamental * 0.8) / 2.0;
            const double distance = (frequency - formants.frequency[f] * singer.formantShift) / width;
            amplitude += std::pow(10.0, formants.decibels[f] / 20.0) / std::sqrt(1.0 + distance * distance);
        }
        amplitude *= std::pow(static_cast<double>(k), -0.6);
        amplitudes[static_cast<std::size_t>(k - 1)] = amplitude;
        power += amplitude * amplitude / 2.0;
    }
    const double norm = power > 0.0 ? 0.25 / std::sqrt(power) : 0.0;
    for (double& amplitude : amplitudes) amplitude *= norm;
    return amplitudes;
}

// One period of the note's harmonics, built once so that each sample reads a single table
// instead of summing every harmonic. Harmonic k of table entry i is exactly sine entry k * i.
std::vector<float> VocalVoice::Period(const std::vector<double>& amplitudes) const {
    std::vector<double> sum(kTableSize, 0.0);
    for (std::size_t k = 0; k < amplitudes.size(); ++k)
        for (std::size_t i = 0; i < kTableSize; ++i) sum[i] += amplitudes[k] * sine_[((k + 1) * i) % kTableSize];
    std::vector<float> period(kTableSize + 1);
    std::copy(sum.begin(), sum.end(), period.begin());
    period[kTableSize] = period[0];
    return period;
}

void VocalVoice::Sing(const Singer& singer, const Line& line, SeededRandom& random, StereoBuffer& out) {
    const double target = line.midi + singer.transpose;
    const double from = line.glideFrom ? *line.glideFrom + singer.transpose : target;
    const double highest = Scale::Frequency(std::max(target, from) + 0.5);
    const int count = std::clamp(static_cast<int>(kTopFrequency / highest), 1, kMostHarmonics);
    // Songs sing the same few pitches on the same vowels over and over.
    auto& period = periods_[{singer.formantShift, line.vowel, target, count}];
    if (period.empty()) period = Period(Harmonics(singer, line.vowel, Scale::Frequency(target), count));

    const bool legato = line.glideFrom.has_value();
    const double attack = (legato ? 0.012 : 0.025) * rate_;
    const double release = 0.07 * rate_;
    const auto total = line.frames + static_cast<std::int64_t>(release);
    const double vibratoPhase = random.Uniform();
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(singer.pan);
    // A breath of high noise at the start reads as a consonant and marks the note's onset.
    Biquad consonant = Biquad::Bandpass(3800.0 * singer.formantShift, 1.4, rate_);

    double phase = 0.0;
    for (std::int64_t i = 0; i < total; ++i) {
        const double t = static_cast<double>(i) / rate_;
        const double glide = from + (target - from) * Smooth(t / 0.05);
        const double depth = singer.vibratoCents / 100.0 * Smooth((t - 0.12) / 0.25);
        const double vibrato = depth * Lookup(sine_, singer.vibratoRate * t + vibratoPhase);
        phase += Scale::Frequency(glide + vibrato) / rate_;
        phase -= std::floor(phase);

        double voice = Lookup(period, phase);
        if (!legato && t < 0.03) voice += consonant.Process(random.Noise()) * 0.35 * std::exp(-t / 0.008);

        double level = std::min(1.0, static_cast<double>(i) / attack) * (1.0 - 0.15 * std::min(1.0, t));
        if (i >= line.frames) level *= std::max(0.0, 1.0 - static_cast<double>(i - line.frames) / release);
        const auto sample = static_cast<float>(voice * level) * line.gain;
        out.Add(line.start + i, sample * leftGain, sample * rightGain);
    }
}

}  // namespace game::songgen
