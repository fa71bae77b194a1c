// The whole game in a window, from the splash to the menu and its songs, on the real clock.
#pragma once

namespace game {

class GameWindow {
public:
    // Plays until the window closes (which saves); 0.
    static int Run();
};

}  // namespace game
