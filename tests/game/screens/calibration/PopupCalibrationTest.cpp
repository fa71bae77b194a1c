// The calibration popup on the loopback device: taps are judged on the click track's own play
// position, eight of them offer their median on APPLY, which stores it; the metronome clicks
// only while the popup is fully shown.
#include "game/screens/calibration/PopupCalibration.h"

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/input/InputSystem.h"
#include "engine/media/AudioClip.h"
#include "engine/platform/AppPaths.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/PointerEventData.h"
#include "game/audio/MusicManager.h"
#include "game/data/TimingOffsets.h"
#include "game/flow/GameStateManager.h"
#include "tests/game/support/AudioState.h"
#include "tests/game/support/LocalizationState.h"
#include "tests/game/ui/TweenedGameTest.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Preferences;
using game::PopupCalibration;
using game::UIAnimStatus;

// Drives the calibration popup with the game's frames and the sound device in lockstep: each step
// mixes one sixtieth of a second, so a tap n frames after the metronome starts lies n * 1000 / 60
// ms into the track. Open shows the popup and sets the frame count to zero, KeyAt presses a key on
// a chosen frame, and the tests read the popup's taps, labels and stored offset. Switching mixing_
// off holds the track still while the game runs on, which separates the two clocks.
constexpr int kFramesPerFrame = engine::AudioDevice::kFrequency / 60;
// Frames in one beat at 100 bpm.
constexpr int kBeatFrames = 36;

class PopupCalibrationTest : public testing_support::TweenedGameTest {
    // These two come before the device and the input, so they are destroyed after them.
    testing_support::ForgottenState<testing_support::ForgetLocalizationState> forgotten_;
    testing_support::ForgottenState<testing_support::ForgetAudioState> forgottenAudio_;

protected:
    PopupCalibrationTest() {
        engine::AppPaths::SetDataFolder(data_.path());
        // Clears any stored offset, so each test starts from the defaults.
        Preferences::Reset();
        app().AddFrameHook(engine::FramePhase::Render, [this] {
            if (mixing_) device_.Render(kFramesPerFrame);
        });
        engine::GameObject& root = engine::GameObject::Create("PopupCalibration");
        popup_ = &root.AddComponent<PopupCalibration>();
        popup_->clicks.Reset(&root.AddComponent<engine::AudioSourceComponent>());
        auto& layer = engine::GameObject::Create("Popup", root.transform());
        auto& anim = layer.AddComponent<game::UIAnimation>();
        anim.navigation = game::UIAnimation::NavigationType::Popup;
        popup_->anim.Reset(&anim);
        popup_->pad.Reset(&engine::GameObject::Create("TapPad", layer.transform()).AddComponent<game::TapPad>());
        engine::GameObject& apply = engine::GameObject::Create("ApplyButton", layer.transform());
        popup_->applyButton.Reset(&apply.AddComponent<engine::Button>());
        engine::GameObject::Create("Text", apply.transform()).AddComponent<engine::Text>();
        popup_->lastTapText.Reset(&engine::GameObject::Create("LastTap", layer.transform()).AddComponent<engine::Text>());
        popup_->tapsText.Reset(&engine::GameObject::Create("Taps", layer.transform()).AddComponent<engine::Text>());
        // The first step comes only after all the popup's references are set.
        app().Step();
    }
    ~PopupCalibrationTest() override {
        // Apply stores an offset; without this it would reach the next test.
        Preferences::Reset();
        engine::AppPaths::SetDataFolder({});
    }

    // Shown, and stepped to the frame whose update started the metronome.
    void Open() {
        popup_->Show();
        // Allows up to 120 frames, two seconds, for the popup to finish showing. The metronome
        // starts only then, so the count begins at that frame and not at Show.
        for (int frame = 0; frame < 120 && !popup_->isClicking(); ++frame) app().Step();
        ASSERT_TRUE(popup_->isClicking());
        framesSinceStart_ = 0;
    }
    // A key pressed so that the frame `frame` frames after the metronome started sees it.
    void KeyAt(int frame, const char* key = "Space") {
        // Stops one frame short, so the step after the injection is the wanted one: KeyAt(6) right
        // after Open steps 5, presses, then steps the sixth. Frames must rise from call to call,
        // or the step count turns negative.
        app().Step(frame - framesSinceStart_ - 1);
        input_.InjectKey(key, true);
        app().Step();
        // Released at once, so that the next KeyAt is a new press and not a key still held.
        input_.InjectKey(key, false);
        framesSinceStart_ = frame;
    }
    static double MsOf(int frames) { return frames * 1000.0 / 60.0; }
    std::string ApplyLabel() const { return popup_->applyButton->GetComponentInChildren<engine::Text>()->text(); }

