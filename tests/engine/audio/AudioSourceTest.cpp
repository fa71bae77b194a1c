// Playback on the loopback device: what a source makes the mix sound like, frame by frame.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using audio_test::Channel;
using audio_test::Peak;
using audio_test::SineBuffer;
using engine::AudioDevice;
using engine::AudioDeviceMode;
using engine::AudioSource;

constexpr int kFramesPerFrame = 735;  // 1/60 s at 44.1 kHz

// Each test gets a new loopback device, on which time passes only through Render. Positions can
// thus be compared exactly instead of within a tolerance. Sources are locals of the tests and are
// gone before the device.
class AudioSourceTest : public testing::Test {
protected:
    // The result is interleaved stereo, twice as many floats as frames; Channel picks one side
    // out.
    std::vector<float> Render(int frames) {
        const auto mix = device.Render(frames);
        return {mix.begin(), mix.end()};
    }

    AudioDevice device{AudioDeviceMode::Loopback};
};

TEST_F(AudioSourceTest, SineIsHeardAtItsFrequencyOnBothChannels) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 88200));
    source.Play();
    ASSERT_TRUE(source.isPlaying());

    // One second, half of the clip. The tolerance of two allows for crossings at the very edges of
    // the range.
    const auto mix = Render(44100);
    for (int channel = 0; channel < 2; ++channel) {
        const auto samples = Channel(mix, channel);
        EXPECT_GT(Peak(samples), 0.1f) << channel;
        // 441 Hz crosses zero 882 times a second.
        EXPECT_NEAR(audio_test::ZeroCrossings(samples), 882, 2) << channel;
    }
}

TEST_F(AudioSourceTest, SilentSettingsRenderSilence) {
    struct Case {
        std::string name;
        std::function<void(AudioSource&)> setUp;
    };
    // Each change is made to a source that is already playing, before any frame is rendered. A
    // setting that took effect only at the next Play would therefore be heard.
    const std::vector<Case> cases = {
        {"volume 0", [](AudioSource& s) { s.SetVolume(0.0f); }},
        {"negative volume clamps to 0", [](AudioSource& s) { s.SetVolume(-2.0f); }},
        {"muted", [](AudioSource& s) { s.SetMute(true); }},
        {"no clip", [](AudioSource& s) { s.SetClip(nullptr); }},
        {"paused", [](AudioSource& s) { s.Pause(); }},
        {"stopped", [](AudioSource& s) { s.Stop(); }},
    };
    for (const auto& c : cases) {
        AudioSource source;
        source.SetClip(SineBuffer(441.0, 44100));
        source.Play();
        c.setUp(source);
        EXPECT_EQ(Peak(Render(kFramesPerFrame)), 0.0f) << c.name;
    }
}

TEST_F(AudioSourceTest, UnmutingRestoresTheVolumeAndVolumeScalesTheMix) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.SetLoop(true);
    source.Play();
    const float full = Peak(Render(kFramesPerFrame));
    // Changed just before muting, so unmuting must bring back 0.5 and not the 1.0 heard earlier.
    source.SetVolume(0.5f);
    source.SetMute(true);
    Render(kFramesPerFrame);
    source.SetMute(false);
    // Past the gain ramp of the change.
    Render(kFramesPerFrame);
    EXPECT_NEAR(Peak(Render(kFramesPerFrame)), full * 0.5f, full * 0.02f);
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndUnPauseResumesFromIt) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.Play();
    Render(kFramesPerFrame);
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    // At normal pitch one rendered frame moves the clip on by one sample. The pause freezes that
    // count at 735 though the device goes on rendering, and the resumed source reaches 1470.
    EXPECT_EQ(source.timeSamples(), kFramesPerFrame);

    EXPECT_EQ(Peak(Render(kFramesPerFrame)), 0.0f);
    EXPECT_EQ(source.timeSamples(), kFramesPerFrame);

    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    EXPECT_GT(Peak(Render(kFramesPerFrame)), 0.1f);
    EXPECT_EQ(source.timeSamples(), 2 * kFramesPerFrame);
}

TEST_F(AudioSourceTest, StopRewindsAndPlayStartsOver) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.Play();
    Render(kFramesPerFrame);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
    EXPECT_EQ(Peak(Render(kFramesPerFrame)), 0.0f);

    source.Play();
    Render(kFramesPerFrame);
    EXPECT_EQ(source.timeSamples(), kFramesPerFrame);
}

// If Play merely carried on, the position would be 1470 + 735 = 2205 instead of 735. A paused
// source starts over as well; going on from the pause is what UnPause is for.
TEST_F(AudioSourceTest, PlayOnAPlayingOrPausedSourceStartsOver) {
    for (const bool pause : {false, true}) {
        AudioSource source;
        source.SetClip(SineBuffer(441.0, 44100));
        source.Play();
        Render(2 * kFramesPerFrame);
        if (pause) source.Pause();
        source.Play();
        Render(kFramesPerFrame);
        EXPECT_EQ(source.timeSamples(), kFramesPerFrame) << "paused: " << pause;
    }
}

