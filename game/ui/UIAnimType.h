// How the big centred in-game text comes and goes.
#pragma once

#include <cstdint>

namespace game {

enum class UIAnimType : std::int32_t {
    Scale = 0,
    Zoom = 1,
};

}  // namespace game
