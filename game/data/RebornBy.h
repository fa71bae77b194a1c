// What a revive costs.
#pragma once

#include <cstdint>

namespace game {

enum class RebornBy : std::int32_t {
    Free = 0,
    Gold = 1,
    Gem = 2,
    Ads = 3,
};

}  // namespace game
