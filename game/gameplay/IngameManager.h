// Moves a song from loading to the count-down along the game states.
#pragma once

// Scene wiring: none; it drives the conductor (Song::instance) and posts the count-down.

#include <any>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/GameState.h"

namespace game {

// Init loads and prepares the song; Ready waits a real second and enters Play; a fresh Play
// counts 3, 2, 1, 0 (OnGameReady) one game second apart and starts the song.
class IngameManager : public engine::Component {
public:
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
