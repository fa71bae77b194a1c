// The short messages the game shows the player: notices and errors.
#pragma once

#include <string>

namespace game {

// Until the toast screen exists the texts only reach the log; callers already speak
// through this, so they stay as they are when it appears.
class UIToast {
public:
    static void ShowNotice(const std::string& text);
    static void ShowError(const std::string& text);
};

}  // namespace game