    const testing_support::TempDir data_;
    engine::AudioDevice device_{engine::AudioDeviceMode::Loopback};
    engine::InputSystem input_{app()};
    PopupCalibration* popup_ = nullptr;
    int framesSinceStart_ = 0;
    // Off, the device falls behind the frames, as a late mixer or a long output buffer does.
    bool mixing_ = true;
};

TEST_F(PopupCalibrationTest, ATapIsJudgedAgainstTheNearestClickOfTheTrack) {
    struct Case {
        const char* what;
        int frame;
        double errorMs;
    };
    // In rising order, as KeyAt needs. The last one is 19 frames, 316.7 ms, after the fifth click:
    // past the 300 ms midpoint, so it counts as 283.3 ms early for the sixth.
    const Case cases[] = {
        {"six frames after the first click", 6, MsOf(6)},
        {"four frames before the second", kBeatFrames - 4, -MsOf(4)},
        {"on the third", 2 * kBeatFrames, 0.0},
        {"seventeen frames after the fourth", 3 * kBeatFrames + 17, MsOf(17)},
        {"nineteen after the fifth, nearer the sixth", 4 * kBeatFrames + 19, MsOf(19) - 600.0},
    };
    Open();
    for (const Case& c : cases) {
        KeyAt(c.frame);
        ASSERT_TRUE(popup_->taps().Last()) << c.what;
        // Half a millisecond is far below the 16.7 ms of a frame, so being one frame off fails.
        EXPECT_NEAR(*popup_->taps().Last(), c.errorMs, 0.5) << c.what;
    }
    EXPECT_EQ(popup_->lastTapText->text(), "-283 ms");
    EXPECT_EQ(popup_->tapsText->text(), "5");
}

TEST_F(PopupCalibrationTest, TheTrackWhereItIsPlayingJudgesTheTapNotTheClock) {
    Open();
    mixing_ = false;
    app().Step(3);
    // Steps made directly are not counted by KeyAt, so the count is set by hand.
    framesSinceStart_ = 3;
    mixing_ = true;
    KeyAt(10);
    ASSERT_TRUE(popup_->taps().Last());
    // Of the ten frames only seven were mixed: the track stands at 116.7 ms, while the game's
    // clock would say 166.7 ms.
    EXPECT_NEAR(*popup_->taps().Last(), MsOf(7), 0.5) << "three frames of sound came late, and count as the player's";
}

TEST_F(PopupCalibrationTest, APlatformKeyIsJudgedWhenItWentDownNotAtItsFrame) {
    std::vector<engine::PlatformEvent> pending;
    // The exchange hands each event over once and leaves the list empty, so a press is not
    // delivered again on the next poll.
    input_.SetEventSource([&pending] { return std::exchange(pending, {}); });
    Open();
    // Nine steps here and one below make ten frames, 166.7 ms. The event is 162.7 ms old by then,
    // which puts the press at 4 ms.
    app().Step(9);
    // Seen by the frame ten frames on, but pressed 4 ms after the first click.
    pending = {{.type = engine::PlatformEventType::KeyDown, .key = "Space", .secondsAgo = (MsOf(10) - 4.0) / 1000.0}};
    app().Step();
    ASSERT_TRUE(popup_->taps().Last());
    EXPECT_NEAR(*popup_->taps().Last(), 4.0, 0.5);
}

