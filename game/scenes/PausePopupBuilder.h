// Makes the battle's pause popup: a panel with HOME, RESTART and RESUME.
#pragma once

#include "engine/core/GameObject.h"
#include "game/gameplay/Song.h"
#include "game/scenes/BattleArt.h"
#include "game/ui/UIAnimation.h"

namespace game {

class PausePopupBuilder {
public:
    // Resume continues the song; the popup goes away once the song runs again.
    static UIAnimation& Build(engine::GameObject& canvas, BattleArt& art, Song& song);
};

}  // namespace game
