// The audio source on a scene object: silent without a device, copied with its settings.
#include "engine/audio/AudioSourceComponent.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Object.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using audio_test::Peak;
using audio_test::SineBuffer;

// The application is made first because scene objects are created within it. Pausing, resuming and
// stopping a source that never started must do no harm and leave its time at 0.
TEST(AudioSourceComponentTest, WithoutADeviceItKeepsItsSettingsAndStaysSilent) {
    engine::Application app(std::make_unique<engine::ManualClock>());
    auto& source = engine::GameObject::Create("Source").AddComponent<engine::AudioSourceComponent>();
    source.SetClip(SineBuffer(441.0, 44100));
    source.SetVolume(0.3f);
    source.SetLoop(true);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume(), 0.3f);
    EXPECT_TRUE(source.loop());
    source.Pause();
    source.UnPause();
    source.Stop();
    EXPECT_EQ(source.time(), 0.0);
}

// The device is declared before the application, so it outlives the scene's sources. Settings are
// changed before copying, so that the values compared are the ones set here.
TEST(AudioSourceComponentTest, ACopyHasTheClipAndSettingsAndPlaysOnItsOwn) {
    engine::AudioDevice device(engine::AudioDeviceMode::Loopback);
    engine::Application app(std::make_unique<engine::ManualClock>());
    auto& original = engine::GameObject::Create("Source").AddComponent<engine::AudioSourceComponent>();
    original.SetClip(SineBuffer(441.0, 44100));
    original.SetVolume(0.5f);
    original.SetPitch(1.5f);
    original.SetMute(true);
    original.Play();
    auto& copy = engine::Object::Instantiate(original);
    EXPECT_EQ(copy.clip(), original.clip());
    EXPECT_FLOAT_EQ(copy.volume(), 0.5f);
    EXPECT_FLOAT_EQ(copy.pitch(), 1.5f);
    EXPECT_TRUE(copy.mute());
    EXPECT_FALSE(copy.isPlaying()) << "a copy starts stopped";
    EXPECT_TRUE(original.isPlaying());

    // With the original stopped, whatever is heard comes from the copy. Unmuting the copy is
    // needed because it took over the mute. At pitch 1.5 the 4410 frames use 6615 of the clip's
    // 44100, so it cannot run out.
    original.Stop();
    copy.SetMute(false);
    copy.Play();
    const auto mix = device.Render(4410);
    EXPECT_GT(Peak(mix), 0.1f);
}

}  // namespace
