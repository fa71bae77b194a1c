// Runs scene-wired actions when the game enters one of chosen states, optionally later.
#pragma once

#include <any>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/flow/GameState.h"
#include "game/flow/SceneActions.h"

namespace game {

class GameStateListener : public engine::Component {
public:
    std::vector<GameState> gameStates;
    // Seconds of real time; 0 runs the actions at once.
    float delayToAction = 0;
    SceneActions onStageChanged;
    GameState currentState = GameState::None;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    engine::Routine RunDelayed(float seconds);
};

}  // namespace game
