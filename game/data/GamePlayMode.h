// The overall play style, which decides where the daily login leads.
#pragma once

#include <cstdint>

namespace game {

enum class GamePlayMode : std::int32_t {
    HyperCasual = 0,
    HybridCasual = 1,
    StageMode = 2,
};

}  // namespace game
