// Beat rules of the spectrum analysis: the graphics level's gate, steady rise, the first 0.125 s, nothing playing.
#include "game/gameplay/SpectrumExtend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSourceComponent.h"
#include "engine/core/GameObject.h"
#include "game/quality/QualityManager.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

using game::Quality;
using game::SpectrumExtend;

namespace {

// 2048 bins over 0..22050 Hz: bin 100, one of the bins looked at, sits at 1076.66 Hz.
constexpr double kBin100Hz = 100.0 * 44100.0 / 4096.0;

// Runs the analysis against a loopback device that is rendered by hand, so sound advances with the
// frames and not with real time. Run steps the frames and notes when the analysis found a beat,
// while calls_ collects what the handler was told. The two differ whenever a beat is found but
// held back, and the tests compare them.
class SpectrumExtendTest : public testing_support::GameTest {
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    SpectrumExtendTest() {
        // 44100 / 60 = 735 samples, one frame's worth. Rendering in the Input phase moves the
        // sound on by the same amount in each step.
        app().AddFrameHook(engine::FramePhase::Input, [this] { device_.Render(735); });
    }

    void SetUp() override {
        auto& object = engine::GameObject::Create("spectrum");
        source_ = &object.AddComponent<engine::AudioSourceComponent>();
        spectrum_ = &object.AddComponent<SpectrumExtend>();
        spectrum_->audioSource = source_;
        // The handler list is static and this callback captures the fixture, so TearDown must
        // clear it. A callback left behind would write into a destroyed fixture during a later
        // test.
        SpectrumExtend::OnRhythmHandle.Add({this, [this](float level) { calls_.push_back({frame_, level}); }});
    }
    void TearDown() override {
        SpectrumExtend::OnRhythmHandle.Clear();
    }

    // Frames (counted from 1) after which a beat had just been found.
    std::vector<int> Run(int frames, float startVolume = 0.5f, float volumeStep = 0.0f) {
        std::vector<int> beats;
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            // frame_ keeps counting across calls of Run, so the volume carries on where the last
            // run stopped. From 0.5 at 0.005 a frame it reaches 1 at frame 100 and is held there.
            source_->SetVolume(std::min(1.0f, startVolume + volumeStep * static_cast<float>(frame_)));
            app().Step();
            // A beat sets the pause to its full length, and the countdown takes from it in later
            // frames. Exact equality therefore marks the very frame of the beat.
            if (spectrum_->remainingTime == spectrum_->maxInterval) beats.push_back(frame_);
        }
        return beats;
    }

    void PlaySine() {
        // Four seconds last 240 frames, longer than the runs that play this clip, so the tone does
        // not end during a measurement.
        source_->SetClip(engine::AudioBuffer::Create(audio_test::Sine(kBin100Hz, 44100 * 4, 0.9f)));
        source_->Play();
    }

    struct Call {
        int frame;
        float level;
    };

    engine::AudioDevice device_{engine::AudioDeviceMode::Loopback};
    engine::AudioSourceComponent* source_ = nullptr;
    SpectrumExtend* spectrum_ = nullptr;
    std::vector<Call> calls_;
    int frame_ = 0;
};

TEST_F(SpectrumExtendTest, TheLowGraphicsLevelSilencesTheBeatsAndEveryOtherLevelLetsThemThrough) {
    PlaySine();
    // Low comes first and last, which shows that the gate closes again after other levels have
    // opened it. The calls are cleared for each level, so each 30-frame run is judged alone.
    for (const Quality level : {Quality::Low, Quality::Unknown, Quality::Normal, Quality::High, Quality::Ultra, Quality::Low}) {
        game::QualityManager::SetQuality(level);
        calls_.clear();
        Run(30, 0.5f, 0.005f);
        EXPECT_EQ(calls_.empty(), level == Quality::Low) << game::QualityName(level);
    }
}

TEST_F(SpectrumExtendTest, ASteadyRiseBeatsAtEveryMeasurementAndCallsOnlyAfterTheFirstEighthSecond) {
    PlaySine();
    const std::vector<int> beats = Run(60, 0.5f, 0.005f);
    ASSERT_GE(beats.size(), 5u);
    // Each measurement is a beat: 0.05 s of pause, then the next frame measures again.
    for (std::size_t i = 1; i < beats.size(); ++i) EXPECT_EQ(beats[i] - beats[i - 1], 4) << "beat " << i;

    // 735 samples a frame: the track reaches 0.125 s (5512.5 samples) in frame 8.
    std::vector<int> called;
    for (const Call& call : calls_) called.push_back(call.frame);
    std::vector<int> expected;
    // Beats found before frame 8 are dropped from the expectation: they count as beats for the
    // analysis but must not reach the handler.
    std::copy_if(beats.begin(), beats.end(), std::back_inserter(expected), [](int f) { return f >= 8; });
    EXPECT_EQ(called, expected);
    ASSERT_FALSE(beats.empty());
    EXPECT_LT(beats.front(), 8) << "a beat in the first eighth second still pauses the analysis";
    for (std::size_t i = 1; i < calls_.size(); ++i) EXPECT_GT(calls_[i].level, calls_[i - 1].level);
}

TEST_F(SpectrumExtendTest, NothingPlayingReadsTheFloorAndCallsOnceThePausedPositionIsPastAnEighthSecond) {
    source_->SetClip(engine::AudioBuffer::Create(audio_test::Sine(kBin100Hz, 44100, 0.9f)));
    // The clip is set but not yet played, so the measurements find no sound and the position stays
    // at 0.
    const std::vector<int> silent = Run(20);
    EXPECT_EQ(spectrum_->lastValue, 1.5f);
    EXPECT_EQ(silent, (std::vector<int>{1, 5, 9, 13, 17})) << "the floor beats every measurement";
    EXPECT_TRUE(calls_.empty()) << "the source stands at 0 s";

    source_->Play();
    // Twelve frames play 12 * 735 = 8820 samples, or 0.2 s, which puts the position past the 0.125
    // s limit before the pause.
    Run(12);
    source_->Pause();
    // Drops the calls made while the music was playing, so that what follows comes from the paused
    // source.
    calls_.clear();
    // The music's peak (about 2.25) sinks by 0.0025 a frame; below 2 the floor beats again.
    const std::vector<int> paused = Run(240);
    ASSERT_FALSE(paused.empty());
    // From about 2.25 the peak needs some 100 frames to sink below 2, well within the 240 run
    // above.
    EXPECT_LT(spectrum_->maxValue, 2.0f);
    ASSERT_FALSE(calls_.empty()) << "a paused source keeps its position";
    EXPECT_EQ(calls_.front().frame, paused.front());
    EXPECT_EQ(calls_.front().level, 1.5f);
}

}  // namespace
