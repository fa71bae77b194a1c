// The outside services of the whole game, for as long as it runs: their settings, the event log
// and the Firebase platform's options.
#pragma once

namespace game {

class GameServices {
public:
    // Reads the service settings of the data folder and starts the event log with them.
    GameServices();
    // Stops the event log, sending what the collector can take in its grace time.
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
};

}  // namespace game
