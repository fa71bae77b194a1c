// The game core manager: owns the time scale and the short waits between a song's end and its result.
#pragma once

#include <any>
#include <string_view>

#include "game/flow/GameManagerBase.h"

namespace game {

// The waits are delayed calls in game time targeted at the manager, so a time scale of 0
// holds them and InitGame of the UI manager can stop them.
class GameCoreManager : public GameManagerBase<GameCoreManager> {
public:
    static constexpr float kResultDelay = 0.25f;

    float timeScaleAtPause = 1.0f;

protected:
    // Debug keys: O ends the song at once as won, P as lost.
    void Update() override;

    void IdleGame(const std::any& data) override;
    void InitGame(const std::any& data) override;
    void ReadyGame(const std::any& data) override;
    void PlayGame(const std::any& data) override;
    void PauseGame(const std::any& data) override;
    void ResumeGame(const std::any& data) override;
    void RestartGame(const std::any& data) override;
    void NextGame(const std::any& data) override;
    void WaitingGameOver(const std::any& data) override;
    void WaitingGameComplete(const std::any& data) override;
    void GameOver(const std::any& data) override;
    void CompleteGame(const std::any& data) override;
    void RebornContinueGame(const std::any& data) override;
    void RebornCheckPointGame(const std::any& data) override;
    void GoToUpgradeRoom(const std::any& data) override;

private:
    // After kResultDelay of game time, enters `then` with data if the state is still `waiting`.
    void EnterLater(GameState waiting, void (*then)(std::any), const std::any& data);
};

}  // namespace game
