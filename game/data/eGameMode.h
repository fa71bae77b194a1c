// Normal arrows or the shooter variant of play.
#pragma once

#include <cstdint>

namespace game {

enum class eGameMode : std::int32_t {
    Normal = 0,
    Shooter = 1,
};

}  // namespace game
