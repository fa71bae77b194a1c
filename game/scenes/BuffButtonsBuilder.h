// Makes the battle's buffs: the buff manager and a button for each buff on the in-game screen.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/scenes/BattleArt.h"

namespace game {

class BuffButtonsBuilder {
public:
    // The buttons stand in the gap between the two sides' lanes, where no note passes.
    static void Build(engine::Scene& scene, engine::GameObject& canvas, BattleArt& art);
};

}  // namespace game
