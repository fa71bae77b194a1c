// The game UI manager: start-up of the services, then screens, music and loading per game state.
#pragma once

// Scene wiring: animCoin, splashScreen; the hooks of the services that plug in.

#include <any>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Coroutine.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"
#include "game/data/GameConfig.h"
#include "game/flow/GameManagerBase.h"
#include "game/ui/UIAnimation.h"

namespace game {

class GameUIManager : public GameManagerBase<GameUIManager> {
public:
    using Callback = std::function<void()>;

    // What a remote-configuration fetch gives: its status name and, on "Success", the values.
    struct RemoteFetch {
        std::string status = "Faulted";
        GameConfig::RemoteValues values;
    };

    // The screens and services that plug in; an empty hook does nothing (a routine hook ends
    // at once), and a fetch without a service reports "Faulted".
    struct Hooks {
        // UIMainScreen::Show(onStart, onCompleted) and Hide.
        std::function<void(Callback onCompleted)> showMainScreen;
        Callback hideMainScreen;
        // UIGameOver::Show(state, data) and Hide.
        std::function<void(GameState, const std::any&)> showResultScreen;
        Callback hideResultScreen;
        // UIManager: hide every open popup; open the game's store page.
        Callback hideAllPopups;
        Callback openStorePage;
        // MusicManager: stop and resume with a fade of the given seconds; pause.
        std::function<void(float fadeSeconds)> stopMusic;
        std::function<void(float fadeSeconds)> resumeMusic;
        Callback pauseMusic;
        // Attribution with the app token (production, sending in background).
        std::function<void(const std::string& appToken)> startAttribution;
        // Analytics status check with the remote defaults and a limit in seconds.
        std::function<engine::Routine(const GameConfig::RemoteValues& defaults, double limitSeconds)> checkAnalytics;
        std::function<engine::Routine()> initializeNotifications;
        std::function<engine::Routine(double cacheHours, double limitSeconds, RemoteFetch& result)> fetchRemoteConfig;
    };

    // How long the splash stays over the menu once Idle is entered: as long as the menu's own
    // show animation, so the menu is in place when the splash goes, and no longer.
    static constexpr double kSplashHoldSeconds = 0.25;
    static constexpr std::string_view kLoadingToast = "Loading... please wait!!";
    static constexpr std::string_view kUpdateTitle = "New version avaiable!";
    static constexpr std::string_view kUpdateMessage =
        "We are trying to improve the game quality by updating it regularly.\nPlease update new version for the best "
        "experience!";

    engine::ObjectRef<UIAnimation> animCoin;      // scene
    engine::ObjectRef<UIAnimation> splashScreen;  // scene
    Hooks hooks;
    engine::DateTime startLoadTime;

    // A button: back to the menu.
    void IdleClick();

protected:
    void Awake() override;
    void Start() override;

    void IdleGame(const std::any& data) override;
    void LoadGame(const std::any& data) override;
    void InitGame(const std::any& data) override;
    void ReadyGame(const std::any& data) override;
    void PlayGame(const std::any& data) override;
    void ResumeGame(const std::any& data) override;
    void PauseGame(const std::any& data) override;
    void WaitingGameOver(const std::any& data) override;
    void WaitingGameComplete(const std::any& data) override;
    void GameOver(const std::any& data) override;
    void CompleteGame(const std::any& data) override;
    void RebornContinueGame(const std::any& data) override;
    void RebornCheckPointGame(const std::any& data) override;
    void RestartGame(const std::any& data) override;
    void NextGame(const std::any& data) override;
    void GoToShop(const std::any& data) override;

private:
    engine::Routine DoStartUp();
    engine::Routine DoFetchRemoteData(GameConfig* config);
    engine::Routine DoIdleScene(GameState previous);
    void ShowUpdatePopup();
    void HideSplash();
    void EndStartupWait();
    void StopMusic(float fadeSeconds);
    void HideMainScreen();
    void HideResultScreen();

    engine::Coroutine idleScene_;
};

}  // namespace game
