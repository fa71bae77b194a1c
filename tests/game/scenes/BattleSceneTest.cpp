// The battle scene under the in-game manager: tap-to-play, count-down, pause panel, quit question, camera and beat sparks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/platform/Preferences.h"
#include "engine/runtime/Display.h"
#include "game/audio/SoundObj.h"
#include "game/data/DataManager.h"
#include "game/data/GameConfigs.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/CameraIngameController.h"
#include "game/gameplay/InputController.h"
#include "game/gameplay/RatingEffectManager.h"
#include "game/gameplay/ShooterInputController.h"
#include "game/gameplay/SpectrumExtend.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UIInGame.h"
#include "game/gameplay/UIPerfectToast.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/PauseAnimPanel.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/ShooterRig.h"
#include "game/ui/PopupMes.h"
#include "tests/game/scenes/HostFixture.h"

namespace {

using game::UIAnimStatus;

// Drives one real battle on the headless host and looks at its live singletons. Prepare boots the
// game, picks the song, loads the scene beside the main one and waits until the song is ready;
// TapAndCountIn then takes the tap-to-play panel through Ready to the frame the music starts. The
// tests call them in that order, because the panel, the big text and the song used by the second
// exist only after the first. A test that must stop between the tap and the music does the tapping
// itself.
class BattleScene : public testing_support::HostTest {
protected:
    // Loads the battle on the built-in song and enters Init as the content loader does.
    void Prepare(const char* battle = game::scenes::kBattle) {
        // Outlives the host and the sources it holds.
        static engine::AudioDevice audio(engine::AudioDeviceMode::Loopback);
        // Boots before the hook is added and the scene list is read, so both meet a running app.
        ASSERT_TRUE(Boot());
        // Mixed frame by frame as the headless game does: the song clock follows the music.
        host().app().AddFrameHook(engine::FramePhase::Render, [] { audio.Render(engine::AudioDevice::kFrequency / 60); });
        // The loop has no break, so the last entry of that name wins; null entries are skipped.
        for (const auto& entry : game::DataManager::ScenesAsset->list)
            if (entry && entry->songName == "Starlight") game::DataManager::set_CurrentScene(entry);
        ASSERT_NE(game::DataManager::CurrentScene(), nullptr);
        game::DataManager::currentDifficult = "normal";
        // Additive keeps the main scene loaded, and the battle joins it.
        host().app().sceneManager().LoadScene(battle, engine::LoadSceneMode::Additive);
        // The song and the HUD are looked for over up to 30 frames, since the state change and the
        // later steps use both.
        ASSERT_TRUE(host().StepUntil([] { return game::Song::instance && game::UI_Ingame::instance; }, 30));
        // The wait that follows allows 60 * 60 * 10 = 36,000 frames, ten minutes of game time at
        // 60 frames a second; a tighter bound could run out before the decoder is done.
        game::GameStateManager::Init();
        // The music decodes on a worker in real time while the manual clock races ahead.
        ASSERT_TRUE(host().StepUntil([] { return game::Song::InitSongDone; }, 60 * 60 * 10));
    }

    // Taps the offered panel and steps to the music, noting every text the big text showed.
    std::vector<std::string> TapAndCountIn() {
        game::UI_Ingame::ShowPanelTapToPlay();
        // The tap is sent only once the panel has finished opening, as a player's would be.
        const auto& panel = *game::UI_Ingame::instance->uiAnimTapToPlay;
        EXPECT_TRUE(host().StepUntil([&] { return panel.Status() == UIAnimStatus::IsShow; }, 60));
        game::UI_Ingame::instance->OnTapToPlay();
        EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Ready);
        std::vector<std::string> shown;
        // The condition doubles as a sampler: each time it is asked, it first notes the text and
        // the sounds of that frame, then answers whether the music has started.
        EXPECT_TRUE(host().StepUntil(
            [&] {
                const std::string text = game::UIPerfectToast::instance->textMes->text();
                // Only a change from the last noted text is added, and blanks are dropped: frames
                // showing 3, 3, blank, 2 give {"3", "2"}.
                if (!text.empty() && (shown.empty() || shown.back() != text)) shown.push_back(text);
                for (game::SoundObj* sound : engine::Object::FindObjectsOfType<game::SoundObj>()) {
                    const std::string& name = sound->gameObject().name();
                    // Here the whole list is searched, not just its end, so a sound that lives for
                    // many frames, or overlaps the next one, is noted once, at its first sighting.
                    if (std::find(heard_.begin(), heard_.end(), name) == heard_.end()) heard_.push_back(name);
                }
                return game::Song::instance->songStarted;
            },
            60 * 10));
        return shown;
    }

