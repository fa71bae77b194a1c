// Whether adverts come from one network or several.
#pragma once

#include <cstdint>

namespace game {

enum class AdSupport : std::int32_t {
    MULTI = 0,
    SINGLE = 1,
};

}  // namespace game
