// Clips and measurements shared by the audio tests, all on the loopback device's stereo mix.
#pragma once

#include "engine/audio/AudioBuffer.h"
#include "engine/media/AudioClip.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <span>
#include <vector>

namespace audio_test {

// A sine of `hz` on every channel, or of hz × (channel + 1) when `harmonics` is set.
inline engine::AudioClip Sine(double hz, std::int64_t frames, float amplitude = 0.5f, int channels = 1,
                              int frequency = 44100, bool harmonics = false) {
    std::vector<float> data;
    data.reserve(static_cast<std::size_t>(frames * channels));
    for (std::int64_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double f = harmonics ? hz * (c + 1) : hz;
            data.push_back(amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * f * static_cast<double>(i) / frequency)));
        }
    return engine::AudioClip("sine", channels, frequency, std::move(data));
}

inline std::shared_ptr<const engine::AudioBuffer> SineBuffer(double hz, std::int64_t frames, float amplitude = 0.5f) {
    return engine::AudioBuffer::Create(Sine(hz, frames, amplitude));
}

// One channel of an interleaved stereo mix.
inline std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> out;
    for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
}

inline float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Sign changes, ignoring exact zeros.
inline int ZeroCrossings(std::span<const float> samples) {
    int crossings = 0;
    float previous = 0.0f;
    for (const float s : samples) {
        if (s == 0.0f) continue;
        if (previous != 0.0f && (s > 0.0f) != (previous > 0.0f)) ++crossings;
        previous = s;
    }
    return crossings;
}

}  // namespace audio_test