    // The sound objects seen while counting in, by name, in order.
    std::vector<std::string> heard_;

    // Only active objects are found.
    static engine::GameObject& Object(const char* path) {
        engine::GameObject* object = engine::GameObject::Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
};

// Every lane marker lies wholly within what the camera shows.
void ExpectLanesInView(const engine::Camera& camera, const char* when) {
    const engine::PixelSize screen = camera.pixelSize();
    // Half a marker, in world units, beyond its centre.
    const float half = 0.57f;
    // The two sides mirror each other about x = 0. Three spacings beyond the inner lane lies the
    // fourth and outermost, so if its far edge is in view the lanes nearer the middle are too.
    for (const float side : {-1.0f, 1.0f}) {
        const float outer = side * (game::BattleScene::kInnerLaneX + 3.0f * game::BattleScene::kLaneSpacing + half);
        // The point tested is the marker's lower outer corner, half a marker out and half a marker
        // down from its centre.
        const engine::Vector3 edge = camera.WorldToScreenPoint({outer, game::BattleScene::kLaneGroupY - half, 0.0f});
        EXPECT_GE(edge.x, 0.0f) << when;
        EXPECT_LE(edge.x, static_cast<float>(screen.width)) << when;
        // Screen y grows upwards from 0, so this is the bottom edge; the top edge is not checked.
        EXPECT_GE(edge.y, 0.0f) << when;
    }
}

TEST_F(BattleScene, APreparedSongIsTappedIntoTheCountDownAndTheMusic) {
    Prepare();
    const game::UI_Ingame& hud = *game::UI_Ingame::instance;
    // The label shows whole seconds, rounded down: a clip of 61.8 seconds is formatted as 61.
    EXPECT_EQ(hud._timeLeftText->text(),
              game::UI_Ingame::FormatTime(static_cast<std::int64_t>(std::floor(game::Song::instance->musicClip->length()))));
    EXPECT_EQ(hud._point->text(), "0");
    EXPECT_FLOAT_EQ(hud._healthWidth, 600.0f);
    EXPECT_FALSE(hud.uiAnimTapToPlay->gameObject().activeSelf()) << "offered only once the song is prepared";
    EXPECT_EQ(game::Song::instance->noteMissClip.size(), 3u) << "the miss sounds the build generated";

    EXPECT_EQ(TapAndCountIn(), (std::vector<std::string>{"3", "2", "1", "GO"}));
    // heard_ is filled by the call above, so it can be compared only afterwards. Equality also
    // fixes the order and rules out any other sound object during the count.
    EXPECT_EQ(heard_, (std::vector<std::string>{"TempAudio - intro3", "TempAudio - intro2", "TempAudio - intro1",
                                                "TempAudio - introGo"}));
    EXPECT_EQ(game::GameStateManager::CurrentState(), game::GameState::Play);
    // Half a second lets the panel finish closing, after which its object is switched off.
    host().Step(30);
    EXPECT_FALSE(hud.uiAnimTapToPlay->gameObject().activeSelf());
}

TEST_F(BattleScene, TheMusicStartsTheCountInsLengthAfterGo) {
    Prepare();
    const game::Song& song = *game::Song::instance;
    ASSERT_NE(song.startSound, nullptr) << "the count-in the build generated";
    // These limits keep the measurement below meaningful: a clip under one second needs fewer than
    // 60 frames, well inside the loop's 120.
    EXPECT_GT(song.startSound->length(), 0.1);
    EXPECT_LT(song.startSound->length(), 1.0);
    // TapAndCountIn would run straight through to the music and lose the frame on which GO
    // appears, so the steps are made here one by one.
    game::UI_Ingame::ShowPanelTapToPlay();
    const auto& panel = *game::UI_Ingame::instance->uiAnimTapToPlay;
    ASSERT_TRUE(host().StepUntil([&] { return panel.Status() == UIAnimStatus::IsShow; }, 60));
    game::UI_Ingame::instance->OnTapToPlay();
    ASSERT_TRUE(host().StepUntil([] { return game::UIPerfectToast::instance->textMes->text() == "GO"; }, 60 * 5));
    int frames = 0;
    // Counts the frames from the first sight of GO to the start of the music; the cap ends the
    // loop if the music never starts.
    while (!song.songStarted && frames < 120) {
        host().Step();
        ++frames;
    }
    // At 60 frames a second a clip of 0.5 seconds should take 30 frames. One frame of slack is
    // allowed, because the start can fall only on a whole frame.
    EXPECT_NEAR(frames, song.startSound->length() * 60.0, 1.0);
}

TEST_F(BattleScene, ThePauseButtonPausesAndThePopupsResumeButtonResumes) {
    // Pointer clicks on the 540 x 960 screen, from its bottom-left: the canvas is drawn at half its size.
    engine::Display& display = host().EnableDisplay(engine::DisplayKind::Headless);
    // Press and release each get a frame of their own, so the game sees the button go down and
    // then come up.
    const auto click = [&](engine::Vector2 pixel) {
        display.input().InjectPointer(pixel, true);
        host().Step();
        display.input().InjectPointer(pixel, false);
        host().Step();
    };
    Prepare();
    TapAndCountIn();
    const game::Song& song = *game::Song::instance;
    // The panel is reached through the component that holds it, because a search by path finds
    // active objects only and the panel is still switched off.
    engine::GameObject& panel = Object("HUD").GetComponent<game::PauseAnimPanel>()->anim->gameObject();
    EXPECT_FALSE(panel.activeSelf());
    // At half size this pixel is the canvas point (1000, 1846), near the top right corner.
    click({500.0f, 923.0f});
    host().Step(30);
    EXPECT_TRUE(song._isSongPause);
    EXPECT_TRUE(panel.activeSelf());
    // RESUME, the right one of the popup's three buttons.
    click({410.0f, 440.0f});
    host().Step(30);
    EXPECT_FALSE(song._isSongPause);
    EXPECT_FALSE(panel.activeSelf());
}

TEST_F(BattleScene, TheBackButtonAsksWhetherToQuitOnlyWhilePlaying) {
    Prepare();
    engine::Button& back = *Object("HUD").GetComponent<game::UIInGame>()->backButton;
    // The click is raised on the button itself, so no display is needed. The 30 frames after it
    // give a wrongly opened question time to show.
    back.onClick().Invoke();
    host().Step(30);
    EXPECT_EQ(game::PopupMes::Status(), UIAnimStatus::IsHide) << "not in Init";

    // The same click is repeated in Play, so the state is what makes the difference.
    TapAndCountIn();
    back.onClick().Invoke();
    host().Step(30);
    EXPECT_EQ(game::PopupMes::Status(), UIAnimStatus::IsShow);
    EXPECT_EQ(game::PopupMes::instance->title->text(), "QUIT");
    EXPECT_EQ(game::PopupMes::instance->message->text(), "Do you really want to quit?");
    EXPECT_TRUE(game::Song::instance->songStarted) << "the song plays on under the question";
}

}  // namespace

