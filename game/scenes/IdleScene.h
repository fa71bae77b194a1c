// Builds the menu backdrop "2_Idle": the battle's stage with the singers idling, behind the menus.
#pragma once

#include "engine/core/Scene.h"

namespace game {

class IdleScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace game
