// Builds the battle scenes "3_Battle" and "3_Battle_Shooter": camera, stage, singers, both lane groups, pools, effects and the HUD.
#pragma once

#include "engine/core/Scene.h"

namespace game {

// The layout is portrait: the opponent's lanes on the left, the player's on the right, notes
// falling onto the lane markers near the bottom edge, the singers on the stage between.
class BattleScene {
public:
    // World layout, in units.
    static constexpr float kLaneGroupY = 4.45f;
    static constexpr float kCameraSize = 9.5f;
    static constexpr float kCameraY = kLaneGroupY - 1.9f + kCameraSize;
    static constexpr float kLaneSpacing = 1.15f;
    static constexpr float kInnerLaneX = 0.95f;

    static void Build(engine::Scene& scene);
    // The same battle played by aiming: a gun and its aim along the bottom instead of touching
    // the lanes, the player's character standing between the two sides.
    static void BuildShooter(engine::Scene& scene);

private:
    static void BuildBattle(engine::Scene& scene, bool shooter);
};

}  // namespace game
