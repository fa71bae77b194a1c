// The scene builders: the objects and references each scene holds.
#include "game/scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/SplashScene.h"
#include "game/scenes/SceneNames.h"

namespace game {

void GameScenes::RegisterAll(engine::SceneManager& scenes) {
    scenes.RegisterScene(scenes::kSplash, &GameScenes::BuildSplash);
    scenes.RegisterScene(scenes::kMain, &GameScenes::BuildMain);
}

void GameScenes::BuildSplash(engine::Scene& scene) { scene.CreateGameObject("Splash").AddComponent<SplashScene>(); }

void GameScenes::BuildMain(engine::Scene& scene) {
    scene.CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
}

}  // namespace game
