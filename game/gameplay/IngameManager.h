// Moves a song from loading to the count-down along the game states.
#pragma once

// Scene wiring: setupStage (optional), which dresses the stage for the song; the manager
// drives the conductor (Song::instance) and posts the count-down.

#include <any>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/flow/GameState.h"

namespace game {

// Init loads and prepares the song; Ready waits a real second and enters Play; a fresh Play
// counts 3, 2, 1, 0 (OnGameReady) one game second apart and starts the song.
class IngameManager : public engine::Component {
public:
    // Called on Init with the current song's background and its offset.
    std::function<void(const std::string& background, engine::Vector2 offset)> setupStage;  // scene

    // Data of Ready and Play: a boxed bool revive flag; anything else counts as false.
    static bool ReviveFlag(const std::any& data);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    engine::Routine DOInitGame();
    engine::Routine DoReady(bool revive);
    engine::Routine DoCountDown();
};

}  // namespace game
