// The screen edge a banner sits on.
#pragma once

#include <cstdint>

namespace game {

enum class BannerPos : std::int32_t {
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
};

}  // namespace game