TEST_F(BattleScene, TheCameraZoomsForTheCountDownGlidesToTheSingersAndKeepsTheLanesInView) {
    // Written before the battle loads, so the setting is in place from the controller's first
    // frame. The base fixture has just emptied the preferences and empties them again at the end.
    engine::Preferences::SetInt(game::GameConfigs::cameraMovingConfig, 1);
    Prepare();
    auto* controller = engine::Object::FindObjectOfType<game::CameraIngameController>();
    ASSERT_NE(controller, nullptr);
    const engine::Camera& camera = *controller->mainCamera;
    EXPECT_EQ(engine::Camera::main(), &camera);
    EXPECT_EQ(game::Song::instance->_ratingFXManager->cameraController, controller) << "shaken at combo check-points";
    EXPECT_FLOAT_EQ(controller->orthoSize, game::BattleScene::kCameraSize);
    ExpectLanesInView(camera, "at rest");

    game::UI_Ingame::ShowPanelTapToPlay();
    const auto& panel = *game::UI_Ingame::instance->uiAnimTapToPlay;
    ASSERT_TRUE(host().StepUntil([&] { return panel.Status() == UIAnimStatus::IsShow; }, 60));
    game::UI_Ingame::instance->OnTapToPlay();
    // One frame after the tap the camera is already at its smallest size: the zoom starts there at
    // once and does not ease towards it.
    host().Step();
    EXPECT_FLOAT_EQ(camera.orthographicSize(), controller->orthoSizeMin);
    ASSERT_TRUE(host().StepUntil([] { return game::GameStateManager::CurrentState() == game::GameState::Play; }, 90));
    // Just over half a second after Play is seen, the zoom out has ended, so the size can be
    // compared for equality.
    host().Step(31);
    EXPECT_FLOAT_EQ(camera.orthographicSize(), controller->orthoSizeMax);

    // Both singers' notes come in the song's first half minute.
    bool player = false;
    bool enemy = false;
    // The camera follows one singer at a time, so each flag stays set once its singer has been
    // seen. With the player seen at frame 100 and the enemy at frame 400, the wait ends at 400.
    // The lanes are checked along the way, on the frames where the camera moves.
    ASSERT_TRUE(host().StepUntil(
        [&] {
            player = player || controller->currCameraFocusTarget == game::CameraIngameController::eCameraFocusTarget::Player;
            enemy = enemy || controller->currCameraFocusTarget == game::CameraIngameController::eCameraFocusTarget::Enemy;
            if (controller->isMoving) ExpectLanesInView(camera, "gliding");
            return player && enemy;
        },
        60 * 30));
    host().Step(60);
    // Every notice restarts the zoom from where it is, so it closes in rather than lands.
    EXPECT_NEAR(camera.orthographicSize(), controller->orthoSize, 0.01f) << "back to the resting size once it follows the singers";
    ExpectLanesInView(camera, "on a singer");
}

