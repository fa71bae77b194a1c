// State transitions, their notifications and the level analytics.
#include "game/flow/GameStateManager.h"

#include "game/flow/LevelContext.h"
#include "game/services/AnalyticsGateway.h"

namespace game {

// Moves the one global state and notifies its subscribers. The public operations go through
// Transition, which stores the data, and SetState, which drops a repeat, shifts the current state
// into lastState and then calls the subscribers. Starting, failing and passing a level also send
// analytics once that is done.
void GameStateManager::Awake() { instance = this; }

// A destroyed manager must read as absent, not dangle.
void GameStateManager::OnDestroy() {
    // When another manager's Awake has already taken over the pointer, the end of the older one
    // must leave it alone.
    if (instance == this) instance = nullptr;
}

void GameStateManager::SetState(GameState state) {
    if (!instance || state == instance->current) return;
    instance->lastState = instance->current;
    instance->current = state;
    // Copies: a subscriber's nested transition replaces the stored data and the state, and
    // the subscribers after it must still see this change's arguments.
    const GameState now = instance->current;
    const GameState before = instance->lastState;
    const std::any data = stateChangedData;
    OnStateChanged.Invoke(now, before, data);
}

void GameStateManager::Transition(GameState target, std::any data) {
    // Stored first because SetState hands the subscribers a copy of it; a transition to the
    // current state notifies nobody but still replaces the data.
    stateChangedData = std::move(data);
    SetState(target);
}

void GameStateManager::SendLevelAnalytics(const std::string& eventName) {
    AnalyticsGateway::SendAttributionEvent(eventName);
    // The level id is asked for at the moment of sending and is empty text until LevelContext has
    // its function.
    AnalyticsGateway::SendEvent(eventName, {{"level", LevelContext::CurrentLevelId()}});
}

void GameStateManager::None(std::any data) { Transition(GameState::None, std::move(data)); }
void GameStateManager::LoadMain(std::any data) { Transition(GameState::LoadMain, std::move(data)); }

void GameStateManager::Idle(std::any data, bool force) {
    // Passing through None makes Idle a change even from Idle itself: subscribers get (None,
    // Idle), then (Idle, None). The first call still carries the previous transition's data, as
    // the new data is stored only afterwards.
    if (force) SetState(GameState::None);
    Transition(GameState::Idle, std::move(data));
}

void GameStateManager::LoadGame(std::any data) {
    Transition(GameState::LoadGame, std::move(data));
    // The subscribers have run by now, nested transitions included, so the level id is read after
    // they have reacted.
    SendLevelAnalytics("level_start");
}

void GameStateManager::Init(std::any data) { Transition(GameState::Init, std::move(data)); }
void GameStateManager::Ready(std::any data) { Transition(GameState::Ready, std::move(data)); }
void GameStateManager::Play(std::any data) { Transition(GameState::Play, std::move(data)); }
void GameStateManager::Pause(std::any data) { Transition(GameState::Pause, std::move(data)); }
void GameStateManager::RebornContinue(std::any data) { Transition(GameState::RebornContinue, std::move(data)); }
void GameStateManager::RebornCheckPoint(std::any data) { Transition(GameState::RebornCheckPoint, std::move(data)); }
void GameStateManager::WaitGameOver(std::any data) { Transition(GameState::WaitGameOver, std::move(data)); }

void GameStateManager::GameOver(std::any data) {
    Transition(GameState::GameOver, std::move(data));
    SendLevelAnalytics("level_failed");
}

void GameStateManager::WaitComplete(std::any data) { Transition(GameState::WaitComplete, std::move(data)); }

void GameStateManager::Complete(std::any data) {
    Transition(GameState::Complete, std::move(data));
    SendLevelAnalytics("level_passed");
}

void GameStateManager::Restart(std::any data) { Transition(GameState::Restart, std::move(data)); }
void GameStateManager::Next(std::any data) { Transition(GameState::Next, std::move(data)); }
void GameStateManager::GotoShop(std::any data) { Transition(GameState::InShop, std::move(data)); }
void GameStateManager::GotoUpgradeRoom(std::any data) { Transition(GameState::UpgradeRoom, std::move(data)); }

}  // namespace game
