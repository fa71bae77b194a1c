// Which character catalogue a skin follows: the player's or the partner's.
#pragma once

#include <cstdint>

namespace game {

enum class eCharacterType : std::int32_t {
    boyfriend = 1,
    girlfriend = 2,
};

}  // namespace game