TEST_F(BattleScene, EveryBeatOfTheMusicThrowsSparksFromTheSpeakersThatFallAway) {
    Prepare();
    TapAndCountIn();
    auto* sparks = engine::Object::FindObjectOfType<engine::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    // Nothing has been thrown yet, so the sparks counted next come from the beat raised by hand.
    EXPECT_EQ(sparks->particleCount(), 0);
    // The beat is raised directly, whatever the music holds at this moment. No frame is stepped
    // before the count, so the handler must emit within the call.
    game::SpectrumExtend::OnRhythmHandle.Invoke(2.0f);
    EXPECT_GE(sparks->particleCount(), 5);
    // One second is longer than the sparks may live.
    host().Step(60);
    EXPECT_EQ(sparks->particleCount(), 0);
}

TEST_F(BattleScene, TheShooterBattleAimsWithAGunInsteadOfTouchingTheLanes) {
    Prepare(game::scenes::kBattleShooter);
    EXPECT_EQ(engine::Object::FindObjectOfType<game::InputController>(), nullptr) << "touches on the lanes would press them too";
    game::ShooterInputController* shooter = game::ShooterInputController::instance;
    ASSERT_NE(shooter, nullptr);
    ASSERT_EQ(shooter->keysInputHandlers.size(), 4u);
    // A handler's place in the list must equal its lane index, 0 to 3.
    for (std::size_t lane = 0; lane < 4; ++lane) EXPECT_EQ(shooter->keysInputHandlers[lane]->index, static_cast<int>(lane));
    EXPECT_EQ(shooter->aimingTF->position(), game::ShooterRig::kAimStart);
    EXPECT_NE(engine::GameObject::Find("Gun"), nullptr);

    TapAndCountIn();
    // Checked only after the count-in, since the positions are not there before the play gets
    // ready.
    ASSERT_EQ(shooter->keysPosX.size(), 4u) << "read when the play got ready";
    EXPECT_FLOAT_EQ(shooter->keysPosX[0], game::BattleScene::kInnerLaneX);
    // The player's character stands at the bottom, in the gap between the two sides.
    game::SpinAnimController* bottom = shooter->bottomCharController.get();
    ASSERT_NE(bottom, nullptr);
    // The song must animate this very character, not a second one elsewhere in the scene.
    EXPECT_EQ(bottom, game::Song::instance->mainAnimController.get());
    const engine::Vector3 feet = bottom->transform().position();
    // Only x and y are compared; the depth is left open.
    EXPECT_NEAR(feet.x, game::ShooterRig::kCharacterFeet.x, 1e-4f);
    EXPECT_NEAR(feet.y, game::ShooterRig::kCharacterFeet.y, 1e-4f);
}
