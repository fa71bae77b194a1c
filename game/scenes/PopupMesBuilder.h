// Makes the general message box (PopupMes) on a canvas.
#pragma once

#include "engine/core/GameObject.h"
#include "game/scenes/BattleArt.h"
#include "game/ui/PopupMes.h"

namespace game {

class PopupMesBuilder {
public:
    static PopupMes& Build(engine::GameObject& canvas, BattleArt& art);
};

}  // namespace game
