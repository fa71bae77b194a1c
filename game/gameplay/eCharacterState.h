// The poses a singer can take.
#pragma once

#include <cstdint>

namespace game {

enum class eCharacterState : std::int32_t {
    None = 0,
    Idle = 1,
    Left = 2,
    Down = 3,
    Right = 4,
    Up = 5,
    Die = 6,
    SadLeft = 7,
    SadDown = 8,
    SadUp = 9,
    SadRight = 10,
    Sad = 11,
    HitSubNote = 12,
    HitLastSubNote = 13,
};

}  // namespace game
