// Start-up of the application, its services and the first scene.
#include "game/scenes/GameHost.h"

#include <stdexcept>

#include "engine/core/ManualClock.h"
#include "engine/core/RealClock.h"
#include "engine/core/Time.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/scenes/SceneNames.h"

namespace game {

namespace {

constexpr const char* kWindowTitle = "Rhythm Duel";

std::unique_ptr<engine::Clock> MakeClock(GameHost::ClockKind kind) {
    if (kind == GameHost::ClockKind::Manual) return std::make_unique<engine::ManualClock>();
    return std::make_unique<engine::RealClock>();
}

}  // namespace

// The services are created for the whole game alone; with other content the pointer stays null.
GameHost::GameHost(ClockKind clock, Content content)
    : services_(content == Content::WholeGame ? std::make_unique<GameServices>() : nullptr), app_(MakeClock(clock)) {
    // The hook captures this host, which is one reason the host can't be copied. It passes both
    // the scaled and the unscaled frame time.
    app_.AddFrameHook(engine::FramePhase::Tweens, [this] {
        tweens_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
    });
    // Registration comes before the load, since the splash scene is requested by name.
    GameScenes::RegisterAll(app_.sceneManager(), content);
    app_.sceneManager().LoadScene(scenes::kSplash);
}

engine::Display& GameHost::EnableDisplay(engine::DisplayKind kind) {
    if (display_) throw std::logic_error("[GameHost] The display is already enabled");
    // If the constructor throws, the pointer stays null and a later call may try again.
    display_ = std::make_unique<engine::Display>(app_, kind, kWindowTitle);
    return *display_;
}

bool GameHost::StepUntil(const std::function<bool()>& done, int maxFrames) {
    // The condition is tested before each step and once more after the last. With maxFrames 3
    // there are at most 3 steps and 4 tests; with 0 it is tested once and nothing moves.
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        app_.Step();
    }
    return done();
}

bool GameHost::isBooted() {
    const engine::Scene* main = app_.sceneManager().GetSceneByName(scenes::kMain);
    // The scene pointer is tested first because the lookup may find nothing.
    return main && main->isLoaded() && GameStateManager::instance && DataManager::gameData;
}

}  // namespace game
