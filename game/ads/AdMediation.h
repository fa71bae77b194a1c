// The ad networks.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class AdMediation : std::int32_t {
    NONE = 0,
    IRON = 1,
    MAX = 2,
    ADMOD = 3,
    APPOPEN = 4,
};

// The member name, as logs and analytics write it.
constexpr std::string_view ToString(AdMediation mediation) {
    constexpr std::array<std::string_view, 5> kNames{"NONE", "IRON", "MAX", "ADMOD", "APPOPEN"};
    const auto index = static_cast<std::size_t>(mediation);
    return index < kNames.size() ? kNames[index] : std::string_view("NONE");
}

}  // namespace game
