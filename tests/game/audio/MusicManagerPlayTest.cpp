// Playing the menu music: the silent start and the fade-in after the latency, the watcher's
// failures, the tape stop, pause and resume, the pitch and the music toggle.
#include "tests/game/audio/MusicFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace {

using game::MusicManager;
using music_test::Eased;
using music_test::MusicTest;
using music_test::ToneBuffer;

// Checks volume, pitch and playing state of the manager's audio source against exact frame counts.
// Play starts silently and leaves a watcher behind, which waits for the playback to pass the
// latency, answers the caller and starts the fade-in, or gives up after a second. Stop, Pause,
// UnPause and SetPitch then act on the running source, at once or through a tween. Halfway through
// a fade the value is compared with the easing curve; one frame beyond its length it must have
// ended.
constexpr float kTolerance = 1e-3f;

// The first audible frame is the latency in frames plus 2. With 0.25 s, frame 16 sees 15 rendered
// frames, exactly 0.25 s, which is not yet past the latency; frame 17 sees 16 and starts the fade.
// With no latency, frame 1 sees nothing played and frame 2 sees 1/60 s.
TEST_F(MusicTest, FadeInStartsOnlyOnceThePlaybackHasPassedTheLatency) {
    struct Case {
        float latency;
        int firstAudibleFrame;
    };
    manager_->maxVolume = 0.8f;
    manager_->Init(nullptr, ToneBuffer("menu", 4.0), false, 0.0f);
    // A frame's routines see the audio rendered by the frames before it.
    for (const Case c : {Case{0.0f, 2}, Case{0.25f, 17}, Case{0.5f, 32}}) {
        MusicManager::latency = c.latency;
        MusicManager::Stop(nullptr, false, 0.0f);
        int answers = 0;
        // A true answer adds 1 and a false one 100, so a sum of 1 means exactly one answer, and
        // that it was true.
        manager_->Play([&answers](bool played) { answers += played ? 1 : 100; }, 0.0, true, 0.5f);
        EXPECT_EQ(source().volume(), 0.0f) << c.latency;
        EXPECT_EQ(FramesUntilAudible(), c.firstAudibleFrame) << c.latency;
        EXPECT_EQ(answers, 1) << c.latency;
        // The tweens run after the routines in the same frame, so the frame that starts the fade
        // already moves it by 1/60 s.
        EXPECT_NEAR(source().volume(), Eased(1.0 / 60.0, 0.5, 0.0f, 0.8f), kTolerance) << c.latency;
        // With the frame already counted these make 30 frames, the full 0.5 s.
        Step(29);
        EXPECT_NEAR(source().volume(), 0.8f, kTolerance) << c.latency << " faded in to MaxVolume in 0.5 s";
        EXPECT_TRUE(source().loop());
    }
}

TEST_F(MusicTest, PlaybackThatDoesNotStartOrPassTheLatencyWithinASecondStaysSilent) {
    struct Case {
        const char* what;
        bool withClip;
        float latency;
        const char* log;
    };
    for (const Case c : {Case{"no clip", false, 0.0f, "Play Music failed!"},
                         Case{"latency beyond a second", true, 5.0f, "Play Music -> wait latency failed!"}}) {
        // A new capture for each case, so a warning from the first cannot satisfy the second.
        engine::LogCapture log;
        manager_->Init(nullptr, c.withClip ? ToneBuffer("menu", 10.0) : nullptr, false, 0.0f);
        MusicManager::latency = c.latency;
        std::vector<bool> answers;
        manager_->Play([&answers](bool played) { answers.push_back(played); }, 0.0, true, 0.5f);
        // 59 frames are just under the one-second limit and 61 just over it, which leaves room for
        // the frame in which the watcher notices.
        Step(59);
        EXPECT_TRUE(answers.empty()) << c.what;
        Step(2);
        EXPECT_EQ(answers, std::vector<bool>{false}) << c.what;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.log)) << c.what;
        // Another second of silence shows that no fade was started in spite of the failure.
        Step(60);
        EXPECT_EQ(source().volume(), 0.0f) << c.what;
        MusicManager::Stop(nullptr, false, 0.0f);
    }
}

// After 60 frames the source is about 1 s into the clip, so a time below 0.1 proves the restart.
// The loop flag, fade time and start value passed to Play are not applied: volume and pitch stay
// exactly equal, and the source still loops although false was passed.
TEST_F(MusicTest, PlayOnAPlayingSourceRestartsTheClipAndLeavesItsSettings) {
    manager_->Init(nullptr, ToneBuffer("menu", 4.0), true, 0.0f);
    Step(60);
    source().SetPitch(0.9f);
    const float volume = source().volume();
    int answers = 0;
    manager_->Play([&answers](bool) { ++answers; }, 2.0, false, 0.5f);
    Step();
    EXPECT_LT(source().time(), 0.1) << "started over";
    EXPECT_EQ(source().volume(), volume);
    EXPECT_EQ(source().pitch(), 0.9f);
    EXPECT_TRUE(source().loop());
    // Waits as long as the watcher's one-second limit, so a late failure answer would show up too.
    Step(60);
    EXPECT_EQ(answers, 0) << "no watcher, no answer";
}

