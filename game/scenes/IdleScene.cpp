// The menu backdrop: the current song's stage, its opponent, the player and the partner in their idle pose.
#include "game/scenes/IdleScene.h"

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "game/data/DataManager.h"
#include "game/scenes/BattleArt.h"
#include "game/scenes/StageBuilder.h"

namespace game {

namespace {

constexpr int kPartnerOrder = -50;
constexpr int kSingersOrder = -40;
constexpr const char* kIdle = "idle";

void Singer(engine::GameObject& parent, BattleArt& art, const std::string& name, const std::string& resource,
            engine::Vector3 position, float scale, int order) {
    engine::GameObject& object = engine::GameObject::Create(name, parent.transform());
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = StageBuilder::AddSprite(object, std::nullopt, order);
    const std::map<std::string, std::string, std::less<>> idleOnly{{kIdle, kIdle}};
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(art.Character(resource, idleOnly));
    skeleton.SetStartingAnimation(kIdle);
    skeleton.SetTarget(&renderer);
}

}  // namespace

void IdleScene::Build(engine::Scene& scene) {
    BattleArt art;
    const auto song = DataManager::CurrentScene();
    StageBuilder::BuildCamera(scene);
    StageBuilder::BuildStage(scene, art, song ? song->background : std::string());
    engine::GameObject& cast = scene.CreateGameObject("Characters");
    const std::string opponent = song && !song->characterTemplate.empty() ? song->characterTemplate : "characters/luna";
    Singer(cast, art, "Girlfriend", "characters/girlfriend", {0.0f, 10.9f, 5.0f}, 0.8f, kPartnerOrder);
    Singer(cast, art, "Enemy", opponent, {-5.8f, 6.6f, 0.0f}, 1.0f, kSingersOrder);
    Singer(cast, art, "Main", "characters/boyfriend", {5.8f, 6.6f, 0.0f}, 1.0f, kSingersOrder);
}

}  // namespace game
