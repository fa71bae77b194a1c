// The battle camera: zoom for the count-down, which singer it glides to, the hold on the player, the check-point shake.
#include "game/gameplay/CameraIngameController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Preferences.h"
#include "engine/tween/TweenManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfigs.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/GameplayState.h"

namespace {

using game::CameraIngameController;
using game::EventID;
using game::GameStateManager;
using Target = CameraIngameController::eCameraFocusTarget;
using engine::Vector3;

// Places a camera with its controller in an otherwise empty world, posts the events that announce
// coming notes, and checks where the camera stands, how large its view is and which flags are up
// after a given number of frames. Tweens are driven by the fixture from the app's frame loop, at
// 60 frames to the second, so times are written as frame counts just under or just over a
// duration. Build makes the camera, so each test calls it first, and the tables of cases destroy
// that camera before building the next.
constexpr Vector3 kPlayer{1.0f, 0.5f, 0.0f};
constexpr Vector3 kEnemy{-1.0f, 0.5f, 0.0f};
// The modified positions differ from the plain ones in both x and y, so framing a song with the
// wrong pair cannot pass.
constexpr Vector3 kModPlayer{2.0f, -0.5f, 0.0f};
constexpr Vector3 kModEnemy{-2.0f, -0.5f, 0.0f};
// Neither the 6 of the count-down nor the 10 of play, so a test can tell a return to the resting
// size from either zoom.
constexpr float kRestingSize = 9.5f;

class CameraIngameControllerTest : public testing_support::GameTest {
    // Declared ahead of tweens_, so it is destroyed after the tween manager is gone.
    testing_support::ForgottenState<testing_support::ForgetGameplayState> forgotten_;

protected:
    CameraIngameControllerTest() {
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::GameObject::Create("GameStateManager").AddComponent<GameStateManager>();
    }

    // The camera framed at its resting size, its controller wired before it wakes.
    void Build(bool moving) {
        // Writes the setting only to switch movement on; with false it is left as it stands, so
        // those cases run on the default.
        if (moving) engine::Preferences::SetInt(game::GameConfigs::cameraMovingConfig, 1);
        engine::GameObject& object = engine::GameObject::Create("Main Camera");
        object.SetActive(false);
        camera_ = &object.AddComponent<engine::Camera>();
        // Must come before the object is activated, because the controller takes its resting size
        // from the camera.
        camera_->SetOrthographicSize(kRestingSize);
        controller_ = &object.AddComponent<CameraIngameController>();
        controller_->mainCamera = camera_;
        controller_->playerTargetPos = kPlayer;
        controller_->enemyTargetPos = kEnemy;
        controller_->modPlayerTarget = kModPlayer;
        controller_->modEnemyTarget = kModEnemy;
        object.SetActive(true);
        app().Step();
    }

    // These events carry no data; the id alone tells the controller which singer is meant.
    static void Post(EventID id) { game::EventDispatcher::Instance()->PostEvent(id); }
    // Long enough for any glide, shake or zoom to end.
    void Settle() { app().Step(90); }
    Vector3 position() const { return camera_->transform().localPosition(); }

    engine::TweenManager tweens_;
    engine::Camera* camera_ = nullptr;
    CameraIngameController* controller_ = nullptr;
};

void ExpectAt(Vector3 actual, Vector3 expected, const std::string& what) {
    // Compares each axis with a small tolerance, since a glide's end is computed in floats; what
    // names the moment that failed.
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

TEST_F(CameraIngameControllerTest, ReadyZoomsInAtOnceAndPlayFromReadyZoomsOutOverHalfASecondEvenWithMovementOff) {
    Build(false);
    EXPECT_FLOAT_EQ(controller_->orthoSize, kRestingSize) << "the resting size is the camera's own";
    GameStateManager::Ready();
    // Checked with no step in between, so the zoom in is a jump and not a tween.
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 6.0f);
    GameStateManager::Play();
    // 15 frames are 0.25 s, half way through the zoom, so the size must lie strictly between its
    // ends. The 16 after it make 0.517 s, just past the half second.
    app().Step(15);
    EXPECT_GT(camera_->orthographicSize(), 6.0f);
    EXPECT_LT(camera_->orthographicSize(), 10.0f);
    app().Step(16);
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 10.0f);

