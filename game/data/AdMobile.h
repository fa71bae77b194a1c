// The main advertising network.
#pragma once

#include <cstdint>

namespace game {

enum class AdMobile : std::int32_t {
    IRON = 0,
    MAX = 1,
    ADMOD = 2,
};

}  // namespace game
