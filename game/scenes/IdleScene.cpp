// The menu backdrop: the current song's stage, its opponent, the player and the partner in their idle pose;
// in the shooter mode the player holds the gun.
#include "game/scenes/IdleScene.h"

#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteAnimator.h"
#include "game/data/DataManager.h"
#include "game/scenes/BattleArt.h"
#include "game/scenes/BattleScene.h"
#include "game/scenes/ShooterRig.h"
#include "game/scenes/StageBuilder.h"
#include "game/screens/shop/CharacterSkinChanger.h"
#include "game/screens/shop/InshopCharacterSwitcher.h"
#include "game/screens/shop/PlayerPreview.h"
#include "game/screens/shop/UnlockBurst.h"

namespace game {

namespace {

// Builds the whole backdrop in one pass: camera, stage, the three idling singers under one parent
// object, then the shop's figures on a stage of their own. Both public builders run the same code
// and differ in the player's gun alone. The art lookup is a local of that pass, so the shop
// preview, which makes its model later, carries a shared copy. The switcher receives references to
// the idle cast and the shop's figures, which is how one can replace the other without a rebuild.
constexpr int kPartnerOrder = -50;
// Ten above the partner, so the two singers draw over her; the shop's burst takes one more, -39,
// to draw over the figures.
constexpr int kSingersOrder = -40;
constexpr const char* kIdle = "idle";

// The renderer starts with no sprite: the skeleton is given it as target and fills it from the
// idle pose. The object is returned so that callers can hide it or attach things to it.
engine::GameObject& Singer(engine::GameObject& parent, BattleArt& art, const std::string& name, const std::string& resource,
                           engine::Vector3 position, float scale, int order) {
    engine::GameObject& object = engine::GameObject::Create(name, parent.transform());
    object.transform().SetLocalPosition(position);
    object.transform().SetLocalScale({scale, scale, 1.0f});
    auto& renderer = StageBuilder::AddSprite(object, std::nullopt, order);
    // Asks for the one animation the backdrop plays, under its own name, so the battle poses are
    // not requested.
    const std::map<std::string, std::string, std::less<>> idleOnly{{kIdle, kIdle}};
    auto& skeleton = object.AddComponent<engine::SkeletonAnimation>(art.Character(resource, idleOnly));
    skeleton.SetStartingAnimation(kIdle);
    skeleton.SetTarget(&renderer);
    // A resource that belongs to no wearer gets no skin changer and keeps the look it was built
    // with.
    if (const auto wearer = CharacterSkinChanger::WearerOf(resource)) object.AddComponent<CharacterSkinChanger>().character = *wearer;
    return object;
}

// While the shop is open: the character of its tab alone, large, left of the shop's preview card,
// and a burst when a skin is granted. The idle cast comes back with the next Idle, which
// reloads this scene.
void ShopStage(engine::Scene& scene, BattleArt& art, engine::GameObject& idleCast) {
    engine::GameObject& stage = scene.CreateGameObject("InShop");
    // Tied to the camera's height, so the figures keep their place on screen if that changes.
    // Children add their own offsets: the burst ends up at kCameraY + 2.8 + 2.2 = kCameraY + 5.0.
    stage.transform().SetPosition({-2.7f, BattleScene::kCameraY + 2.8f, 0.0f});
    engine::GameObject& boy = engine::GameObject::Create("BoyInShop", stage.transform());
    boy.SetActive(false);
    auto& preview = boy.AddComponent<PlayerPreview>();
    // The callback below outlives this function and the caller's art, so it owns a copy instead of
    // holding the reference.
    const auto shared = std::make_shared<BattleArt>(art);
    preview.createModel = [shared](const CharacterData& character, engine::Transform& parent) {
        return &Singer(parent.gameObject(), *shared, "Model", character.modelTemplate, {}, 0.9f, kSingersOrder);
    };
    engine::GameObject& girl = Singer(stage, art, "GirlInShop", "characters/girlfriend", {}, 0.9f, kSingersOrder);
    girl.SetActive(false);

    engine::GameObject& burst = engine::GameObject::Create("NewUnlockParticle", stage.transform());
    burst.transform().SetLocalPosition({0.0f, 2.2f, -1.0f});
    burst.transform().SetLocalScale({2.2f, 2.2f, 1.0f});
    auto& renderer = StageBuilder::AddSprite(burst, std::nullopt, kSingersOrder + 1);
    engine::SpriteAnimationClip clip;
    clip.name = "burst";
    // A frame without a sprite is left out and the clip gets shorter: five frames at 10 per second
    // last 0.5 s, four last 0.4 s.
    for (int frame = 0; frame < 5; ++frame)
        if (auto sprite = art.Sprite("fx/splash_up_" + std::to_string(frame))) clip.frames.push_back(*sprite);
    clip.framesPerSecond = 10.0f;
    clip.loop = false;
    auto& animator = burst.AddComponent<engine::SpriteAnimator>();
    animator.SetTarget(&renderer);
    animator.AddClip(std::move(clip));
    auto& replay = burst.AddComponent<UnlockBurst>();
    replay.animator.Reset(&animator);
    // The same string as the clip's name above; the two have to change together.
    replay.clip = "burst";

    auto& switcher = stage.AddComponent<InshopCharacterSwitcher>();
    switcher.boyInShop.Reset(&boy);
    switcher.girlCharacter.Reset(&girl);
    // The parent of the whole cast, so a single reference covers partner, opponent and player.
    switcher.boyInStateIdle.Reset(&idleCast);
    switcher.newUnlockParticle.Reset(&burst);
}

}  // namespace

void IdleScene::Build(engine::Scene& scene) { BuildCast(scene, false); }

void IdleScene::BuildShooter(engine::Scene& scene) { BuildCast(scene, true); }

void IdleScene::BuildCast(engine::Scene& scene, bool shooter) {
    BattleArt art;
    // Read once here, so a later change of song shows when the scene is built again.
    const auto song = DataManager::CurrentScene();
    StageBuilder::BuildCamera(scene);
    StageBuilder::BuildStage(scene, art, song ? song->background : std::string());
    engine::GameObject& cast = scene.CreateGameObject("Characters");
    // Covers both having no song and a song that names no opponent, so the figure never gets an
    // empty resource name.
    const std::string opponent = song && !song->characterTemplate.empty() ? song->characterTemplate : "characters/luna";
    Singer(cast, art, "Girlfriend", "characters/girlfriend", {0.0f, 10.9f, 5.0f}, 0.8f, kPartnerOrder);
    Singer(cast, art, "Enemy", opponent, {-5.8f, 6.6f, 0.0f}, 1.0f, kSingersOrder);
    engine::GameObject& main = Singer(cast, art, "Main", "characters/boyfriend", {5.8f, 6.6f, 0.0f}, 1.0f, kSingersOrder);
    // Beside the hand the player faces with, as the battle's gun looks to be held.
    if (shooter) ShooterRig::BuildGun(main.transform(), art, {-0.95f, 1.3f, 0.0f});
    ShopStage(scene, art, cast);
}

}  // namespace game
