// The keyboard layout of the four lanes and of the song keys, as the engine names keys.
#pragma once

#include <array>
#include <string>

namespace game {

// Lanes in order Left, Down, Up, Right.
struct SavedKeybinds {
    using LaneKeys = std::array<std::string, 4>;

    LaneKeys primary4K{"A", "S", "W", "D"};
    LaneKeys secondary4K{"Left", "Down", "Up", "Right"};
    std::string startSongKeyCode = "Space";
    std::string pauseKeyCode = "Return";
    std::string resetKeyCode = "R";
};

}  // namespace game
