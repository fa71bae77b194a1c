// Reaction of a scene-wired per-state listener.
#include "game/flow/GameStateMultiListener.h"

#include "game/flow/GameStateManager.h"

namespace game {

// Follows the global state from Awake to OnDestroy and runs the action list wired to the state
// just entered. OnStateChanged drops a repeat, records the state and asks ActionsFor for the
// matching list.
void GameStateMultiListener::Awake() {
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &GameStateMultiListener::OnStateChanged));
}

void GameStateMultiListener::OnDestroy() {
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &GameStateMultiListener::OnStateChanged));
}

const SceneActions* GameStateMultiListener::ActionsFor(GameState state) const {
    switch (state) {
        case GameState::Idle: return &Idle;
        case GameState::Init: return &Init;
        case GameState::Ready: return &Ready;
        case GameState::Play: return &Play;
        case GameState::WaitGameOver: return &WaitGameOver;
        case GameState::GameOver: return &GameOver;
        case GameState::WaitComplete: return &WaitComplete;
        case GameState::Complete: return &Complete;
        // Null means the state has no list, as with Pause. OnStateChanged has recorded it all the
        // same, so going Play, Pause, Play runs the Play list twice.
        default: return nullptr;
    }
}

void GameStateMultiListener::OnStateChanged(GameState current, GameState, const std::any&) {
    if (current == currentState) return;
    currentState = current;
    if (const SceneActions* actions = ActionsFor(current)) RunActions(*actions);
}

}  // namespace game
