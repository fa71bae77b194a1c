// Loading of the main scene from the splash scene.
#include "game/flow/SplashScene.h"

#include "engine/core/AsyncOperation.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"

namespace game {

void SplashScene::Awake() { StartCoroutine(DoLoad()); }

engine::Routine SplashScene::DoLoad() {
    engine::SceneManager& scenes = engine::SceneManager::current();
    const auto operation = scenes.LoadSceneAsync(sceneIndex, loadMode);
    if (!operation) {
        engine::Log::Error("[SplashScene] cannot load scene " + std::to_string(sceneIndex));
        co_return;
    }
    operation->SetAllowSceneActivation(true);
    const auto nearlyLoaded = [operation] { return operation->progress() >= 0.9f; };
    const auto loaded = [operation] { return operation->isDone(); };
    co_await engine::Wait::Until(nearlyLoaded);
    co_await engine::Wait::Until(loaded);
    // Reached for an additive load only: a single load replaces this scene, ending the
    // routine, and makes the new scene active by itself.
    if (engine::Scene* loaded = scenes.GetSceneByBuildIndex(sceneIndex)) scenes.SetActiveScene(*loaded);
}

}  // namespace game