class MusicStopTest : public MusicTest {
protected:
    // Audible at full volume.
    void PlayAudible() {
        // A failed ASSERT in here leaves this helper but not the calling test, which would go on
        // with a source that is not at full volume.
        manager_->Init(nullptr, ToneBuffer("menu", 8.0), true, 0.0f);
        Step(40);
        ASSERT_NEAR(source().volume(), 1.0f, kTolerance);
    }
};

// With the pitch flag set, pitch and volume follow the same curve from 1 to 0. The second case
// expects a pitch of 1 right after the first has bent it down, so it also shows that a new start
// is not left with the lowered pitch.
TEST_F(MusicStopTest, TapeStopBendsThePitchWithTheFallingVolume) {
    struct Case {
        bool pitch;
        float fadeTime;
    };
    for (const Case c : {Case{true, 1.0f}, Case{false, 1.0f}, Case{true, 0.5f}}) {
        PlayAudible();
        int done = 0;
        MusicManager::Stop([&done] { ++done; }, c.pitch, c.fadeTime);
        // Half of the fade in frames: 1 s gives 30 and 0.5 s gives 15, so half / 60.0 is 0.5 s or
        // 0.25 s.
        const int half = static_cast<int>(c.fadeTime * 30.0f);
        Step(half);
        const float expected = Eased(half / 60.0, c.fadeTime, 1.0f, 0.0f);
        EXPECT_NEAR(source().volume(), expected, kTolerance) << c.pitch << c.fadeTime;
        EXPECT_NEAR(source().pitch(), c.pitch ? expected : 1.0f, kTolerance) << c.pitch << c.fadeTime;
        EXPECT_TRUE(source().isPlaying());
        EXPECT_EQ(done, 0);
        // One frame more than the second half, so the end of the fade and its callback are surely
        // included.
        Step(half + 1);
        EXPECT_FALSE(source().isPlaying()) << c.pitch << c.fadeTime;
        EXPECT_EQ(done, 1);
        Step(10);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(MusicStopTest, StopsAtOnceWithoutAFadeOrWhileSilent) {
    struct Case {
        const char* what;
        bool audible;
        float fadeTime;
    };
    for (const Case c : {Case{"no fade", true, 0.0f}, Case{"silent, still starting", false, 1.0f}}) {
        if (c.audible) {
            PlayAudible();
        } else {
            manager_->Init(nullptr, ToneBuffer("menu", 8.0), true, 0.0f);
            ASSERT_TRUE(source().isPlaying());
            ASSERT_EQ(source().volume(), 0.0f);
        }
        // No frame is stepped after Stop, so both the silence and the callback must come from
        // within the call. In the second case the clip is playing but still at volume 0, and the 1
        // s fade is skipped.
        int done = 0;
        MusicManager::Stop([&done] { ++done; }, true, c.fadeTime);
        EXPECT_FALSE(source().isPlaying()) << c.what;
        EXPECT_EQ(done, 1) << c.what;
    }
    int done = 0;
    MusicManager::Stop([&done] { ++done; }, true, 1.0f);
    EXPECT_EQ(done, 1) << "audible volume, nothing playing: answered at once";
}

TEST_F(MusicStopTest, WithoutAManagerStopPauseAndUnPauseDoNothing) {
    PlayAudible();
    // Taken before the manager goes, since source() reads it through manager_. Only the component
    // is destroyed, so the game object and its audio source live on and can show that Pause did
    // not touch them.
    engine::AudioSourceComponent* kept = &source();
    engine::Object::Destroy(*manager_);
    Step();
    ASSERT_EQ(MusicManager::instance, nullptr);
    int done = 0;
    MusicManager::Stop([&done] { ++done; }, true, 0.0f);
    MusicManager::Pause();
    // Without a manager the stop callback is dropped, not called at once; a caller that waits for
    // it would wait forever.
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_EQ(MusicManager::MaxVolume(), 1.0f);
    EXPECT_TRUE(MusicManager::IsOn());
}

TEST_F(MusicStopTest, PauseKeepsThePlaceAndUnPauseFadesBackIn) {
    PlayAudible();
    MusicManager::Pause();
    // Read right after the pause and compared exactly, since ten more rendered frames must not
    // move a paused source.
    const double at = source().time();
    Step(10);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(source().time(), at);
    MusicManager::UnPause(1.0f);
    EXPECT_EQ(source().volume(), 0.0f);
    EXPECT_TRUE(source().isPlaying());
    Step(30);
    EXPECT_NEAR(source().volume(), Eased(0.5, 1.0, 0.0f, 1.0f), kTolerance);
    EXPECT_GT(source().time(), at);
    MusicManager::Pause();
    MusicManager::UnPause(0.0f);
    EXPECT_NEAR(source().volume(), 1.0f, kTolerance) << "no fade: full volume at once";
}

TEST_F(MusicStopTest, SetPitchRunsOnRealTimeAndReportsTheVolume) {
    PlayAudible();
    std::vector<float> volumes;
    int done = 0;
    // A scale of 0 freezes scaled time, so a pitch that still moves must run on unscaled time. The
    // second callback comes once per frame, 30 times in 30 frames, and carries the volume, not the
    // pitch.
    engine::Time::SetTimeScale(0.0f);
    manager_->SetPitch(0.5f, 1.0f, [&done] { ++done; }, [&volumes](float volume) { volumes.push_back(volume); });
    Step(30);
    EXPECT_NEAR(source().pitch(), Eased(0.5, 1.0, 1.0f, 0.5f), kTolerance) << "moves while the game is paused";
    EXPECT_EQ(volumes.size(), 30u);
    EXPECT_NEAR(volumes.back(), 1.0f, kTolerance);
    Step(31);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(source().pitch(), 0.5f, kTolerance);
    engine::Time::SetTimeScale(1.0f);
    // With a duration of 0 the pitch is set and the callback runs before SetPitch returns; the
    // per-frame callback may be null.
    manager_->SetPitch(1.25f, 0.0f, [&done] { ++done; }, nullptr);
    EXPECT_EQ(source().pitch(), 1.25f);
    EXPECT_EQ(done, 2);
}

class MusicToggleTest : public MusicTest {
protected:
    // Attached before the first frame, so the manager already has the toggle when it starts.
    MusicToggleTest() {
        toggle_ = &engine::GameObject::Create("MusicToggle").AddComponent<engine::Toggle>();
        manager_->musicToggle.Reset(toggle_);
    }
    engine::Toggle* toggle_ = nullptr;
};

TEST_F(MusicToggleTest, WithTheMusicOffNothingFadesIn) {
    toggle_->SetIsOn(false);
    manager_->Init(nullptr, ToneBuffer("menu", 8.0), false, 0.0f);
    // A volume set by hand before the first frame, to show that the start silences the source when
    // the music is off.
    source().SetVolume(0.7f);
    Step();
    EXPECT_EQ(source().volume(), 0.0f) << "silenced at start";
    std::vector<bool> answers;
    manager_->Play([&answers](bool played) { answers.push_back(played); }, 0.0, true, 0.5f);
    Step(60);
    // The answer reports playback, not audibility: it is true although the volume stays at 0.
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(source().volume(), 0.0f);
    int faded = 0;
    manager_->FadeIn([&faded] { ++faded; }, 0.5f);
    MusicManager::Pause();
    MusicManager::UnPause(1.0f);
    Step(60);
    EXPECT_EQ(source().volume(), 0.0f);
    EXPECT_EQ(faded, 0) << "FadeIn never answers while the music is off";
    EXPECT_TRUE(source().isPlaying());
}

TEST_F(MusicToggleTest, SwitchingFadesInOverMaxVolumeSecondsAndOutOverHalfASecond) {
    toggle_->SetIsOn(true);
    // Set before Init, as it is both the target volume and the length of the fade-in: 0.5 gives a
    // rise to 0.5 in 0.5 s. The fade-out takes 0.5 s as well, so 15 frames are halfway in both
    // directions and 31 are past the end.
    manager_->maxVolume = 0.5f;
    manager_->Init(nullptr, ToneBuffer("menu", 8.0), true, 0.0f);
    Step(60);
    ASSERT_NEAR(source().volume(), 0.5f, kTolerance);
    toggle_->SetIsOn(false);
    Step(15);
    EXPECT_NEAR(source().volume(), Eased(0.25, 0.5, 0.5f, 0.0f), kTolerance);
    Step(16);
    EXPECT_NEAR(source().volume(), 0.0f, kTolerance);
    EXPECT_TRUE(source().isPlaying()) << "muted, not stopped";
    toggle_->SetIsOn(true);
    Step(15);
    EXPECT_NEAR(source().volume(), Eased(0.25, 0.5, 0.0f, 0.5f), kTolerance);
    Step(16);
    EXPECT_NEAR(source().volume(), 0.5f, kTolerance);
}

}  // namespace
