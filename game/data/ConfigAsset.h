// The authored configuration asset that carries the game's configuration.
#pragma once

#include "game/data/GameConfig.h"

namespace game {

struct ConfigAsset {
    GameConfig gameConfig;
};

}  // namespace game
