// Each effect is a few blips: a tone that may glide in pitch, driven towards a square for bite,
// with a breath of noise at its onset, through a closing low-pass, dying away.
#include "tools/songgen/SoundEffects.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <stdexcept>

#include "engine/media/OggEncoder.h"
#include "tools/songgen/Biquad.h"
#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/SongRenderer.h"
#include "tools/songgen/StereoBuffer.h"
#include "tools/songgen/WholeFile.h"

namespace game::songgen {

namespace {

constexpr std::uint64_t kSeed = 0x73667821;  // "sfx!"

struct Blip {
    double start = 0.0;      // seconds into the effect
    double frequency = 440.0;
    double glide = 1.0;      // pitch ratio reached at the end of the blip
    double length = 0.2;     // seconds
    double decay = 0.08;     // seconds for the level to fall by e
    double drive = 1.0;      // 1 a near sine, higher towards a square
    double noise = 0.0;      // onset noise level
    double brightness = 4000.0;  // low-pass cutoff at the onset, Hz
    float gain = 0.6f;
};

struct Effect {
    double seconds = 0.3;
    std::vector<Blip> blips;
};

// A falling, buzzing "oops": a drop of most of an octave reads as wrong rather than as a note.
Effect Miss(double semitonesDown) {
    const double start = 330.0 * std::pow(2.0, -semitonesDown / 12.0);
    return {0.3, {{.frequency = start, .glide = 0.45, .length = 0.3, .decay = 0.09, .drive = 4.0, .noise = 0.3,
                   .brightness = 2700.0, .gain = 0.8f}}};
}

// The count-down: a short bright tick, and a "GO" of two notes struck together that rings on.
Effect Tick(double frequency) {
    return {0.25, {{.frequency = frequency, .length = 0.25, .decay = 0.05, .drive = 1.5, .noise = 0.1, .brightness = 6000.0}}};
}

Effect Go() {
    return {0.7, {{.frequency = 880.0, .length = 0.7, .decay = 0.18, .drive = 1.8, .noise = 0.15, .brightness = 7000.0, .gain = 0.45f},
                  {.frequency = 1318.5, .length = 0.7, .decay = 0.16, .drive = 1.2, .brightness = 7000.0, .gain = 0.35f}}};
}

// Notes struck one after another, each ringing on: jingles and arpeggios.
Effect Run(std::initializer_list<double> frequencies, double gap, double ring, float gain) {
    Effect effect;
    double start = 0.0;
    for (const double frequency : frequencies) {
        effect.blips.push_back({.start = start, .frequency = frequency, .length = ring, .decay = ring / 3.0, .drive = 1.4,
                                .noise = 0.05, .brightness = 5000.0, .gain = gain});
        start += gap;
    }
    effect.seconds = start - gap + ring;
    return effect;
}

const std::map<std::string, Effect>& Catalogue() {
    static const std::map<std::string, Effect> effects = {
        {"miss1", Miss(0.0)},
        {"miss2", Miss(2.0)},
        {"miss3", Miss(4.0)},
        {"intro3", Tick(660.0)},
        {"intro2", Tick(660.0)},
        {"intro1", Tick(660.0)},
        {"introGo", Go()},
        // The count-in between "GO" and the music: a soft chime of half a second, a beat at 120 bpm.
        {"countIn", {0.5, {{.frequency = 1046.5, .length = 0.5, .decay = 0.12, .drive = 1.1, .brightness = 5000.0, .gain = 0.4f},
                           {.frequency = 1568.0, .length = 0.5, .decay = 0.1, .drive = 1.1, .brightness = 5000.0, .gain = 0.3f}}}},
        // A rising C major arpeggio when the game starts.
        {"sfx_intro", {0.8, {{.start = 0.0, .frequency = 523.25, .length = 0.5, .decay = 0.15, .gain = 0.4f},
                             {.start = 0.1, .frequency = 659.25, .length = 0.5, .decay = 0.15, .gain = 0.4f},
                             {.start = 0.2, .frequency = 783.99, .length = 0.6, .decay = 0.2, .gain = 0.4f}}}},
        // A song lost: a minor triad falling; a song won: a major fanfare climbing to the octave.
        {"sfx_gameOver-0", Run({392.0, 311.13, 261.63, 196.0}, 0.16, 0.4, 0.5f)},
        {"sfx_game-completed-1", Run({523.25, 659.25, 783.99, 1046.5}, 0.12, 0.5, 0.45f)},
        // The result screen: a typewriter tap, the revive timer's tick and tock, the gift's shimmer.
        {"sfx_type", {0.05, {{.frequency = 2400.0, .glide = 0.7, .length = 0.05, .decay = 0.01, .drive = 3.0, .noise = 0.7,
                              .brightness = 9000.0, .gain = 0.5f}}}},
        {"sfx_timer_0", Tick(880.0)},
        {"sfx_timer_1", Tick(587.33)},
        {"sfx_unlock", Run({783.99, 1174.66, 1567.98}, 0.08, 0.4, 0.4f)},
        // Number animations: a blip per step, a rolling count while it runs, a thud when it stops,
        // a chord when a score is in and a climbing run for a new best.
        {"sfx_score_count", {0.05, {{.frequency = 1318.5, .length = 0.05, .decay = 0.015, .drive = 1.5, .brightness = 7000.0,
                                     .gain = 0.5f}}}},
        {"sfx_score_loop", Run({1046.5, 1174.66, 1318.5, 1174.66}, 0.06, 0.07, 0.4f)},
        {"sfx_score_stop", {0.2, {{.frequency = 220.0, .glide = 0.7, .length = 0.2, .decay = 0.06, .drive = 2.5, .noise = 0.3,
                                   .brightness = 2000.0, .gain = 0.8f}}}},
        {"sfx_score_complete", {0.6, {{.frequency = 659.25, .length = 0.6, .decay = 0.2, .drive = 1.3, .brightness = 6000.0, .gain = 0.35f},
                                      {.frequency = 987.77, .length = 0.6, .decay = 0.2, .drive = 1.2, .brightness = 6000.0, .gain = 0.3f}}}},
        {"sfx_score_best", Run({659.25, 783.99, 987.77, 1318.5, 1567.98}, 0.09, 0.5, 0.4f)},
        {"sfx_click", {0.06, {{.frequency = 1800.0, .glide = 0.6, .length = 0.06, .decay = 0.012, .drive = 2.0, .noise = 0.4,
                               .brightness = 8000.0, .gain = 0.5f}}}},
    };
    return effects;
}

void AddBlip(const Blip& blip, int rate, SeededRandom& random, StereoBuffer& out) {
    const auto first = static_cast<std::int64_t>(blip.start * rate);
    const auto frames = static_cast<std::int64_t>(blip.length * rate);
    Biquad lowpass = Biquad::Lowpass(blip.brightness, 0.9, rate);
    double phase = 0.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        phase += blip.frequency * std::pow(blip.glide, t / blip.length) / rate;
        const double tone = std::tanh(blip.drive * std::sin(2.0 * std::numbers::pi * phase)) / std::tanh(blip.drive);
        const double noise = random.Noise() * std::exp(-t / 0.01) * blip.noise;
        lowpass.SetLowpass(blip.brightness * std::exp(-t / 0.12) + 300.0, 0.9, rate);
        // A few milliseconds of attack keep the onset from clicking; the end fades to nothing.
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / blip.decay) * std::min(1.0, (blip.length - t) / 0.01);
        const float sample = lowpass.Process(static_cast<float>((tone * 0.6 + noise) * envelope)) * blip.gain;
        out.Add(first + i, sample, sample);
    }
}

}  // namespace

const std::vector<std::string>& SoundEffects::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const auto& [name, effect] : Catalogue()) all.push_back(name);
        return all;
    }();
    return names;
}

engine::AudioClip SoundEffects::Render(const std::string& name) {
    const auto found = Catalogue().find(name);
    if (found == Catalogue().end()) throw std::invalid_argument("no sound effect \"" + name + "\"");
    const Effect& effect = found->second;
    const int rate = SongRenderer::Rate;
    StereoBuffer out(static_cast<std::int64_t>(effect.seconds * rate));
    SeededRandom random = SeededRandom(kSeed).Fork(static_cast<std::uint64_t>(std::distance(Catalogue().begin(), found)));
    for (const Blip& blip : effect.blips) AddBlip(blip, rate, random, out);
    return out.ToClip(name, rate);
}

std::vector<std::filesystem::path> SoundEffects::Write(const std::filesystem::path& outDir, float quality) {
    const std::filesystem::path folder = outDir / "Sounds";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    for (const std::string& name : Names()) {
        const std::filesystem::path file = folder / (name + ".ogg");
        WriteWhole(file, engine::OggEncoder::Encode(Render(name), quality));
        files.push_back(file);
    }
    return files;
}

}  // namespace game::songgen
