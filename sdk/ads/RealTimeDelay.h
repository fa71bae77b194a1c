// Delayed calls of the stand-in networks: real seconds through the current tween manager.
#pragma once

#include <functional>
#include <string_view>

namespace sdk {

// Runs `action` after `seconds` of real time, so that it completes while the game's time scale
// is 0. Without a tween manager nothing runs: a warning naming `who` says so.
void AfterRealSeconds(std::string_view who, double seconds, std::function<void()> action);

}  // namespace sdk
