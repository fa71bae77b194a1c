// Preparing a song: the play scene, the conductor's assets and chart, then the tap-to-play panel.
#include "game/flow/screenflow/LoadGameContent.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>

#include "engine/core/ExceptionText.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/core/RoutineUtils.h"
#include "game/flow/AdvertGateway.h"
#include "game/flow/GameStateManager.h"
#include "game/flow/screenflow/SceneHelper.h"
#include "game/gameplay/Song.h"
#include "game/gameplay/UI_Ingame.h"
#include "game/ui/UILoadGame.h"
#include "game/ui/UIToast.h"

namespace game {

namespace {

// Advances the loading screen while `more` holds and the screen exists, one step a frame.
engine::Routine AdvanceWhile(std::function<bool()> more, std::string status) {
    while (UILoadGame::instance && more()) {
        UILoadGame::instance->Process(0.0f, 1.0f, -1.0f, status);
        co_await engine::Wait::NextFrame();
    }
}

// Someone else has taken the game out of Init (the conductor gives up on a song by
// entering Idle itself): the preparation ends quietly.
bool LeftInit() { return GameStateManager::CurrentState() != GameState::Init; }

}  // namespace

void LoadGameContent::Awake() { instance = this; }

void LoadGameContent::OnDestroy() {
    if (instance == this) instance = nullptr;
}

std::string LoadGameContent::randomTip(const RandomRange& draw) {
    return std::string(tips[static_cast<std::size_t>(draw(static_cast<int>(tips.size())))]);
}

int LoadGameContent::UniformRange(int count) {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
}

void LoadGameContent::PrepairDataToPlay(Scene scene) {
    if (!instance) {
        engine::Log::Error("[LoadGameContent] PrepairDataToPlay: no content loader");
        Fail();
        return;
    }
    instance->StopCoroutine(instance->preparing_);
    instance->preparing_ = RoutineUtils::StartThrowingRoutine(
        *instance, instance->DoPrepairDataToPlay(std::move(scene)), [](std::exception_ptr failure) {
            if (!failure) return;
            engine::Log::Error("[LoadGameContent] PrepairDataToPlay: " + engine::ExceptionText(failure));
            Fail();
        });
}

engine::Routine LoadGameContent::DoPrepairDataToPlay(Scene scene) {
    const auto chosen = std::chrono::steady_clock::now();
    if (UILoadGame::instance) UILoadGame::instance->Init(true);
    const std::string joy(UILoadGame::kDefaultStatus);
    co_await AdvanceWhile([] { return UILoadGame::currentProcess < 0.1f; }, joy);
    if (!scene || !scene->id || scene->id->empty()) throw std::runtime_error("the song has no id");

    const char* sceneName = DataManager::gameMode() ? "3_Battle_Shooter" : "3_Battle";
    // Shared, so a late callback after this routine has gone writes nowhere harmful.
    const auto loaded = std::make_shared<std::optional<bool>>();
    // Named: g++ 12 frees the captures of a temporary in a co_await expression twice.
    SceneHelper::Callback answer = [loaded](bool success) { *loaded = success; };
    co_await SceneHelper::DoLoadScene(sceneName, std::move(answer));
    const double deadline = engine::Time::time() + kWaitLimitSeconds;
    const auto answered = [loaded, deadline] { return loaded->has_value() || engine::Time::time() >= deadline; };
    co_await engine::Wait::Until(answered);
    if (!loaded->value_or(false)) throw std::runtime_error(std::string("the play scene ") + sceneName + " did not load");

    GameStateManager::Init();
    co_await engine::Wait::Until([] { return Song::IsLoadAssetDone() || LeftInit(); });
    if (LeftInit()) co_return;
    co_await AdvanceWhile([] { return !SceneHelper::isLoaded || UILoadGame::currentProcess < 1.0f; }, "");
    // The chart is built on a worker, which runs in wall-clock time whatever the game's clock
    // does (a manual clock races through frames, a zero time scale stops game time).
    const auto chartDeadline = std::chrono::steady_clock::now() + chartWaitLimit;
    const auto settled = [chartDeadline] {
        return Song::InitSongDone || LeftInit() || std::chrono::steady_clock::now() >= chartDeadline;
    };
    co_await engine::Wait::Until(settled);
    if (LeftInit()) co_return;
    if (!Song::InitSongDone) throw std::runtime_error("the song's chart could not be made ready");

    const GameConfig* config = DataManager::GameConfig();
    if (config && config->inter_ingame_screen_on()) {
        AdvertGateway::ShowInterstitialAd(std::string(kInterstitialPlacement), [](const std::string& eventName) {
            engine::Log::Info(std::string(kInterstitialPlacement) + "_" + eventName);
        });
    }
    if (UILoadGame::instance) UILoadGame::instance->Hide();
    UIToast::Hide();
    UI_Ingame::ShowPanelTapToPlay();
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - chosen;
    engine::Log::Info("[LoadGameContent] Tap to play " + std::to_string(std::lround(waited.count())) +
                      " ms after the song was chosen");
}

void LoadGameContent::Fail() {
    GameStateManager::Idle();
    if (UILoadGame::instance) UILoadGame::instance->Hide();
    UIToast::ShowError(std::string(kFailureToast));
}

}  // namespace game
