// Start-up routine and per-state screen, music and loading actions of the game UI manager.
#include "game/flow/screenflow/GameUIManager.h"

#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/audio/SoundManager.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/flow/AdvertGateway.h"
#include "game/flow/screenflow/LoadGameContent.h"
#include "game/flow/screenflow/SceneHelper.h"
#include "game/localization/LocalizedManager.h"
#include "game/services/AnalyticsGateway.h"
#include "game/ui/PopupMes.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Brings the services up at launch, then turns game states into screens, music and scene loading.
// DoStartUp waits for the user data, runs the service hooks, applies remote values and then enters
// Idle, or leaves that step to the update popup. Some state methods move the game on themselves:
// RestartGame enters LoadGame, while NextGame and a LoadGame without a scene enter Idle. Screens
// and music are reached through hooks that may be empty.
constexpr double kRemoteCacheHours = 12.0;
// Handed separately to the analytics check and to the remote fetch, so the two together may use 5
// seconds.
constexpr double kServiceLimitSeconds = 2.5;

// Calling an empty std::function throws std::bad_function_call, so plain hooks go through this
// test.
template <class Hook, class... Args>
void Call(const Hook& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

engine::Routine AdvanceIdleBar() {
    const std::string joy(UILoadGame::kDefaultStatus);
    // The screen is looked up again after each frame because it can disappear during the wait;
    // otherwise the loop ends once progress reaches 0.1.
    while (UILoadGame::instance && UILoadGame::currentProcess < 0.1f) {
        UILoadGame::instance->Process(0.0f, 1.0f, -1.0f, joy);
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace

void GameUIManager::Awake() {
    GameManagerBase::Awake();
    startLoadTime = engine::DateTime::Now();
    if (splashScreen) splashScreen->Show();
}

void GameUIManager::Start() {
    GameManagerBase::Start();
    StartCoroutine(DoStartUp());
}

// Not forced, so a press while already in Idle changes nothing and notifies nobody.
void GameUIManager::IdleClick() { GameStateManager::Idle({}, false); }

engine::Routine GameUIManager::DoStartUp() {
    co_await DataManager::DoLoad();
    UIToast::ShowLoading(std::string(kLoadingToast), 3.0f);
    // There is no time limit here: the code below dereferences UserData and cannot go on without
    // it.
    while (!DataManager::UserData()) {
        engine::Log::Info("Load game data...");
        co_await engine::Wait::NextFrame();
    }
    GameConfig* config = DataManager::GameConfig();
    // A null config skips attribution, the analytics check and the update popup, but the remaining
    // start-up steps still run.
    if (config) Call(hooks.startAttribution, config->adjustTokenId);
    if (SoundManager::instance) SoundManager::instance->LoadAllSounds("");
    // The advert networks take most of a second to start and nothing before the app-open
    // advert needs them, so they come up beside the other services instead of before them.
    const engine::Coroutine adverts = StartCoroutine(AdvertGateway::DoInitialize());
    if (config && hooks.checkAnalytics) co_await hooks.checkAnalytics(config->RemoteDefaults(), kServiceLimitSeconds);
    if (hooks.initializeNotifications) co_await hooks.initializeNotifications();

    UserData& user = *DataManager::UserData();
    const std::int32_t build = DataManager::instance ? DataManager::instance->buildNumber : user.VersionCurrent();
    // An install version of 0 marks the first run, and the build is recorded once. A player who
    // installed build 10 is reported as "Update" at each launch of build 12, while another launch
    // of build 10 reports nothing.
    if (user.VersionInstall() == 0) {
        user.set_VersionInstall(build);
        AnalyticsGateway::SendUserProperty("Type", "New");
    } else if (user.VersionInstall() != build) {
        AnalyticsGateway::SendUserProperty("Type", "Update");
    }
    user.set_VersionCurrent(build);
    // Awaited before the version check below, so that fetched values are already in the config
    // when it is compared.
    co_await DoFetchRemoteData(config);

    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", (engine::DateTime::Now() - startLoadTime).TotalSeconds());
    engine::Log::Info(std::string("loadGameIn: Firebase DoFetchRemoteData: ") + seconds + "s");
    GameStateManager::LoadMain();

    // With a suggested version of 12, build 11 gets the popup and build 12 goes straight on. In
    // the popup case, entering Idle and hiding the splash are left to its "Later" button.
    if (config && user.VersionCurrent() < config->suggestUpdateVersion) {
        ShowUpdatePopup();
    } else {
        EndStartupWait();
        GameStateManager::Idle();
        co_await engine::Wait::Seconds(kSplashHoldSeconds);
        HideSplash();
    }
    // Joins the initialization started earlier, which the app-open advert needs. After
    // ShowUpdatePopup this point is reached without waiting for the player's answer.
    co_await adverts;
    co_await AdvertGateway::DoShowAppOpen();
    AnalyticsGateway::SendEvent("start_session", {});
}

engine::Routine GameUIManager::DoFetchRemoteData(GameConfig* config) {
    RemoteFetch fetch;
    if (hooks.fetchRemoteConfig) co_await hooks.fetchRemoteConfig(kRemoteCacheHours, kServiceLimitSeconds, fetch);
    // Any other status leaves the config as it was. The event is sent either way with the status
    // in its name, for example "DoFetchRemoteData_Faulted" when no fetch hook is set.
    if (config && fetch.status == "Success") config->ApplyRemoteValues(fetch.values);
    AnalyticsGateway::SendEvent("DoFetchRemoteData_" + fetch.status, {});
}

void GameUIManager::ShowUpdatePopup() {
    // The buttons may be pressed after this manager is gone, so their callbacks hold a reference
    // they can test instead of a bare pointer.
    const engine::ObjectRef<GameUIManager> self(this);
    PopupMes::Show(
        LocalizedManager::Text("update_title", kUpdateTitle), LocalizedManager::Text("update_message", kUpdateMessage),
        LocalizedManager::Text("update", "Update"),
        [self] {
            if (self) Call(self->hooks.openStorePage);
        },
        LocalizedManager::Text("later", "Later"),
        [self] {
            if (!self) return;
            self->EndStartupWait();
            self->HideSplash();
            // Here Idle is entered from the main screen's completion callback, whereas DoStartUp
            // enters it directly.
            Call(self->hooks.showMainScreen, [] { GameStateManager::Idle(); });
        },
        std::nullopt, true);
}

void GameUIManager::HideSplash() {
    if (!splashScreen) return;
    // The splash goes once, at start-up: launch-to-menu time is measured up to this line.
    splashScreen->Hide([] { engine::Log::Info("[GameUIManager] The main screen is interactive"); });
}

// The type is checked so that a toast of another kind, such as an error, stays up.
void GameUIManager::EndStartupWait() {
    // Start-up's "please wait" blocks input; once the menu comes there is nothing left to wait for.
    if (UIToast::instance && UIToast::instance->toastType() == ToastType::Loading) UIToast::Hide();
}

void GameUIManager::StopMusic(float fadeSeconds) { Call(hooks.stopMusic, fadeSeconds); }
void GameUIManager::HideMainScreen() { Call(hooks.hideMainScreen); }
void GameUIManager::HideResultScreen() { Call(hooks.hideResultScreen); }

void GameUIManager::IdleGame(const std::any&) {
    // The state is already Idle, so the screen gets no completion callback.
    Call(hooks.showMainScreen, nullptr);
    HideResultScreen();
    if (DataManager::SceneEntry menuSong = DataManager::GetSceneDataOnGameIdle())
        PostEvent(*this, EventID::OnPlayMusicGameIdle, menuSong);
    // A newer Idle takes over the backdrop from one still loading it.
    StopCoroutine(idleScene_);
    // The last state is passed as a value, so a later transition cannot change what the routine
    // sees. After a forced Idle it is None, and DoIdleScene then does not show the loading screen.
    idleScene_ = StartCoroutine(DoIdleScene(GameStateManager::LastState()));
}

engine::Routine GameUIManager::DoIdleScene(GameState previous) {
    if ((previous == GameState::Complete || previous == GameState::GameOver || previous == GameState::Play) &&
        UILoadGame::instance)
        UILoadGame::instance->Show();
    co_await SceneHelper::DoLoadScene(DataManager::gameMode() ? "2_Idle_Shooter" : "2_Idle", nullptr);
    co_await engine::Wait::Until([] { return SceneHelper::isLoaded; });
    co_await AdvanceIdleBar();
    if (UILoadGame::instance) UILoadGame::instance->Hide();
}

void GameUIManager::LoadGame(const std::any& data) {
    // Restores normal speed in case the slow motion from WaitingGameOver is still in effect.
    engine::Time::SetTimeScale(1.0f);
    // The pointer form of any_cast gives null for empty data or another type instead of throwing.
    // The stored type must be exactly SceneEntry; an empty entry is refused as well.
    const auto* scene = std::any_cast<DataManager::SceneEntry>(&data);
    if (!scene || !*scene) {
        engine::Log::Error("Loadgame: data is null!");
        GameStateManager::Idle();
        return;
    }
    if (animCoin) animCoin->Hide();
    HideMainScreen();
    HideResultScreen();
    StopMusic(0.2f);
    // From here LoadGameContent drives the flow: it enters Init once the play scene has loaded, or
    // returns to Idle on failure.
    LoadGameContent::PrepairDataToPlay(*scene);
}

void GameUIManager::InitGame(const std::any&) {
    Call(hooks.hideAllPopups);
    // Ends a pending game-over slow motion: its delayed call and its tween both carry this object
    // as their target.
    if (engine::TweenManager* tweens = engine::TweenManager::current()) tweens->KillByTarget(this);
}

void GameUIManager::ReadyGame(const std::any&) {
    StopMusic(1.5f);
    HideMainScreen();
}

void GameUIManager::PlayGame(const std::any&) { Call(hooks.resumeMusic, 1.0f); }
void GameUIManager::ResumeGame(const std::any&) { Call(hooks.resumeMusic, 1.0f); }
void GameUIManager::PauseGame(const std::any&) { Call(hooks.pauseMusic); }

void GameUIManager::WaitingGameOver(const std::any&) {
    SoundManager::Play("sfx_gameOver-0");
    StopMusic(1.5f);
    engine::TweenManager* tweens = engine::TweenManager::current();
    if (!tweens) return;
    // After a delay of 0.25 the time scale runs from 1 down to 0.25, then jumps back to 1 when the
    // tween completes.
    tweens->DelayedCall(0.25f, [this, tweens] {
              const auto setter = [](float scale) { engine::Time::SetTimeScale(scale); };
              tweens->FromTo(setter, 1.0f, 0.25f, 0.5f).SetTarget(this).OnComplete([] {
                  engine::Time::SetTimeScale(1.0f);
              });
          }).SetTarget(this);
}

void GameUIManager::WaitingGameComplete(const std::any&) {
    SoundManager::Play("sfx_game-completed-1");
    StopMusic(1.5f);
}

void GameUIManager::GameOver(const std::any& data) { Call(hooks.showResultScreen, GameState::GameOver, data); }
void GameUIManager::CompleteGame(const std::any& data) { Call(hooks.showResultScreen, GameState::Complete, data); }
void GameUIManager::RebornContinueGame(const std::any&) { HideResultScreen(); }
void GameUIManager::RebornCheckPointGame(const std::any&) { HideResultScreen(); }
// A restart takes the full loading path again with the current scene, and so also sends another
// "level_start".
void GameUIManager::RestartGame(const std::any&) { GameStateManager::LoadGame(DataManager::CurrentScene()); }
// Next leads back to the menu and does not pick a song itself.
void GameUIManager::NextGame(const std::any&) { GameStateManager::Idle(); }
void GameUIManager::GoToShop(const std::any&) { HideMainScreen(); }

}  // namespace game
