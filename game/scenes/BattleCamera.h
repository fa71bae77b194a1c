// The battle's camera with its controller: zoom for the count-down, glides towards the singers, shakes.
#pragma once

#include "engine/core/Scene.h"
#include "game/gameplay/CameraIngameController.h"

namespace game {

class BattleCamera {
public:
    // The glides stay small: the lanes are part of the stage and must stay in view, outer
    // markers included, on the narrowest screen the camera fits.
    static constexpr engine::Vector3 kPlayerTarget{0.25f, 0.3f, 0.0f};
    static constexpr engine::Vector3 kEnemyTarget{-0.25f, 0.3f, 0.0f};
    // Modified songs have no partner on the speakers: a lower framing.
    static constexpr engine::Vector3 kModPlayerTarget{0.25f, 0.0f, 0.0f};
    static constexpr engine::Vector3 kModEnemyTarget{-0.25f, 0.0f, 0.0f};

    static CameraIngameController& Build(engine::Scene& scene);
};

}  // namespace game
