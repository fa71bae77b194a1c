// What a daily-login reward gives.
#pragma once

#include <cstdint>

namespace game {

enum class RewardType : std::int32_t {
    Cash = 0,
    Character = 1,
};

}  // namespace game