    // Back from a pause the size stays.
    GameStateManager::Pause();
    // A size that no zoom here aims for, so any zoom started by the second Play would show.
    camera_->SetOrthographicSize(7.0f);
    GameStateManager::Play();
    Settle();
    EXPECT_FLOAT_EQ(camera_->orthographicSize(), 7.0f);
}

TEST_F(CameraIngameControllerTest, TheCameraGlidesToWhicheverSingerHasNotesComingAndHoldsThePlayerForAQuarterSecond) {
    struct Case {
        std::string name;
        bool moving;
        bool tutorial;
        bool modified;
        // Each notice after that many frames.
        std::vector<std::pair<EventID, int>> notices;
        Target target;
        Vector3 position;
    };
    // The hold lasts 0.25 s: an opponent's notice after 12 frames (0.2 s) is ignored, one after 18
    // (0.3 s) is followed. In the alternating case the last notice comes 30 frames after the
    // first, but only 10 after the player's second, so each player's notice starts the hold again.
    // The opponent has no such hold.
    const Case cases[] = {
        {"movement off", false, false, false, {{EventID::OnPlayerNoteNoticeEarly, 0}}, Target::None, {}},
        {"the player's notes", true, false, false, {{EventID::OnPlayerNoteNoticeEarly, 0}}, Target::Player, kPlayer},
        {"the opponent's notes", true, false, false, {{EventID::OnEnemyNoteNoticeEarly, 0}}, Target::Enemy, kEnemy},
        {"the opponent 0.2 s after the player", true, false, false,
         {{EventID::OnPlayerNoteNoticeEarly, 0}, {EventID::OnEnemyNoteNoticeEarly, 12}}, Target::Player, kPlayer},
        {"alternating within 0.25 s", true, false, false,
         {{EventID::OnPlayerNoteNoticeEarly, 0},
          {EventID::OnEnemyNoteNoticeEarly, 10},
          {EventID::OnPlayerNoteNoticeEarly, 10},
          {EventID::OnEnemyNoteNoticeEarly, 10}},
         Target::Player, kPlayer},
        {"the opponent 0.3 s after the player", true, false, false,
         {{EventID::OnPlayerNoteNoticeEarly, 0}, {EventID::OnEnemyNoteNoticeEarly, 18}}, Target::Enemy, kEnemy},
        {"the player just after the opponent", true, false, false,
         {{EventID::OnEnemyNoteNoticeEarly, 0}, {EventID::OnPlayerNoteNoticeEarly, 2}}, Target::Player, kPlayer},
        {"the opponent on the tutorial song", true, true, false, {{EventID::OnEnemyNoteNoticeEarly, 0}}, Target::None, {}},
        {"the player on a modified song", true, false, true, {{EventID::OnPlayerNoteNoticeEarly, 0}}, Target::Player, kModPlayer},
        {"the opponent on a modified song", true, false, true, {{EventID::OnEnemyNoteNoticeEarly, 0}}, Target::Enemy, kModEnemy},
        {"the song's end", true, false, false,
         {{EventID::OnEnemyNoteNoticeEarly, 0}, {EventID::OnSongPlayEndingNotice, 40}}, Target::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ForgetGameplayState();
        Build(c.moving);
        engine::GameObject& song = engine::GameObject::Create("Song");
        song.AddComponent<game::Song>().isTutorialSong = c.tutorial;
        // Set after the camera has woken, so the controller has to look at it when a notice
        // arrives; written in every case, so none inherits it.
        game::DataManager::isPlayingMod = c.modified;
        for (const auto& [id, frames] : c.notices) {
            // The frames are counted from the notice before, not from the start of the case.
            app().Step(frames);
            Post(id);
        }
        Settle();
        EXPECT_EQ(controller_->currCameraFocusTarget, c.target);
        EXPECT_FALSE(controller_->isMoving);
        ExpectAt(position(), c.position, "where it stands");
        // Destroy takes effect with the next step, so the step below clears the old song and
        // camera before the next case makes its own.
        engine::Object::Destroy(song);
        engine::Object::Destroy(camera_->gameObject());
        app().Step();
    }
}

TEST_F(CameraIngameControllerTest, AGlideEndsExactlyOnItsTargetAfterItsDurationAndTheReturnToTheCentreTakesHalf) {
    Build(true);
    Post(EventID::OnPlayerNoteNoticeEarly);
    // 29 frames are 0.483 s, still gliding; two more make 0.517 s, past the half second.
    app().Step(29);
    EXPECT_TRUE(controller_->isMoving);
    app().Step(2);
    EXPECT_FALSE(controller_->isMoving);
    ExpectAt(position(), kPlayer, "after 0.5 s");

    Post(EventID::OnSongPlayEndingNotice);
    // 17 frames are 0.283 s: enough for a return of 0.25 s, but a glide of the full half second
    // would still be on its way.
    app().Step(17);
    EXPECT_FALSE(controller_->isMoving);
    ExpectAt(position(), Vector3::zero(), "after 0.25 s");
}

TEST_F(CameraIngameControllerTest, AFocusRequestZoomsBackToTheRestingSizeLinearlyExceptOnModifiedSongs) {
    for (const bool modified : {false, true}) {
        SCOPED_TRACE(modified ? "modified" : "plain");
        testing_support::ForgetGameplayState();
        Build(true);
        game::DataManager::isPlayingMod = modified;
        camera_->SetOrthographicSize(10.0f);
        Post(EventID::OnPlayerNoteNoticeEarly);
        app().Step(30);
        // From 10 to 9.5 in one second, half a second covers half of the 0.5 difference: 10 - 0.25
        // = 9.75. A modified song keeps the size it has.
        EXPECT_NEAR(camera_->orthographicSize(), modified ? 10.0f : 9.75f, 1e-4f) << "half way after half a second";
        Settle();
        EXPECT_FLOAT_EQ(camera_->orthographicSize(), modified ? 10.0f : kRestingSize);
        engine::Object::Destroy(camera_->gameObject());
        app().Step();
    }
}

TEST_F(CameraIngameControllerTest, AShakeJittersWithinItsMagnitudeForHalfASecondThenStandsWhereTheFocusFramesTheStage) {
    struct Case {
        std::string name;
        bool moving;
        bool modified;
        Vector3 rest;
    };
    // A modified song's framing is kept too: going back to the plain one would jump the camera.
    const Case cases[] = {
        {"movement off", false, false, {}},
        {"on the player", true, false, kPlayer},
        {"on the player of a modified song", true, true, kModPlayer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ForgetGameplayState();
        Build(c.moving);
        game::DataManager::isPlayingMod = c.modified;
        Post(EventID::OnPlayerNoteNoticeEarly);
        // A shake asked for during a glide is skipped, so the glide has to end first. With
        // movement off the notice does nothing and the camera rests at the origin.
        Settle();
        controller_->DoShakeCamera();
        EXPECT_TRUE(controller_->isShaking);
        bool moved = false;
        for (int frame = 0; frame < 28; ++frame) {
            app().Step();
            const Vector3 offset = position() - c.rest;
            // One step of at most half the magnitude a frame, from the first call on.
            const float reach = 0.025f * static_cast<float>(frame + 2) + 1e-5f;
            EXPECT_LE(std::abs(offset.x), reach);
            EXPECT_LE(std::abs(offset.y), reach);
            EXPECT_FLOAT_EQ(offset.z, 0.0f);
            moved = moved || offset.x != 0.0f || offset.y != 0.0f;
        }
        EXPECT_TRUE(moved);
        // 28 and 4 frames make 0.533 s, just past the half second, when the camera must be back on
        // its resting place whatever the jitter added up to.
        app().Step(4);
        EXPECT_FALSE(controller_->isShaking);
        ExpectAt(position(), c.rest, "after the shake");
        engine::Object::Destroy(camera_->gameObject());
        app().Step();
    }
}

TEST_F(CameraIngameControllerTest, AShakeIsSkippedWhileGlidingAndAGlideCutsAShakeShort) {
    Build(true);
    Post(EventID::OnPlayerNoteNoticeEarly);
    // 0.083 s into a glide of half a second, so the camera is certainly still moving when the
    // shake is asked for.
    app().Step(5);
    controller_->DoShakeCamera();
    EXPECT_FALSE(controller_->isShaking);
    // Runs the glide out: the refused shake is not kept for later, or it would disturb the
    // position checked next.
    Settle();
    ExpectAt(position(), kPlayer, "the glide's end, untouched");

    controller_->DoShakeCamera();
    app().Step(5);
    Post(EventID::OnEnemyNoteNoticeEarly);
    // No step since the notice, so the shake is ended by the glide's start and not by its own time
    // running out. The player's hold is long over by then, so the opponent's notice is followed.
    EXPECT_FALSE(controller_->isShaking);
    Settle();
    ExpectAt(position(), kEnemy, "the new focus");
}

}  // namespace
