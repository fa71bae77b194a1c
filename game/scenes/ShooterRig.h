// The shooter mode's props at the bottom of the stage: the aim over the strum line with the gun under it.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "game/scenes/BattleArt.h"

namespace game {

class ShooterRig {
public:
    // The aim starts between the two sides, where the rest touch is, so no lane fires before a move.
    static constexpr engine::Vector3 kAimStart{0.0f, 4.45f, 0.0f};
    // The bottom character stands in the gap between the two sides, small enough to fit it.
    static constexpr engine::Vector3 kCharacterFeet{0.0f, 2.65f, 0.0f};
    static constexpr float kCharacterScale = 0.45f;

    // "Aim" under `parent` at kAimStart, drawn from shooter/aim.png, with "Gun" under it playing
    // the idle and shot animations of shooter/gun_idle_<f>.png and shooter/gun_action_<f>.png.
    // Missing pictures are drawn as plain shapes. Returns the aim.
    static engine::Transform& Build(engine::GameObject& parent, BattleArt& art);
    // "Gun" alone, idling at `local` under `parent`.
    static engine::GameObject& BuildGun(engine::Transform& parent, BattleArt& art, engine::Vector3 local);
    // Where the bottom character's anchor goes so that a character placed at `offset` in it stands
    // at kCharacterFeet; the anchor is mirrored (the art faces left, the facing expects right).
    static void PlaceCharacterAnchor(engine::Transform& anchor, engine::Vector2 offset);
};

}  // namespace game
