// Builds the menu backdrops "2_Idle" and "2_Idle_Shooter": the battle's stage with the singers idling, behind the menus.
#pragma once

#include "engine/core/Scene.h"

namespace game {

class IdleScene {
public:
    static void Build(engine::Scene& scene);
    // The shooter mode's: the player holds the gun.
    static void BuildShooter(engine::Scene& scene);

private:
    static void BuildCast(engine::Scene& scene, bool shooter);
};

}  // namespace game
