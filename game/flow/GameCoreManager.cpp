// Time scale, result delays and debug keys of the game core manager.
#include "game/flow/GameCoreManager.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/EventDispatcher.h"

namespace game {

namespace {

// Reacts to game-state changes, which the base class dispatches to these handlers. Most of them
// only log the step through Goto; idle, pause and resume also set the time scale. The two waiting
// handlers go through EnterLater, which moves on to the game-over or complete state after a short
// delay.
void Goto(std::string_view what) { engine::Log::Info(std::string("Game Core goto ") + std::string(what)); }

}  // namespace

void GameCoreManager::Update() {
    if (engine::Input::GetKeyDown("O")) PostEvent(*this, EventID::OnGameForceOver, true);
    if (engine::Input::GetKeyDown("P")) PostEvent(*this, EventID::OnGameForceOver, false);
}

void GameCoreManager::IdleGame(const std::any&) {
    // Returning to idle drops any slow motion or pause still in force.
    engine::Time::SetTimeScale(1.0f);
    Goto("IdleGame");
}

void GameCoreManager::InitGame(const std::any&) { Goto("InitGame"); }
void GameCoreManager::ReadyGame(const std::any&) { Goto("ReadyGame"); }
void GameCoreManager::PlayGame(const std::any&) { Goto("PlayGame"); }

void GameCoreManager::PauseGame(const std::any&) {
    // Read before the scale is set to 0, otherwise resuming would restore 0 and the game would
    // stay frozen. A pause during slow motion at 0.5 resumes at 0.5.
    timeScaleAtPause = engine::Time::timeScale();
    engine::Time::SetTimeScale(0.0f);
    Goto("PauseGame");
}

void GameCoreManager::ResumeGame(const std::any&) {
    engine::Time::SetTimeScale(timeScaleAtPause);
    Goto("ResumeGame");
}

void GameCoreManager::RestartGame(const std::any&) { Goto("RestartGame"); }
void GameCoreManager::NextGame(const std::any&) { Goto("NextGame"); }

void GameCoreManager::WaitingGameOver(const std::any& data) {
    EnterLater(GameState::WaitGameOver, &GameStateManager::GameOver, data);
}

void GameCoreManager::WaitingGameComplete(const std::any& data) {
    EnterLater(GameState::WaitComplete, &GameStateManager::Complete, data);
}

void GameCoreManager::GameOver(const std::any&) { Goto("GameOver"); }
void GameCoreManager::CompleteGame(const std::any&) { Goto("CompleteGame"); }
void GameCoreManager::RebornContinueGame(const std::any&) { Goto("RebornContinueGame"); }
void GameCoreManager::RebornCheckPointGame(const std::any&) { Goto("RebornCheckPointGame"); }
void GameCoreManager::GoToUpgradeRoom(const std::any&) { Goto("Upgrade Room"); }

void GameCoreManager::EnterLater(GameState waiting, void (*then)(std::any), const std::any& data) {
    engine::TweenManager* tweens = engine::TweenManager::current();
    // Without a tween manager nothing can be scheduled, so the state stays at the waiting one.
    if (!tweens) {
        engine::Log::Error("[GameCoreManager] no tween manager runs: the result is never shown");
        return;
    }
    // Captures by value because the call runs after this method has returned. The target set on it
    // lets the base's OnDestroy cancel it with KillByTarget.
    tweens->DelayedCall(kResultDelay, [waiting, then, data] {
              // The state may have changed during the delay, for example by a restart; the late
              // result is then dropped.
              if (GameStateManager::CurrentState() == waiting) then(data);
          }).SetTarget(this);
}

}  // namespace game
