// Opening the devices, the silent fallback, the loopback mix, its capture and sources outliving devices.
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

using audio_test::Peak;
using audio_test::SineBuffer;
using engine::AudioDevice;
using engine::AudioDeviceMode;
using engine::AudioSource;
using engine::LogLevel;

// Waits for the real-time mixer of a silent device to have mixed something; bounded.
template <class Condition>
bool Eventually(Condition condition) {
    // Up to 500 waits of 10 ms, about five seconds. The condition is tested once more after the
    // loop, so one that comes true during the last wait still counts; it must therefore bear being
    // called repeatedly.
    for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST(AudioDeviceTest, LoopbackMixesExactlyTheFramesAskedFor) {
    AudioDevice device(AudioDeviceMode::Loopback);
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.mode(), AudioDeviceMode::Loopback);
    EXPECT_EQ(device.frequency(), 44100);

    // Stereo samples are interleaved, so 735 frames come back as 1470 floats.
    const auto mix = device.Render(735);
    EXPECT_EQ(mix.size(), 1470u);
    EXPECT_EQ(Peak(mix), 0.0f);
    EXPECT_TRUE(device.Render(0).empty());
}

TEST(AudioDeviceTest, ListenerVolumeScalesTheWholeMix) {
    AudioDevice device(AudioDeviceMode::Loopback);
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.SetLoop(true);
    source.Play();
    // 441 Hz at 44100 Hz repeats every 100 frames, so 735 frames hold seven whole periods and the
    // peak is sure to be among them.
    const float full = Peak(device.Render(735));
    for (const float volume : {0.5f, 0.0f}) {
        device.SetVolume(volume);
        device.Render(735);  // past the gain ramp
        EXPECT_NEAR(Peak(device.Render(735)), full * volume, full * 0.02f) << volume;
    }
    // A negative volume is clamped to 0 rather than stored or used to invert the signal.
    device.SetVolume(-1.0f);
    EXPECT_EQ(device.volume(), 0.0f);
}

TEST(AudioDeviceTest, OnlyOneDeviceAtATime) {
    AudioDevice device(AudioDeviceMode::Loopback);
    EXPECT_EQ(AudioDevice::current(), &device);
    // The refused second device must leave the first registered as current, which is checked again
    // afterwards.
    EXPECT_THROW(AudioDevice{AudioDeviceMode::Loopback}, std::logic_error);
    EXPECT_EQ(AudioDevice::current(), &device);
}

// The name matches no device, so opening it fails. That is reported as a warning and not an error,
// because the game can carry on with the Null device.
TEST(AudioDeviceTest, AnUnopenableDeviceFallsBackToASilentOneWithOneWarning) {
    engine::LogCapture log;
    AudioDevice device(AudioDeviceMode::Default, "no such audio device");
    EXPECT_EQ(log.Count(LogLevel::Warning, "[Audio]"), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no such audio device"));
    EXPECT_EQ(log.Count(LogLevel::Error, "[Audio]"), 0);
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.mode(), AudioDeviceMode::Null);
    // Not a loopback: nothing to render by hand.
    EXPECT_TRUE(device.Render(735).empty());

    // Sources still play, and their clips end in real time.
    AudioSource source;
    // 441 frames last 10 ms, far inside the limit of Eventually.
    source.SetClip(SineBuffer(441.0, 441));
    source.Play();
    EXPECT_TRUE(Eventually([&] { return !source.isPlaying(); }));
}

TEST(AudioDeviceTest, TheSystemDeviceOpensOrFallsBackWithoutFailing) {
    engine::LogCapture log;
    AudioDevice device(AudioDeviceMode::Default);
    EXPECT_TRUE(device.isOpen());
    // Passes on machines with and without sound hardware: no warning when the device opens, at
    // most one when it falls back.
    EXPECT_LE(log.Count(LogLevel::Warning, "[Audio]"), 1);
}

TEST(AudioDeviceTest, NullDeviceMixesInRealTimeAndCanBeCaptured) {
    AudioDevice device(AudioDeviceMode::Null);
    // Capture starts before the source plays. The clip loops so that the signal cannot run out
    // while the test waits for the mixer.
    ASSERT_TRUE(device.StartCapture());
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(Eventually([&] { return source.timeSamples() > 0 && Peak(device.captured()) > 0.1f; }));
}

TEST(AudioDeviceTest, CaptureHoldsEveryFrameRenderedSinceItStarted) {
    AudioDevice device(AudioDeviceMode::Loopback);
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100));
    source.Play();
    // These 100 frames come before the capture and must not turn up in it.
    device.Render(100);
    EXPECT_FALSE(device.capturing());
    ASSERT_TRUE(device.StartCapture());

    std::vector<float> expected;
    // Uneven blocks, one of them a single frame, show that nothing is lost or doubled where
    // renders meet: 735 + 1 + 734 = 1470 frames.
    for (const int frames : {735, 1, 734}) {
        const auto mix = device.Render(frames);
        expected.insert(expected.end(), mix.begin(), mix.end());
    }
    EXPECT_EQ(device.capturedFrames(), 1470);
    EXPECT_EQ(device.captured(), expected);
}

// The parts of a WAV file the test compares, filled by ParseWav. The zero defaults remain when a
// chunk is not found, and so fail the checks.
struct Wav {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    std::vector<std::int16_t> samples;
};