TEST_F(PopupCalibrationTest, EightTapsOfferTheirMedianAndApplyStoresIt) {
    // A value other than the default, so an unwanted write would show.
    game::TimingOffsets::SetAudioMs(-120);
    Open();
    EXPECT_FALSE(popup_->lastTapText->gameObject().activeSelf()) << "no tap, no error";
    EXPECT_EQ(popup_->tapsText->text(), "0");
    // Seven taps 5 frames late, and one on the pad nearer the click after.
    for (int beat = 0; beat < 7; ++beat) KeyAt(beat * kBeatFrames + 5);
    EXPECT_FALSE(popup_->applyButton->interactable());
    EXPECT_EQ(ApplyLabel(), "APPLY");
    // Called directly, past the disabled button, to check that Apply itself refuses too few taps.
    popup_->Apply();
    EXPECT_EQ(game::TimingOffsets::AudioMs(), -120) << "nothing to apply yet";

    // The seventh tap was at frame 221 and the target is 272, so this steps 51.
    app().Step(7 * kBeatFrames + 20 - framesSinceStart_);
    engine::PointerEventData pointer;
    popup_->pad->OnPointerDown(pointer);
    EXPECT_NEAR(*popup_->taps().Last(), MsOf(20) - 600.0, 0.5) << "the pad counts the press as it goes down";
    EXPECT_TRUE(popup_->applyButton->interactable());
    // Sorted, the fourth and fifth of the eight are both 83.3 ms, so the stray tap changes
    // nothing; a mean would have given about 40.
    EXPECT_EQ(ApplyLabel(), "APPLY +83 ms") << "the median of seven taps at 83.3 ms and one at -266.7 ms";

    popup_->applyButton->OnPointerClick(pointer);
    // The proposal replaces the old offset and is not added to it: 83, not -37.
    EXPECT_EQ(game::TimingOffsets::AudioMs(), 83);
    StepSeconds(1.0);
    EXPECT_EQ(popup_->anim->Status(), UIAnimStatus::IsHide);
    EXPECT_FALSE(popup_->isClicking());
    EXPECT_FALSE(popup_->clicks->isPlaying());
}

TEST_F(PopupCalibrationTest, TheMetronomeClicksOnlyWhileShownAndTheBackKeyIsNoTap) {
    // Half a second without Show, to see that the metronome does not start by itself.
    app().Step(30);
    EXPECT_FALSE(popup_->clicks->isPlaying()) << "hidden, it is silent";
    KeyAt(1);
    EXPECT_EQ(popup_->taps().Count(), 0u) << "a key before the metronome is no tap";

    Open();
    EXPECT_TRUE(popup_->clicks->isPlaying());
    // The clip is a single beat, so it has to loop to keep clicking.
    EXPECT_TRUE(popup_->clicks->loop());
    KeyAt(3, "Escape");
    EXPECT_EQ(popup_->taps().Count(), 0u);
    KeyAt(4);
    EXPECT_EQ(popup_->taps().Count(), 1u);

    // Hidden by anyone (the back key hides the animation itself), it falls silent.
    popup_->anim->Hide();
    // One frame is enough for the popup to notice, though its own Hide was not called.
    app().Step();
    EXPECT_FALSE(popup_->isClicking());
    EXPECT_FALSE(popup_->clicks->isPlaying());
    // Lets the hiding finish before the popup is shown again.
    StepSeconds(1.0);
    Open();
    EXPECT_EQ(popup_->taps().Count(), 0u) << "shown again, a fresh run";
}

TEST_F(PopupCalibrationTest, TheMenuMusicRestsWhileTheMetronomeClicks) {
    engine::GameObject::Create("GameStateManager").AddComponent<game::GameStateManager>();
    auto& music = engine::GameObject::Create("MusicManager").AddComponent<game::MusicManager>();
    engine::AudioSourceComponent& song = *music.audioSourceReal;
    song.SetClip(engine::AudioBuffer::Create(engine::AudioClip("idle", 1, engine::AudioDevice::kFrequency,
                                                               std::vector<float>(engine::AudioDevice::kFrequency, 0.1f))));
    app().Step();
    // The first round runs with the song stopped: closing the popup must resume only what it had
    // interrupted.
    Open();
    popup_->Hide();
    StepSeconds(1.0);
    EXPECT_FALSE(song.isPlaying()) << "music that was not playing stays off";

    // The clip lasts one second. Unlooped, it could end by itself during the steps below, and its
    // silence would prove nothing.
    song.SetLoop(true);
    song.Play();
    Open();
    EXPECT_FALSE(song.isPlaying());
    popup_->Hide();
    StepSeconds(1.0);
    EXPECT_TRUE(song.isPlaying()) << "and carries on after";
}

}  // namespace
