// Where a daily-login reward stands; the values are kept in the preference store.
#pragma once

#include <cstdint>

namespace game {

enum class RewardStatus : std::int32_t {
    NotTime = 0,
    CanClaim = 1,
    IsClaimed = 2,
};

}  // namespace game
