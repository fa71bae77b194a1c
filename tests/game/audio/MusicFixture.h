// A music manager on the loopback device and the manual clock: every frame renders 1/60 s of
// audio after the tweens have moved, so positions, volumes and pitches follow the frames.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/media/AudioClip.h"
#include "engine/media/OggEncoder.h"
#include "engine/platform/AppPaths.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/audio/MusicManager.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/ForgottenState.h"
#include "tests/support/TempDir.h"

namespace music_test {

// Drives a music manager frame by frame with no sound card involved. Constructing the fixture
// points the application at temporary folders, hooks tweens and audio rendering into the frame
// phases and creates the manager with a default clip. The helpers then build sine clips, write
// them as assets and step frames until a condition holds. Expected volumes and pitches come from
// the engine's own easing curve, with elapsed time given as a number of frames divided by 60.
inline constexpr int kFramesPerFrame = engine::AudioDevice::kFrequency / 60;

// Makes a mono 440 Hz sine at amplitude 0.3. The sample count is cut to a whole number: 61 s at
// 8000 Hz give 488000 samples.
inline engine::AudioClip Tone(const std::string& name, double seconds, int frequency = engine::AudioDevice::kFrequency) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * frequency));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 440.0 * static_cast<double>(i) / frequency));
    return engine::AudioClip(name, 1, frequency, std::move(samples));
}

inline std::shared_ptr<const engine::AudioBuffer> ToneBuffer(const std::string& name, double seconds) {
    return engine::AudioBuffer::Create(Tone(name, seconds));
}

// The default tween curve at `elapsed` of `duration` seconds, scaled to `to`.
inline float Eased(double elapsed, double duration, float from, float to) {
    return from + (to - from) * engine::Evaluate(engine::kDefaultEase, static_cast<float>(elapsed / duration));
}

class MusicTest : public ::testing::Test {
protected:
    MusicTest() {
        engine::AppPaths::SetAssetsFolder(assets_.path());
        engine::AppPaths::SetDataFolder(data_.path());
        // The tweens get scaled and unscaled time, so a tween on real time still moves while the
        // time scale is 0.
        app_.AddFrameHook(engine::FramePhase::Tweens,
                          [this] { tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); });
        app_.AddFrameHook(engine::FramePhase::Render, [this] { device_.Render(kFramesPerFrame); });
        engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
        manager_ = &engine::GameObject::Create("MusicManager").AddComponent<game::MusicManager>();
        manager_->defaultClip = ToneBuffer("idle", 4.0);
    }
    ~MusicTest() override {
        engine::AppPaths::SetAssetsFolder({});
        engine::AppPaths::SetDataFolder({});
    }

    // Goes through manager_, so a test that destroys the manager must take the reference
    // beforehand.
    engine::AudioSourceComponent& source() { return *manager_->audioSourceReal; }
    void Step(int frames = 1) { app_.Step(frames); }
    // Loads run on worker threads: real time between frames lets them finish.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The condition is checked before each frame and once more at the end, so it must have no
        // side effects; if it already holds, no frame runs.
        for (int frame = 0; frame < maxFrames && !done(); ++frame) {
            app_.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Frames until the volume starts to rise, from a Play just made.
    int FramesUntilAudible(int maxFrames = 200) {
        // Counts from 1 for the first frame stepped; -1 means the volume stayed at 0 for all
        // maxFrames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            Step();
            if (source().volume() > 0.0f) return frame;
        }
        return -1;
    }
    void WriteAsset(const std::filesystem::path& relative, const engine::AudioClip& clip) {
        const auto ogg = engine::OggEncoder::Encode(clip, 0.0f);
        std::filesystem::create_directories((assets_.path() / relative).parent_path());
        testing_support::WriteFile(assets_.path() / relative, std::string(ogg.begin(), ogg.end()));
    }

    // Declared first, so it is destroyed last, after the application and the device.
    testing_support::ForgottenState<testing_support::ForgetAudioState> forgotten_;
    testing_support::TempDir assets_;
    testing_support::TempDir data_;
    engine::AudioDevice device_{engine::AudioDeviceMode::Loopback};
    engine::TweenManager tweens_;
    // Declared after the device and the tweens that its hooks use through this, so it is destroyed
    // before them.
    engine::Application app_{std::make_unique<engine::ManualClock>()};
    game::MusicManager* manager_ = nullptr;
};

}  // namespace music_test
