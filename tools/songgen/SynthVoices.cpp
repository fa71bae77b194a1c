// Band-limited oscillators with envelopes and filters.
#include "tools/songgen/SynthVoices.h"

#include "tools/songgen/Biquad.h"
#include "tools/songgen/Scale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::songgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds off the saw's jump so its upper harmonics do not fold back as noise.
double PolyBlep(double phase, double increment) {
    if (phase < increment) {
        const double t = phase / increment;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - increment) {
        const double t = (phase - 1.0) / increment;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

class Saw {
public:
    explicit Saw(double phase) : phase_(phase) {}
    double Next(double increment) {
        const double value = 2.0 * phase_ - 1.0 - PolyBlep(phase_, increment);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

private:
    double phase_;
};

class Square {
public:
    double Next(double increment) {
        double value = phase_ < 0.5 ? 1.0 : -1.0;
        value += PolyBlep(phase_, increment);
        value -= PolyBlep(std::fmod(phase_ + 0.5, 1.0), increment);
        phase_ += increment;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }

private:
    double phase_ = 0.0;
};

// Linear attack, flat hold, linear release after the note's frames.
double Envelope(std::int64_t i, std::int64_t frames, double attack, double release) {
    const double level = attack > 0.0 ? std::min(1.0, static_cast<double>(i) / attack) : 1.0;
    if (i < frames) return level;
    return level * std::max(0.0, 1.0 - static_cast<double>(i - frames) / release);
}

}  // namespace

void SynthVoices::Bass(double midi, std::int64_t start, std::int64_t frames, float gain, double brightness,
                       StereoBuffer& out) const {
    const double increment = Scale::Frequency(midi) / rate_;
    const double release = 0.03 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    Saw saw(0.0);
    Biquad filter;
    double subPhase = 0.0;
    for (std::int64_t i = 0; i < total; ++i) {
        // Recomputing the filter every 32 frames is smooth enough and far cheaper.
        if (i % 32 == 0) {
            const double t = static_cast<double>(i) / rate_;
            filter.SetLowpass(180.0 + 1400.0 * brightness * std::exp(-t / 0.12), 1.3, rate_);
        }
        subPhase += increment;
        const double raw = saw.Next(increment) * 0.6 + std::sin(kTwoPi * subPhase) * 0.7;
        const double value = filter.Process(static_cast<float>(raw)) * Envelope(i, frames, 0.004 * rate_, release);
        const auto sample = static_cast<float>(value) * gain;
        out.Add(start + i, sample, sample);
    }
}

void SynthVoices::Pad(double midi, std::int64_t start, std::int64_t frames, float gain, StereoBuffer& out) const {
    const double frequency = Scale::Frequency(midi);
    // Eight cents apart: a slow chorus rather than a sour unison.
    const double detune = std::pow(2.0, 8.0 / 1200.0);
    const double upper = frequency * detune / rate_;
    const double lower = frequency / detune / rate_;
    const double attack = 0.35 * rate_;
    const double release = 0.6 * rate_;
    const auto total = frames + static_cast<std::int64_t>(release);
    Saw left(0.0), right(0.37);
    Biquad leftFilter = Biquad::Lowpass(1700.0, 0.6, rate_);
    Biquad rightFilter = Biquad::Lowpass(1700.0, 0.6, rate_);
    for (std::int64_t i = 0; i < total; ++i) {
        const auto level = static_cast<float>(Envelope(i, frames, attack, release)) * gain;
        const float l = leftFilter.Process(static_cast<float>(left.Next(upper)));
        const float r = rightFilter.Process(static_cast<float>(right.Next(lower)));
        out.Add(start + i, (l * 0.8F + r * 0.2F) * level, (r * 0.8F + l * 0.2F) * level);
    }
}

void SynthVoices::Pluck(double midi, std::int64_t start, float gain, float pan, StereoBuffer& out) const {
    const double increment = Scale::Frequency(midi) / rate_;
    const auto total = static_cast<std::int64_t>(0.6 * rate_);
    const auto [leftGain, rightGain] = StereoBuffer::PanGains(pan);
    Square square;
    Biquad filter;
    // The decay as a product per frame rather than an exponential of each frame's time.
    const double fall = std::exp(-1.0 / (0.16 * rate_));
    double decay = 1.0;
    for (std::int64_t i = 0; i < total; ++i, decay *= fall) {
        const double t = static_cast<double>(i) / rate_;
        if (i % 32 == 0) filter.SetLowpass(900.0 + 3500.0 * std::exp(-t / 0.06), 0.9, rate_);
        const double level = std::min(1.0, t / 0.002) * decay;
        const float tone = filter.Process(static_cast<float>(square.Next(increment)));
        const auto value = static_cast<float>(tone * level) * gain;
        out.Add(start + i, value * leftGain, value * rightGain);
    }
}

}  // namespace game::songgen