// Reads little-endian, from the highest byte down: the bytes 44 AC 00 00 in hex give 0xAC44 =
// 44100. The cast to unsigned char keeps bytes above 0x7F from being sign-extended, and at()
// throws if the file ends too early.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(i)));
    return value;
}

Wav ParseWav(const std::string& bytes) {
    Wav wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    // The RIFF size leaves out its own eight bytes of tag and length.
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 4), "WAVE");
    // Walks the chunks by their sizes, so unknown ones between the format and the samples are
    // stepped over. Each starts with a four-byte tag and a four-byte size, hence the offsets from
    // at + 8 for the contents.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string tag = bytes.substr(at, 4);
        const std::uint32_t size = Le(bytes, at + 4, 4);
        if (tag == "fmt ") {
            wav.format = static_cast<std::uint16_t>(Le(bytes, at + 8, 2));
            wav.channels = static_cast<std::uint16_t>(Le(bytes, at + 10, 2));
            wav.rate = Le(bytes, at + 12, 4);
            // Bytes per second: 44100 frames of two channels at two bytes each make 176400. The
            // next check is the size of one frame, four bytes.
            EXPECT_EQ(Le(bytes, at + 16, 4), wav.rate * wav.channels * 2);
            EXPECT_EQ(Le(bytes, at + 20, 2), wav.channels * 2u);
            wav.bits = static_cast<std::uint16_t>(Le(bytes, at + 22, 2));
        } else if (tag == "data") {
            // The sample data has to reach exactly to the end of the file.
            EXPECT_EQ(at + 8 + size, bytes.size());
            for (std::uint32_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, at + 8 + i, 2)));
        }
        at += 8 + size;
    }
    return wav;
}

TEST(AudioDeviceTest, SavedWavHoldsTheCaptureAs16BitStereo) {
    testing_support::TempDir dir;
    AudioDevice device(AudioDeviceMode::Loopback);
    // Started before the source plays, so all 2000 rendered frames are in the file.
    device.StartCapture();
    AudioSource source;
    source.SetClip(SineBuffer(441.0, 44100, 0.9f));
    source.Play();
    device.Render(2000);
    ASSERT_TRUE(device.SaveWav(dir / "mix.wav"));

    const Wav wav = ParseWav(testing_support::ReadFile(dir / "mix.wav"));
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.channels, 2);
    EXPECT_EQ(wav.rate, 44100u);
    EXPECT_EQ(wav.bits, 16);
    const auto captured = device.captured();
    ASSERT_EQ(wav.samples.size(), captured.size());
    // Floats were rounded to 16 bits on the way to disk, so each sample may differ by up to one
    // step of 1/32767.
    for (std::size_t i = 0; i < captured.size(); ++i)
        ASSERT_NEAR(wav.samples[i] / 32767.0, captured[i], 1.0 / 32767.0) << i;
}

TEST(AudioDeviceTest, SavingToAnUnwritablePlaceFailsWithAnError) {
    testing_support::TempDir dir;
    AudioDevice device(AudioDeviceMode::Loopback);
    engine::LogCapture log;
    // The folder "missing" was never made, and saving must report that instead of creating it.
    EXPECT_FALSE(device.SaveWav(dir / "missing" / "mix.wav"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Audio] Could not write the WAV file"));
}

TEST(AudioDeviceTest, SourcesAndBuffersOutliveTheirDeviceQuietly) {
    auto device = std::make_unique<AudioDevice>(AudioDeviceMode::Loopback);
    // Both are held by pointer so that the test decides the order they die in: the device first,
    // the source later.
    auto old = std::make_unique<AudioSource>();
    old->SetClip(SineBuffer(441.0, 44100));
    old->Play();
    device->Render(735);
    device.reset();

    EXPECT_FALSE(old->isPlaying());
    // With its device gone the source ignores playback calls but still records settings, as the
    // volume shows.
    old->Play();
    old->SetTime(0.5);
    old->SetVolume(0.5f);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_EQ(old->volume(), 0.5f);

    // The old source's OpenAL names may be reused by the new device: dropping it must not
    // delete what now plays there.
    device = std::make_unique<AudioDevice>(AudioDeviceMode::Loopback);
    AudioSource fresh;
    fresh.SetClip(SineBuffer(441.0, 44100));
    fresh.Play();
    old.reset();
    EXPECT_GT(Peak(device->Render(735)), 0.1f);
    EXPECT_TRUE(fresh.isPlaying());
}

TEST(AudioDeviceTest, WithoutADeviceSourcesKeepTheirSettingsAndStaySilent) {
    // The current device is shared by the whole process, so one left over from another test would
    // spoil this one.
    ASSERT_EQ(AudioDevice::current(), nullptr);
    const auto clip = SineBuffer(441.0, 22050);
    EXPECT_EQ(clip->handle(), 0u);
    // 22050 frames at 44100 Hz. The length comes from the samples and needs no device.
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);

    AudioSource source;
    source.SetClip(clip);
    source.SetLoop(true);
    source.SetPitch(1.5f);
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(source.clip(), clip);
    EXPECT_TRUE(source.loop());
    EXPECT_EQ(source.pitch(), 1.5f);
    EXPECT_EQ(source.timeSamples(), 0);
}

}  // namespace
