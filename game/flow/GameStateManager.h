// Holds the one global game state and tells every subscriber of each change.
#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "game/flow/GameState.h"

namespace game {

using StateDelegate = engine::Delegate<void(GameState, GameState, const std::any&)>;

// A component of the main scene. The transition operations are process-wide: with no
// manager they change nothing and notify nobody, but still store the data.
class GameStateManager : public engine::Component {
public:
    GameState current = GameState::None;
    GameState lastState = GameState::None;

    static inline GameStateManager* instance = nullptr;
    // Called with (current, last, data), first subscribed first.
    static inline engine::SubscriberList<GameState, GameState, const std::any&> OnStateChanged;
    static inline std::any stateChangedData;

    static GameState CurrentState() { return instance ? instance->current : GameState::None; }
    static GameState LastState() { return instance ? instance->lastState : GameState::None; }

    static void None(std::any data = {});
    static void LoadMain(std::any data = {});
    static void Idle(std::any data = {}, bool force = false);
    static void LoadGame(std::any data = {});
    static void Init(std::any data = {});
    static void Ready(std::any data = {});
    static void Play(std::any data = {});
    static void Pause(std::any data = {});
    static void RebornContinue(std::any data = {});
    static void RebornCheckPoint(std::any data = {});
    static void WaitGameOver(std::any data = {});
    static void GameOver(std::any data = {});
    static void WaitComplete(std::any data = {});
    static void Complete(std::any data = {});
    static void Restart(std::any data = {});
    static void Next(std::any data = {});
    static void GotoShop(std::any data = {});
    static void GotoUpgradeRoom(std::any data = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static void Transition(GameState target, std::any data);
    static void SetState(GameState state);
    static void SendLevelAnalytics(const std::string& eventName);
};

}  // namespace game
