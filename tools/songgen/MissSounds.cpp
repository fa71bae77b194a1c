// A falling square-ish tone through a closing low-pass, with a breath of noise at the onset.
#include "tools/songgen/MissSounds.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "engine/media/OggEncoder.h"
#include "tools/songgen/Biquad.h"
#include "tools/songgen/SeededRandom.h"
#include "tools/songgen/SongRenderer.h"
#include "tools/songgen/StereoBuffer.h"
#include "tools/songgen/WholeFile.h"

namespace game::songgen {

namespace {

// Synthesises each blip sample by sample: a flattened sine of falling pitch is mixed with fading
// noise, shaped by an envelope, then filtered and added equally to both channels. The variant
// number sets the starting pitch and the noise stream. Write renders the variants in turn and
// encodes each to its own file.
constexpr double kSeconds = 0.3;
constexpr std::uint64_t kSeed = 0x6d697373;  // "miss"

}  // namespace

engine::AudioClip MissSounds::Render(int variant) {
    if (variant < 1 || variant > kCount) throw std::invalid_argument("no miss sound " + std::to_string(variant));
    const int rate = SongRenderer::Rate;
    const auto frames = static_cast<std::int64_t>(kSeconds * rate);
    // Forking from the fixed seed gives a variant the same noise on each run, whichever variants
    // were rendered before it.
    SeededRandom random = SeededRandom(kSeed).Fork(static_cast<std::uint64_t>(variant));
    Biquad lowpass = Biquad::Lowpass(2400.0, 0.9, rate);
    StereoBuffer out(frames);
    // Each variant starts two semitones below the last: 330, about 294 and about 262 Hz.
    const double start = 330.0 * std::pow(2.0, -(variant - 1) * 2.0 / 12.0);
    // Counted in cycles and summed per sample, because the frequency moves; multiplying the
    // current frequency by t would give a different pitch curve.
    double phase = 0.0;
    for (std::int64_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / rate;
        // A drop of most of an octave is what reads as "wrong" rather than as a note.
        phase += start * std::pow(0.45, t / kSeconds) / rate;
        const double square = std::tanh(4.0 * std::sin(2.0 * std::numbers::pi * phase));
        const double noise = random.Noise() * std::exp(-t / 0.01) * 0.3;
        // Set before the sample is processed, so the cutoff starts at 2700 Hz, not at the
        // constructor's 2400, and has closed to about 500 Hz by the end.
        lowpass.SetLowpass(2400.0 * std::exp(-t / 0.12) + 300.0, 0.9, rate);
        // The 4 ms rise from zero avoids a click at the onset.
        const double envelope = std::min(1.0, t / 0.004) * std::exp(-t / 0.09);
        const float sample = lowpass.Process(static_cast<float>((square * 0.5 + noise) * envelope * 0.8));
        out.Add(i, sample, sample);
    }
    return out.ToClip("miss" + std::to_string(variant), rate);
}

std::vector<std::filesystem::path> MissSounds::Write(const std::filesystem::path& outDir, float quality) {
    const std::filesystem::path folder = outDir / "sounds";
    std::filesystem::create_directories(folder);
    std::vector<std::filesystem::path> files;
    for (int variant = 1; variant <= kCount; ++variant) {
        const std::filesystem::path file = folder / ("miss" + std::to_string(variant) + ".ogg");
        WriteWhole(file, engine::OggEncoder::Encode(Render(variant), quality));
        files.push_back(file);
    }
    return files;
}

}  // namespace game::songgen
