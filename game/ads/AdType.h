// The kinds of advert.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace game {

enum class AdType : std::int32_t {
    Inter = 0,
    Reward = 1,
    Banner = 2,
    AppOpen = 3,
    Rectangle = 4,
};

// The member name, as logs and analytics write it.
constexpr std::string_view ToString(AdType type) {
    constexpr std::array<std::string_view, 5> kNames{"Inter", "Reward", "Banner", "AppOpen", "Rectangle"};
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : std::string_view("Inter");
}

}  // namespace game