TEST_F(AudioSourceTest, AClipPlaysToItsEndUnlessLooped) {
    for (const bool loop : {false, true}) {
        AudioSource source;
        source.SetClip(SineBuffer(441.0, 1000));
        source.SetLoop(loop);
        source.Play();
        // 1500 frames of a 1000-frame clip: looped, it wraps and stands at 500; otherwise it stops
        // and its position returns to 0. The silence check begins at 1010, ten frames past the
        // end, to leave room for the mixer's resampling.
        const auto mix = Channel(Render(1500), 0);
        EXPECT_EQ(source.isPlaying(), loop);
        EXPECT_EQ(source.timeSamples(), loop ? 500 : 0);
        // The tail after the clip's end is silent only when it does not wrap.
        EXPECT_EQ(Peak(std::span(mix).subspan(1010)) == 0.0f, !loop) << "loop: " << loop;
    }
}

TEST_F(AudioSourceTest, PitchTwoPlaysTheClipInHalfTheTime) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.SetPitch(2.0f);
    source.Play();
    // Two clip samples go by per rendered frame: 22000 frames reach 44000, with 100 left. The next
    // 100 frames would need 200, so the clip ends within them.
    Render(22000);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 44000);
    Render(100);
    EXPECT_FALSE(source.isPlaying());
}

// Half a second at double pitch sounds as 882 Hz, and 882 * 2 * 0.5 gives 882 crossings again. The
// clip is 88200 frames long, so the 44100 used here do not reach its end.
TEST_F(AudioSourceTest, PitchTwoDoublesTheFrequency) {
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 88200));
    source.SetPitch(2.0f);
    source.Play();
    EXPECT_NEAR(audio_test::ZeroCrossings(Channel(Render(22050), 0)), 882, 2);
}

TEST_F(AudioSourceTest, TwoSourcesMixAsTheSumOfEachAlone) {
    const auto low = SineBuffer(300.0, 44100, 0.3f);
    const auto high = SineBuffer(1234.0, 44100, 0.3f);
    // The sources die when the lambda returns, so no render carries sound over into the next. The
    // buffers are shared and start from their beginning each time.
    const auto renderWith = [&](std::vector<std::shared_ptr<const engine::AudioBuffer>> clips) {
        std::vector<std::unique_ptr<AudioSource>> sources;
        for (auto& clip : clips) {
            sources.push_back(std::make_unique<AudioSource>());
            sources.back()->SetClip(clip);
            sources.back()->Play();
        }
        return Render(2000);
    };
    // Amplitudes of 0.3 add up to 0.6 at most, which stays below full scale; a clipped mix would
    // not equal the sum.
    const auto a = renderWith({low});
    const auto b = renderWith({high});
    const auto both = renderWith({low, high});
    ASSERT_EQ(both.size(), a.size());
    for (std::size_t i = 0; i < both.size(); ++i) ASSERT_NEAR(both[i], a[i] + b[i], 1e-5f) << i;
}

// Setting the buffer it already holds leaves playback undisturbed, while a different one stops the
// source and rewinds it.
TEST_F(AudioSourceTest, ANewClipStopsTheSourceButTheSameClipDoesNot) {
    const auto clip = SineBuffer(441.0, 44100);
    AudioSource source;
    source.SetClip(clip);
    source.Play();
    Render(kFramesPerFrame);
    source.SetClip(clip);
    EXPECT_TRUE(source.isPlaying());
    source.SetClip(SineBuffer(882.0, 44100));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.timeSamples(), 0);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipScaledAndStopWithTheSource) {
    const auto clip = SineBuffer(441.0, 4000);
    // Measures the one-shot at unchanged volume. It is then stopped and 1000 more frames are
    // rendered, so that nothing of it is left in the mix measured next.
    AudioSource reference;
    reference.PlayOneShot(clip);
    const float full = Peak(Render(1000));
    reference.Stop();
    Render(1000);

    AudioSource source;
    source.SetVolume(0.8f);
    source.PlayOneShot(clip, 0.5f);
    // Nothing else plays: the one-shot alone counts as playing.
    EXPECT_TRUE(source.isPlaying());
    // The source's volume and the shot's own scale multiply: 0.8 * 0.5 = 0.4 of the reference.
    EXPECT_NEAR(Peak(Render(1000)), full * 0.4f, full * 0.02f);
    // The position belongs to the clip, and one-shots do not move it.
    EXPECT_EQ(source.timeSamples(), 0);

    // Only 1000 of the shot's 4000 frames have been heard, so pause, resume and stop act on a
    // voice that is still sounding.
    source.Pause();
    EXPECT_FALSE(source.isPlaying());
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(Peak(Render(1000)), 0.0f);
}

TEST_F(AudioSourceTest, MoreOneShotsThanVoicesCutOffTheOldest) {
    AudioSource source;
    const auto longClip = SineBuffer(441.0, 44100);
    // Takes up every voice with a clip of one second, so the short shot that follows finds none
    // free.
    for (std::size_t i = 0; i < AudioSource::kOneShotVoices; ++i) source.PlayOneShot(longClip);
    source.PlayOneShot(SineBuffer(441.0, 100));
    // Still as many voices; the short shot replaced one, and all end in time.
    Render(100);
    EXPECT_TRUE(source.isPlaying());
    // 44200 frames have now been rendered since the long shots began, 100 more than their length.
    Render(44100);
    EXPECT_FALSE(source.isPlaying());
}

// A missing clip must neither throw nor make the source count as playing.
TEST_F(AudioSourceTest, OneShotWithoutAClipIsIgnoredWithAWarning) {
    engine::LogCapture log;
    AudioSource source;
    source.PlayOneShot(nullptr);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "[Audio] PlayOneShot was called without a clip"), 1);
}

}  // namespace
