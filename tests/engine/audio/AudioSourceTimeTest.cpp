// Reading and setting a source's position in every playback state, in seconds and samples.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioDevice;
using engine::AudioDeviceMode;
using engine::AudioSource;

// One sixtieth of a second at 44100 Hz: 44100 / 60 = 735.
constexpr int kFramesPerFrame = 735;

class AudioSourceTimeTest : public testing::Test {
protected:
    AudioSourceTimeTest() {
        // The clip is exactly one second long at 44100 Hz, so its last sample is 44099; the
        // clamping test relies on that length.
        source.SetClip(audio_test::SineBuffer(441.0, 44100));
    }

    // Declared before the source, so the device is constructed first and destroyed last.
    AudioDevice device{AudioDeviceMode::Loopback};
    AudioSource source;
};

TEST_F(AudioSourceTimeTest, TimeFollowsTheRenderedFrames) {
    source.Play();
    device.Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), kFramesPerFrame);
    EXPECT_DOUBLE_EQ(source.time(), kFramesPerFrame / 44100.0);
}

TEST_F(AudioSourceTimeTest, TimeSetWhileStoppedIsWherePlayBegins) {
    source.SetTime(0.5);
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    device.Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), 22050 + kFramesPerFrame);
}

TEST_F(AudioSourceTimeTest, TimeSetWhilePausedIsWhereUnPauseResumes) {
    source.Play();
    device.Render(kFramesPerFrame);
    source.Pause();
    source.SetTimeSamples(10000);
    EXPECT_EQ(source.timeSamples(), 10000);
    source.UnPause();
    device.Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), 10000 + kFramesPerFrame);
}

TEST_F(AudioSourceTimeTest, TimeSetWhilePausedIsAlsoWherePlayBegins) {
    source.Play();
    device.Render(kFramesPerFrame);
    source.Pause();
    source.SetTimeSamples(10000);
    // Play after Pause continues from the position set in between; a restart from the beginning
    // would read 735 here, not 10735.
    source.Play();
    device.Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), 10000 + kFramesPerFrame);
}

TEST_F(AudioSourceTimeTest, TimeSetWhilePlayingJumps) {
    source.Play();
    device.Render(kFramesPerFrame);
    source.SetTime(0.25);
    EXPECT_EQ(source.timeSamples(), 11025);
    device.Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), 11025 + kFramesPerFrame);
}

TEST_F(AudioSourceTimeTest, TimeIsClampedToTheClip) {
    struct Case {
        double seconds;
        std::int64_t samples;
    };
    // The upper limit is the last sample, not the length: 1.0 s would be sample 44100, one past
    // the end, so it reads back as 44099.
    for (const Case c : {Case{-1.0, 0}, Case{0.0, 0}, Case{1.0, 44099}, Case{60.0, 44099}}) {
        source.SetTime(c.seconds);
        EXPECT_EQ(source.timeSamples(), c.samples) << c.seconds;
    }
    source.SetTime(0.5);
    // NaN has no place in the clip to clamp to, so the call must leave the earlier 0.5 s
    // untouched.
    source.SetTime(std::nan(""));
    EXPECT_DOUBLE_EQ(source.time(), 0.5);
}

TEST_F(AudioSourceTimeTest, TimeCountsInTheClipsOwnRate) {
    AudioSource slow;
    // 96000 frames at 48000 Hz last two seconds, so one second of rendering stays well short of
    // the end.
    slow.SetClip(engine::AudioBuffer::Create(audio_test::Sine(440.0, 96000, 0.5f, 1, 48000)));
    slow.Play();
    // 44100 device frames are one second, in which the position moves by 48000 clip samples. The
    // tolerance of 48 samples is the same millisecond as the one allowed on time().
    device.Render(44100);
    EXPECT_NEAR(slow.time(), 1.0, 1e-3);
    EXPECT_NEAR(static_cast<double>(slow.timeSamples()), 48000 * 1.0, 48.0);
}

TEST_F(AudioSourceTimeTest, WithoutAClipTimeIsZeroAndCannotBeSet) {
    AudioSource empty;
    empty.SetTime(0.5);
    empty.Play();
    EXPECT_FALSE(empty.isPlaying());
    EXPECT_EQ(empty.time(), 0.0);
    EXPECT_EQ(empty.timeSamples(), 0);
}

}  // namespace
