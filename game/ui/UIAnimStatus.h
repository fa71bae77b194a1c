// Where a screen, popup or toast is in its show/hide cycle.
#pragma once

#include <cstdint>

namespace game {

enum class UIAnimStatus : std::int32_t {
    IsHide = 0,
    IsAnimationShow = 1,
    IsAnimationHide = 2,
    IsShow = 3,
};

}  // namespace game
