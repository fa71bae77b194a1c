// What the player must hear of from start-up, held until a screen can show it.
#pragma once

namespace game {

// The save and the preferences are read before any screen exists; a file that could not
// be read was kept aside (engine::UnreadableFile) and the player is told on the first screen.
class StartupNotices {
public:
    // One error toast per file kept aside since the last call.
    static void ShowPending();
};

}  // namespace game
