// The scene builders: the objects and references each scene holds.
#include "game/scenes/GameScenes.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundManager.h"
#include "game/data/AssetLoadError.h"
#include "game/data/BundlesDataConfigsLoader.h"
#include "game/data/CharactersAssetLoader.h"
#include "game/data/CoinManager.h"
#include "game/data/ConfigAssetLoader.h"
#include "game/data/DataManager.h"
#include "game/data/GameStatisticsManager.h"
#include "game/data/ScenesAssetLoader.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/SplashScene.h"
#include "game/gameplay/CameraUIController.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/GameVersion.h"
#include "game/scenes/IdleScene.h"
#include "game/scenes/MenuSceneBuilder.h"
#include "game/scenes/SceneNames.h"

#include <memory>
#include <string>

namespace game {

namespace {

// A malformed data file leaves its asset out; the game goes on with the others.
template <class Load>
auto LoadAsset(Load load) -> std::shared_ptr<decltype(load())> {
    // The result type follows from what the loader returns, so one helper serves all the assets.
    // Only AssetLoadError is turned into a log entry and a null pointer; another exception passes
    // through to the caller and stops the scene's build.
    try {
        return std::make_shared<decltype(load())>(load());
    } catch (const AssetLoadError& error) {
        engine::Log::Error(std::string("[DataManager] ") + error.what());
        return nullptr;
    }
}

// Each asset is loaded on its own, so one failure leaves that pointer null and the following loads
// still run. Code reading these fields has to allow for null.
void AddDataManager(engine::Scene& scene) {
    DataManager& data = scene.CreateGameObject("DataManager").AddComponent<DataManager>();
    data.configAsset = LoadAsset(&ConfigAssetLoader::LoadPackaged);
    // LoadAsset calls its loader without arguments, so the character type is bound in a lambda.
    // The two calls share a loader and differ just in the type, filling separate fields.
    data.charactersAsset = LoadAsset([] { return CharactersAssetLoader::LoadPackaged(eCharacterType::boyfriend); });
    data.girl_charactersAsset = LoadAsset([] { return CharactersAssetLoader::LoadPackaged(eCharacterType::girlfriend); });
    data.scenesAsset = LoadAsset(&ScenesAssetLoader::LoadPackaged);
    data.bundleSongsAsset = LoadAsset(&BundlesDataConfigsLoader::LoadPackaged);
    data.buildNumber = GameVersion::kBuildNumber;
}

}  // namespace

// Stores a builder function under each scene name; no scene is built here. The content choice
// affects the main scene alone, and the battle and idle scenes are registered either way. GameHost
// calls this before loading the splash scene, and a new scene needs its entry here to be loadable
// by name.
void GameScenes::RegisterAll(engine::SceneManager& scenes, Content content) {
    scenes.RegisterScene(scenes::kSplash, &GameScenes::BuildSplash);
    scenes.RegisterScene(scenes::kMain, content == Content::WholeGame ? &GameScenes::BuildWholeGameMain : &GameScenes::BuildMain);
    scenes.RegisterScene(scenes::kIdle, &IdleScene::Build);
    scenes.RegisterScene(scenes::kBattle, &BattleScene::Build);
    scenes.RegisterScene(scenes::kIdleShooter, &IdleScene::BuildShooter);
    scenes.RegisterScene(scenes::kBattleShooter, &BattleScene::BuildShooter);
}

void GameScenes::BuildSplash(engine::Scene& scene) { scene.CreateGameObject("Splash").AddComponent<SplashScene>(); }

// Creates the managers, the screens' camera and the event system, each on its own object.
// GameHost::isBooted looks for this scene by name and then for the state manager's instance and
// the loaded game data, so leaving out either of those two managers would keep a host from
// counting as booted.
void GameScenes::BuildMain(engine::Scene& scene) {
    scene.CreateGameObject("GameStateManager").AddComponent<GameStateManager>();
    AddDataManager(scene);
    scene.CreateGameObject("CoinManager").AddComponent<CoinManager>();
    scene.CreateGameObject("GameStatisticsManager").AddComponent<GameStatisticsManager>();
    scene.CreateGameObject("SoundManager").AddComponent<SoundManager>();
    // The screens' camera: untagged, so a stage's own camera takes over while one is loaded; in
    // between it clears the frame as the renderer would without one.
    engine::GameObject& uiCamera = scene.CreateGameObject("UI Camera");
    uiCamera.AddComponent<engine::Camera>().SetBackgroundColor(engine::Color::black());
    // Shares the object with the camera, so the controller sits beside the component it is named
    // for.
    uiCamera.AddComponent<CameraUIController>();
    // Routes the mouse and touches to every scene's buttons.
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
}

void GameScenes::BuildWholeGameMain(engine::Scene& scene) {
    // The shared part is built first and the menu is added to the same scene, so the managers and
    // the event system already exist when the menu builder runs. A manager added to BuildMain
    // reaches both versions of the main scene.
    BuildMain(scene);
    MenuSceneBuilder::Build(scene);
}

}  // namespace game
