// A booted main scene (state manager, scene helper, content loader, loading screen) with a
// menu backdrop and a play scene whose conductor a test makes ready, on the manual clock.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioBuffer.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/screenflow/LoadGameContent.h"
#include "game/flow/screenflow/SceneHelper.h"
#include "game/gameplay/Song.h"
#include "game/ui/UILoadGame.h"
#include "tests/game/support/GameFixture.h"
#include "tests/game/support/ScreenFlowState.h"

namespace testing_support {

// Builds the small world the screen flow tests run in: three registered scenes, a tween manager
// driven from the app's frame loop, and helpers to boot the main scene and list what is loaded.
// The constructor only registers the scenes; a derived fixture calls BootMain, which loads the
// main scene with its managers and loading screen. Tests that prepare a song also call
// MakeSongReadyOnInit before the game reaches Init, since it acts on that state change.
class ScreenFlowTest : public GameTest {
    // Declared first, so it is constructed before the constructor body runs and destroyed after
    // tweens_.
    ForgottenState<ForgetScreenFlowState> forgotten_;

protected:
    ScreenFlowTest() {
        // Tweens move only when the app is stepped. Both deltas are passed on, so a tween on
        // unscaled time keeps running while the time scale is zero.
        app().AddFrameHook(engine::FramePhase::Tweens, [this] {
            tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
        });
        engine::SceneManager& scenes = app().sceneManager();
        scenes.RegisterScene("1_Main", [](engine::Scene& scene) {
            scene.CreateGameObject("GameStateManager").AddComponent<game::GameStateManager>();
            scene.CreateGameObject("SceneHelper").AddComponent<game::SceneHelper>();
            scene.CreateGameObject("LoadGameContent").AddComponent<game::LoadGameContent>();
            game::UILoadGame& loading = scene.CreateGameObject("UILoadGame").AddComponent<game::UILoadGame>();
            engine::GameObject& panel = scene.CreateGameObject("Panel");
            panel.transform().SetParent(&loading.transform());
            // The loading screen needs its animation before it first runs, so it is wired while
            // the scene is being built. The animation sits on a child panel, not on the loading
            // object itself.
            loading.anim = &panel.AddComponent<game::UIAnimation>();
        });
        scenes.RegisterScene("2_Idle", [](engine::Scene& scene) { scene.CreateGameObject("Backdrop"); });
        scenes.RegisterScene("3_Battle", [](engine::Scene& scene) {
            scene.CreateGameObject("Song").AddComponent<game::Song>();
        });
    }

    void BootMain() {
        app().sceneManager().LoadScene("1_Main");
        // Gives the new components their first frames, so a test starts with managers that are
        // already running.
        app().Step(2);
    }

    // What the in-game manager and the conductor do on Init for a song whose audio loads,
    // and whose chart is built when chartReady.
    void MakeSongReadyOnInit(bool chartReady) {
        game::GameStateManager::OnStateChanged.Add(game::StateDelegate(this, [chartReady](game::GameState s, game::GameState, const std::any&) {
            // The conductor belongs to the play scene, so an Init reached without that scene
            // loaded leaves everything untouched.
            if (s != game::GameState::Init || !game::Song::instance) return;
            game::Song::instance->musicClip = std::make_shared<engine::AudioBuffer>(
                engine::AudioClip("test", 1, 44100, std::vector<float>(64, 0.0f)));
            // Set on every Init, so false also clears a ready flag left from before. The clip is
            // assigned either way, which limits the failure to the chart.
            game::Song::InitSongDone = chartReady;
        }));
    }

    // Names come in the scene manager's own order, so a test compares the load order as well, with
    // the main scene first.
    std::vector<std::string> SceneNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < app_const().sceneManager().sceneCount(); ++i)
            names.push_back(app_const().sceneManager().GetSceneAt(i).name());
        return names;
    }

    engine::TweenManager& tweens() { return tweens_; }

private:
    // The base class offers only a non-const app(), which SceneNames cannot call. The cast is well
    // defined because the test framework creates fixtures as non-const objects.
    engine::Application& app_const() const { return const_cast<ScreenFlowTest*>(this)->app(); }

    engine::TweenManager tweens_;
};

}  // namespace testing_support
