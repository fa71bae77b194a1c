// Whether a revive continues the song or restarts it at a checkpoint.
#pragma once

#include <cstdint>

namespace game {

enum class RebornType : std::int32_t {
    Continue = 0,
    Checkpoint = 1,
};

}  // namespace game
