// The aim and the gun of the shooter mode, with plain shapes for pictures not painted yet.
#include "game/scenes/ShooterRig.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/SkeletonAnimation.h"
#include "engine/graphics/SpriteFactory.h"
#include "game/gameplay/GunAnimController.h"
#include "game/scenes/StageBuilder.h"

namespace game {

namespace {

using engine::Color;

// Above the notes, below the hit splashes.
constexpr int kGunOrder = 22;
// Higher than the gun's 22, so the aim is drawn over the gun that hangs under it.
constexpr int kAimOrder = 24;
// World units.
constexpr float kGunDrop = 1.0f;
constexpr float kGunHeight = 1.3f;
constexpr float kAimSize = 1.1f;
constexpr float kShotSeconds = 0.15f;

// Pictures come at whatever size they were painted; each is shown `height` units tall.
std::vector<engine::Sprite> Frames(BattleArt& art, const std::string& stem, float height) {
    std::vector<engine::Sprite> frames;
    // Frames are numbered from 0 and the first missing number ends the list: with _0, _1 and _3
    // present, only two frames load. No picture at all gives an empty list, which GunAnimations
    // takes as the sign to use a moving pose instead.
    for (int frame = 0;; ++frame) {
        const std::string resource = stem + "_" + std::to_string(frame);
        if (!BattleArt::Has(resource)) break;
        const auto probe = art.Sprite(resource);
        if (!probe || probe->size().y <= 0.0f) break;
        // The first load is only for measuring: its height in units times the default density
        // gives pixels, and dividing by `height` gives the density to load with. A picture 260
        // pixels tall shown 1.3 units tall needs 200 pixels per unit.
        const float pixelsPerUnit = probe->size().y * engine::Sprite::kDefaultPixelsPerUnit / height;
        if (auto sprite = art.Sprite(resource, {0.5f, 0.5f}, pixelsPerUnit)) frames.push_back(*sprite);
    }
    return frames;
}

engine::SkeletonAnimationClip Clip(std::string name, std::vector<engine::Sprite> frames, float framesPerSecond) {
    engine::SkeletonAnimationClip clip;
    clip.name = std::move(name);
    clip.frames = std::move(frames);
    clip.framesPerSecond = framesPerSecond;
    return clip;
}

// Both clips are stored under the names the controller holds, so the controller must exist before
// this is called. Each clip falls back by itself: a painted idle can go with a plain shot.
std::shared_ptr<const engine::SkeletonData> GunAnimations(BattleArt& art, const GunAnimController& names) {
    auto data = std::make_shared<engine::SkeletonData>();
    engine::SkeletonAnimationClip idle = Clip(names.gunIdleAnim, Frames(art, "shooter/gun_idle", kGunHeight), 8.0f);
    if (idle.frames.empty()) {
        // The plain gun breathes so that it reads as held.
        idle.poseDuration = 1.2f;
        idle.pose = [](float seconds) {
            engine::SpritePose pose;
            // 6.2831853 is a full turn in radians, so one sine wave fills the 1.2 seconds and the
            // loop ends where it began. The gun is highest, 0.04 units up, at 0.3 seconds.
            pose.offset.y = 0.04f * std::sin(seconds / 1.2f * 6.2831853f);
            return pose;
        };
    }
    engine::SkeletonAnimationClip shot = Clip(names.gunShootAnim, Frames(art, "shooter/gun_action", kGunHeight), 20.0f);
    if (shot.frames.empty()) {
        // A kick down that springs back.
        shot.poseDuration = kShotSeconds;
        shot.pose = [](float seconds) {
            engine::SpritePose pose;
            // `left` falls from 1 to 0 over the shot. At the start the gun sits 0.25 units low,
            // 1.1 wide and 0.9 tall; halfway it is 0.125 low, and at the end it is back at rest.
            const float left = 1.0f - seconds / kShotSeconds;
            pose.offset.y = -0.25f * left;
            pose.scale = {1.0f + 0.1f * left, 1.0f - 0.1f * left};
            return pose;
        };
    }
    data->AddAnimation(std::move(idle));
    data->AddAnimation(std::move(shot));
    return data;
}

engine::Sprite PlainGun() {
    const engine::ShapeStyle style{.fill = Color::FromBytes(70, 76, 96), .outline = Color::FromBytes(20, 22, 34), .outlineWidth = 6.0f};
    // The shape's 130 pixels spread over kGunHeight give 100 pixels per unit, so the plain gun
    // stands as tall as painted frames do.
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::RoundedRect(60, 130, 18.0f, style), {0.5f, 0.5f}, 130.0f / kGunHeight);
}

engine::Sprite PlainAim() {
    return engine::SpriteFactory::ToSprite(engine::SpriteFactory::Ring(120, 12.0f, Color::FromBytes(255, 90, 90)), {0.5f, 0.5f},
                                           120.0f / kAimSize);
}

}  // namespace

engine::GameObject& ShooterRig::BuildGun(engine::Transform& parent, BattleArt& art, engine::Vector3 local) {
    engine::GameObject& gun = engine::GameObject::Create("Gun", parent);
    // Kept inactive while it is put together, so it is switched on only once the skeleton has its
    // renderer and the controller has its skeleton.
    gun.SetActive(false);
    gun.transform().SetLocalPosition(local);
    auto& renderer = StageBuilder::AddSprite(gun, PlainGun(), kGunOrder);
    auto& controller = gun.AddComponent<GunAnimController>();
    auto& skeleton = gun.AddComponent<engine::SkeletonAnimation>(GunAnimations(art, controller));
    skeleton.SetTarget(&renderer);
    controller.skeletonAnimation.Reset(&skeleton);
    gun.SetActive(true);
    return gun;
}

engine::Transform& ShooterRig::Build(engine::GameObject& parent, BattleArt& art) {
    engine::GameObject& aim = engine::GameObject::Create("Aim", parent.transform());
    // A world position, so the aim starts at kAimStart wherever the parent stands.
    aim.transform().SetPosition(kAimStart);
    const auto painted = BattleArt::Has("shooter/aim") ? art.Sprite("shooter/aim") : std::nullopt;
    // The 0 is never used as a density: without a painted picture the next line takes the plain
    // ring, which brings its own.
    const float pixelsPerUnit = painted ? painted->size().y * engine::Sprite::kDefaultPixelsPerUnit / kAimSize : 0.0f;
    const auto sprite = painted ? art.Sprite("shooter/aim", {0.5f, 0.5f}, pixelsPerUnit) : std::optional<engine::Sprite>(PlainAim());
    StageBuilder::AddSprite(aim, sprite, kAimOrder);
    // As a child of the aim the gun follows each of its moves, one unit below: at the start it is
    // at height 3.45.
    BuildGun(aim.transform(), art, {0.0f, -kGunDrop, 0.0f});
    return aim.transform();
}

void ShooterRig::PlaceCharacterAnchor(engine::Transform& anchor, engine::Vector2 offset) {
    // The mirrored x scale turns the offset round, so x is added here and y subtracted. For an
    // offset of (2, 1) the anchor goes to (0.9, 2.2); the character then lands at 0.9 - 0.9 = 0
    // and 2.2 + 0.45 = 2.65, the feet. This holds while the anchor's parents are neither scaled
    // nor rotated.
    anchor.SetPosition({kCharacterFeet.x + kCharacterScale * offset.x, kCharacterFeet.y - kCharacterScale * offset.y, kCharacterFeet.z});
    anchor.SetLocalScale({-kCharacterScale, kCharacterScale, 1.0f});
}

}  // namespace game
