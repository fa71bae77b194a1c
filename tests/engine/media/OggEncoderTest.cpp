// Encoding is reproducible and refuses formats Vorbis cannot carry.
#include "engine/media/OggEncoder.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::AudioClip;
using engine::OggEncoder;

namespace {

// Generates noise from a fixed seed, so every run feeds the encoder identical samples. The first
// test encodes one clip three times, comparing equal and differing quality values. The second
// passes input that must be rejected with an exception before any bytes come back.
AudioClip Noise(int channels, int frequency, std::size_t frames) {
    std::vector<float> data(frames * static_cast<std::size_t>(channels));
    std::uint32_t state = 12345;
    for (float& v : data) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly; dividing by 2^24 and subtracting 0.5 keeps samples
        // in [-0.5, 0.5).
        v = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) - 0.5f;
    }
    return AudioClip("noise", channels, frequency, std::move(data));
}

}  // namespace

TEST(OggEncoder, SameInputGivesSameBytes) {
    const AudioClip clip = Noise(2, 44100, 30000);
    const auto first = OggEncoder::Encode(clip, 0.3f);
    EXPECT_EQ(first, OggEncoder::Encode(clip, 0.3f));
    EXPECT_NE(first, OggEncoder::Encode(clip, 0.8f));
}

TEST(OggEncoder, RefusesUnsupportedInput) {
    const AudioClip clip = Noise(1, 22050, 100);
    EXPECT_THROW(OggEncoder::Encode(AudioClip(), 0.5f), std::invalid_argument);
    EXPECT_THROW(OggEncoder::Encode(clip, 1.5f), std::invalid_argument);
    // NaN compares false against both bounds, so a plain range check would miss it.
    EXPECT_THROW(OggEncoder::Encode(clip, std::nanf("")), std::invalid_argument);
    // Vorbis stores the channel count in eight bits, so 256 is the first count that cannot fit.
    EXPECT_THROW(OggEncoder::Encode(Noise(256, 22050, 10), 0.5f), std::invalid_argument);
}
