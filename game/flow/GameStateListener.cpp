// Reaction of a scene-wired state listener.
#include "game/flow/GameStateListener.h"

#include <algorithm>

#include "engine/core/Wait.h"
#include "game/flow/GameStateManager.h"

namespace game {

// Follows the global state from Awake to OnDestroy and runs the wired actions when a listed state
// is entered, directly or through a delayed routine.
void GameStateListener::Awake() { GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &GameStateListener::OnStateChanged)); }

void GameStateListener::OnDestroy() {
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &GameStateListener::OnStateChanged));
}

void GameStateListener::OnStateChanged(GameState current, GameState, const std::any&) {
    if (current == currentState) return;
    // Recorded before the list is searched, so unlisted states count too: with only Play listed,
    // Play, Pause, Play runs the actions twice.
    currentState = current;
    if (std::find(gameStates.begin(), gameStates.end(), current) == gameStates.end()) return;
    if (delayToAction == 0) {
        RunActions(onStageChanged);
    } else {
        StartCoroutine(RunDelayed(delayToAction));
    }
}

engine::Routine GameStateListener::RunDelayed(float seconds) {
    co_await engine::Wait::RealSeconds(seconds);
    RunActions(onStageChanged);
}

}  // namespace game
