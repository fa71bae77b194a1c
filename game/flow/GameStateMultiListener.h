// Runs the scene-wired action list of each of eight game states when it is entered.
#pragma once

#include <any>

#include "engine/core/Component.h"
#include "game/flow/GameState.h"
#include "game/flow/SceneActions.h"

namespace game {

class GameStateMultiListener : public engine::Component {
public:
    SceneActions Idle;
    SceneActions Init;
    SceneActions Ready;
    SceneActions Play;
    SceneActions WaitGameOver;
    SceneActions GameOver;
    SceneActions WaitComplete;
    SceneActions Complete;
    GameState currentState = GameState::None;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnStateChanged(GameState current, GameState last, const std::any& data);
    const SceneActions* ActionsFor(GameState state) const;
};

}  // namespace game
