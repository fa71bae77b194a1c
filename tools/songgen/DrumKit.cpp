// Kick from a falling sine, snare from a tone and filtered noise, hats, crash and shaker from high noise.
#include "tools/songgen/DrumKit.h"

#include "tools/songgen/Biquad.h"

#include <cmath>
#include <numbers>

namespace game::songgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// The constants that tell the kits' pieces apart.
struct Shape {
    // Kick: the pitch it falls to, how far above it starts and how quickly it falls, its decay.
    double kickLow, kickSweep, kickSweepTime, kickDecay;
    // Snare: its two tones, the rattle's band and decay, and how slowly the rattle comes in
    // (a brush's swish); 0 for a stick's crack.
    double snareLow, snareHigh, snareBand, snareRattleTime, snareSwish;
    // Closed hat, open hat and crash: length, decay and the high-pass they ring above.
    std::array<double, 3> closedHat, openHat, crash;
};

Shape ShapeOf(SongStyle::Kit kit) {
    switch (kit) {
        case SongStyle::Kit::Brushed:
            return {52.0, 70.0, 0.05, 0.34, 170.0, 290.0, 2200.0, 0.16, 0.012,
                    {0.12, 0.03, 5200.0}, {0.5, 0.16, 5000.0}, {2.4, 0.8, 3000.0}};
        case SongStyle::Kit::Acoustic:
            return {55.0, 110.0, 0.025, 0.24, 200.0, 340.0, 3800.0, 0.16, 0.0,
                    {0.1, 0.022, 7000.0}, {0.5, 0.15, 6000.0}, {2.8, 0.9, 3500.0}};
        case SongStyle::Kit::Breakbeat:
            return {50.0, 150.0, 0.03, 0.22, 240.0, 420.0, 5200.0, 0.07, 0.0,
                    {0.06, 0.012, 9000.0}, {0.35, 0.1, 7500.0}, {2.2, 0.65, 4500.0}};
        default:
            return {48.0, 130.0, 0.035, 0.30, 185.0, 330.0, 3000.0, 0.11, 0.0,
                    {0.09, 0.018, 7500.0}, {0.45, 0.13, 6500.0}, {2.2, 0.65, 4000.0}};
    }
}

std::vector<float> Kick(int rate, double punch, const Shape& shape, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(0.45 * rate);
    std::vector<float> out(frames);
    const double decay = shape.kickDecay - 0.10 * punch;
    double phase = 0.0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // The pitch drop is what makes it a thump rather than a tone.
        const double frequency = shape.kickLow + shape.kickSweep * std::exp(-t / shape.kickSweepTime);
        phase += frequency / rate;
        const double body = std::sin(kTwoPi * phase) * std::exp(-t / decay);
        const double click = random.Noise() * std::exp(-t / 0.0015) * (0.2 + 0.3 * punch);
        out[i] = static_cast<float>(std::tanh((body + click) * (1.2 + punch)) * 0.9);
    }
    return out;
}

std::vector<float> Snare(int rate, double punch, const Shape& shape, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(0.32 * rate);
    std::vector<float> out(frames);
    Biquad highpass = Biquad::Highpass(1200.0, 0.7, rate);
    Biquad bandpass = Biquad::Bandpass(shape.snareBand + 1500.0 * punch, 0.8, rate);
    // Brushes barely ring: their tone is a whisper under the swish.
    const double toneMix = shape.snareSwish > 0.0 ? 0.15 : 0.55;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double tone =
            (std::sin(kTwoPi * shape.snareLow * t) * 0.6 + std::sin(kTwoPi * shape.snareHigh * t) * 0.3) *
                            std::exp(-t / 0.045);
        const float noise = random.Noise();
        double rattle =
            (highpass.Process(noise) * 0.8 + bandpass.Process(noise) * 0.6) * std::exp(-t / shape.snareRattleTime);
        if (shape.snareSwish > 0.0) rattle *= 1.0 - std::exp(-t / shape.snareSwish);
        out[i] = static_cast<float>((tone * toneMix + rattle) * 0.8);
    }
    return out;
}

std::vector<float> Metal(int rate, const std::array<double, 3>& shape, SeededRandom& random) {
    const auto [seconds, decay, cutoff] = shape;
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

// Beads in a shell: a band of high noise that swells in and dies quickly.
std::vector<float> Shaker(int rate, SeededRandom& random) {
    const auto frames = static_cast<std::size_t>(0.12 * rate);
    std::vector<float> out(frames);
    Biquad band = Biquad::Bandpass(6500.0, 1.2, rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = (1.0 - std::exp(-t / 0.008)) * std::exp(-t / 0.03);
        out[i] = static_cast<float>(band.Process(random.Noise()) * envelope * 1.6);
    }
    return out;
}

}  // namespace

DrumKit::DrumKit(int rate, double punch, SongStyle::Kit kit, SeededRandom random) {
    const Shape shape = ShapeOf(kit);
    samples_[static_cast<std::size_t>(Piece::Kick)] = Kick(rate, punch, shape, random);
    samples_[static_cast<std::size_t>(Piece::Snare)] = Snare(rate, punch, shape, random);
    samples_[static_cast<std::size_t>(Piece::ClosedHat)] = Metal(rate, shape.closedHat, random);
    samples_[static_cast<std::size_t>(Piece::OpenHat)] = Metal(rate, shape.openHat, random);
    samples_[static_cast<std::size_t>(Piece::Crash)] = Metal(rate, shape.crash, random);
    samples_[static_cast<std::size_t>(Piece::Shaker)] = Shaker(rate, random);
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
