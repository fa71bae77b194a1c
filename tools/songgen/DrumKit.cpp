// Kick from a falling sine, snare from a tone and filtered noise, hats and crash from high noise.
#include "tools/songgen/DrumKit.h"

#include "tools/songgen/Biquad.h"

#include <cmath>
#include <numbers>

namespace game::songgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

std::vector<float> Kick(int rate, double punch, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(0.45 * rate);
    std::vector<float> out(frames);
    const double decay = 0.30 - 0.10 * punch;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch drop is what makes it a thump rather than a tone.
        const double frequency = 48.0 + 130.0 * std::exp(-t / 0.035);
        phase += frequency / rate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / decay);
        const double click = random.Noise() * std::exp(-t / 0.0015) * (0.2 + 0.3 * punch);
        out[i] = static_cast<float>(std::tanh((body + click) * (1.2 + punch)) * 0.9);
    }
    return out;
}

std::vector<float> Snare(int rate, double punch, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(0.32 * rate);
    std::vector<float> out(frames);
    Biquad highpass = Biquad::Highpass(1200.0, 0.7, rate);
    Biquad bandpass = Biquad::Bandpass(3000.0 + 1500.0 * punch, 0.8, rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double tone = (std::sin(kTwoPi * 185.0 * t) * 0.6 + std::sin(kTwoPi * 330.0 * t) * 0.3) *
                            std::exp(-t / 0.045);
        const float noise = random.Noise();
        const double rattle = (highpass.Process(noise) * 0.8 + bandpass.Process(noise) * 0.6) * std::exp(-t / 0.11);
        out[i] = static_cast<float>((tone * 0.55 + rattle) * 0.8);
    }
    return out;
}

std::vector<float> Metal(int rate, double seconds, double decay, double cutoff, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(seconds * rate);
    std::vector<float> out(frames);
    Biquad first = Biquad::Highpass(cutoff, 0.7, rate);
    Biquad second = Biquad::Highpass(cutoff, 0.7, rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A slower start than the decay keeps the hats from ticking.
        const double attack = 1.0 - std::exp(-t / 0.0008);
        out[i] = static_cast<float>(second.Process(first.Process(random.Noise())) * attack * std::exp(-t / decay));
    }
    return out;
}

}  // namespace

DrumKit::DrumKit(int rate, double punch, SeededRandom random) {
    samples_[static_cast<std::size_t>(Piece::Kick)] = Kick(rate, punch, random);
    samples_[static_cast<std::size_t>(Piece::Snare)] = Snare(rate, punch, random);
    samples_[static_cast<std::size_t>(Piece::ClosedHat)] = Metal(rate, 0.09, 0.018, 7500.0, random);
    samples_[static_cast<std::size_t>(Piece::OpenHat)] = Metal(rate, 0.45, 0.13, 6500.0, random);
    samples_[static_cast<std::size_t>(Piece::Crash)] = Metal(rate, 2.2, 0.65, 4000.0, random);
}

void DrumKit::Hit(Piece piece, float velocity, std::int64_t frame, float pan, StereoBuffer& out) const {
    const auto [left, right] = StereoBuffer::PanGains(pan);
    const auto& sample = samples_[static_cast<std::size_t>(piece)];
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const float value = sample[i] * velocity;
        out.Add(frame + static_cast<std::int64_t>(i), value * left, value * right);
    }
}

}  // namespace game::songgen
