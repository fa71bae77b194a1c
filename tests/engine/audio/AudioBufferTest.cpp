// A buffer holds its clip once, in 16 bits, and hands the same samples back for the spectrum.
#include "engine/audio/AudioBuffer.h"

#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

using engine::AudioBuffer;
using engine::AudioDevice;
using engine::AudioDeviceMode;

// The count is in frames, not single values: 4410 frames of two channels hold 8820 samples and
// last 4410 / 44100 = 0.1 s. The handle is non-zero only while a device is open, yet the samples
// must be the same either way. The buffer is declared after the device and so is released before
// it.
TEST(AudioBuffer, HandsBackTheSixteenBitSamplesWithAndWithoutADevice) {
    const engine::AudioClip sine = audio_test::Sine(440.0, 4410, 0.5f, 2);
    const engine::PcmClip expected = engine::ToPcm(sine);
    for (const bool withDevice : {true, false}) {
        std::optional<AudioDevice> device;
        if (withDevice) device.emplace(AudioDeviceMode::Loopback);
        const auto buffer = AudioBuffer::Create(sine);
        EXPECT_EQ(buffer->handle() != 0, withDevice);
        EXPECT_EQ(buffer->samples(), 4410);
        EXPECT_EQ(buffer->channels(), 2);
        EXPECT_DOUBLE_EQ(buffer->length(), 0.1);
        const auto data = buffer->data();
        EXPECT_TRUE(std::equal(data.begin(), data.end(), expected.data().begin(), expected.data().end())) << withDevice;
    }
}

TEST(AudioBuffer, RefusesEmptyAndSurroundClips) {
    // No samples at all, then one whole frame of three channels: the second clip is well formed,
    // so its channel count is what gets it refused.
    EXPECT_THROW(AudioBuffer::Create(engine::PcmClip("none", 1, 8000, {})), std::invalid_argument);
    EXPECT_THROW(AudioBuffer::Create(engine::PcmClip("surround", 3, 8000, std::vector<std::int16_t>(3))),
                 std::invalid_argument);
}
