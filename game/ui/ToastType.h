// The kinds of toast; each brings its icon, sound and time on screen.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class ToastType : std::int32_t { Loading = 0, Notification = 1, Error = 2, Unlock = 3 };

std::string_view ToString(ToastType type);

}  // namespace game
