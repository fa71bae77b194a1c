// Songs that open by themselves once the player reaches their level (one level a won song).
#pragma once

#include "game/data/ScenesAsset.h"

#include <cstdint>

namespace game {

class LevelUnlock {
public:
    // Unlocks every locked Level song whose price, the level it asks for, is at most `level`,
    // in catalogue order, and returns them. A save from before a song was added catches up
    // here too, so it runs on every load as well as after every win.
    static ScenesAsset::Entries Reach(ScenesAsset& songs, std::int32_t level);
};

}  // namespace game
