// The version of the game this program is.
#pragma once

#include <cstdint>

namespace game {

struct GameVersion {
    // Raised with every release; saves record the first and the latest build they saw.
    static constexpr std::int32_t kBuildNumber = 1;
};

}  // namespace game
