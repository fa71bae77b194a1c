// The screens that offer adverts and revives.
#pragma once

#include <cstdint>

namespace game {

enum class ScreenId : std::int32_t {
    Main = 0,
    Result = 1,
    Revive = 2,
    Replay = 3,
    Suggestion_Result = 4,
};

}  // namespace game
