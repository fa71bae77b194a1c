// How a song or character is unlocked; the values are stored in the save.
#pragma once

#include <cstdint>

namespace game {

enum class UnlockType : std::int32_t {
    None = 0,
    Cash = 1,
    Gem = 2,
    Ads = 3,
    Star = 4,
    Level = 5,
    All = 9999,
};

}  // namespace game
