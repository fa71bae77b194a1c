// Additive loading of the play and menu scenes, with the loading screen moving meanwhile.
#include "game/flow/screenflow/SceneHelper.h"

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "game/ui/UILoadGame.h"

namespace game {

namespace {

using LoadedDelegate = engine::Delegate<void(engine::Scene&, engine::LoadSceneMode)>;
using UnloadedDelegate = engine::Delegate<void(engine::Scene&)>;

}  // namespace

// Swaps the scene stacked on the main one. A request enters through the static DoLoadScene, which
// runs LoadScene as a coroutine on the instance; LoadScene waits its turn on busy_, unloads the
// scene at index 1, loads the new one additively, makes it active and reports through the
// callback. The scene manager's own events drive isLoaded, separately from that callback. A
// duplicate component leaves before subscribing, and subscribed_ lets OnDestroy tell the two cases
// apart.
void SceneHelper::Awake() {
    if (instance && instance != this) {
        Destroy(*this);
        return;
    }
    instance = this;
    engine::SceneManager& scenes = engine::SceneManager::current();
    scenes.sceneLoaded.Add(LoadedDelegate::Bind(this, &SceneHelper::OnSceneLoaded));
    scenes.sceneUnloaded.Add(UnloadedDelegate::Bind(this, &SceneHelper::OnSceneUnloaded));
    subscribed_ = true;
}

void SceneHelper::OnDestroy() {
    if (subscribed_ && engine::Application::current()) {
        engine::SceneManager& scenes = engine::SceneManager::current();
        scenes.sceneLoaded.Remove(LoadedDelegate::Bind(this, &SceneHelper::OnSceneLoaded));
        scenes.sceneUnloaded.Remove(UnloadedDelegate::Bind(this, &SceneHelper::OnSceneUnloaded));
    }
    if (instance == this) instance = nullptr;
}

// Name and callback are taken by value because the routine outlives the call that made it;
// references could dangle after the first suspension.
engine::Routine SceneHelper::DoLoadScene(std::string sceneName, Callback callback) {
    if (!instance) {
        engine::Log::Error("[SceneHelper] no scene helper to load " + sceneName);
        if (callback) callback(false);
        co_return;
    }
    co_await instance->StartCoroutine(instance->LoadScene(std::move(sceneName), std::move(callback)));
}

engine::Routine SceneHelper::LoadScene(std::string sceneName, Callback callback) {
    const auto report = [&callback](bool success) {
        if (callback) callback(success);
    };
    // The turn is awaited before the guard below exists, so a routine stopped while still waiting
    // cannot clear the flag of the load that is running.
    co_await engine::Wait::While([this] { return busy_; });
    // Released however the routine ends, also when it is stopped.
    const std::unique_ptr<bool, void (*)(bool*)> release(&busy_, [](bool* busy) { *busy = false; });
    busy_ = true;
    engine::SceneManager& scenes = engine::SceneManager::current();
    co_await engine::Wait::Seconds(kSettleSeconds);

    // Index 0 is the main scene. Removing the scene at index 1 first means the new one lands at
    // that index, where the steps after the load look for it.
    if (scenes.sceneCount() >= 2) {
        const std::shared_ptr<engine::AsyncOperation> unload = scenes.UnloadSceneAsync(scenes.GetSceneAt(1));
        if (!unload) {
            report(false);
            co_return;
        }
        while (!unload->isDone()) {
            AdvanceLoadingScreen();
            co_await engine::Wait::NextFrame();
        }
    }

    const std::shared_ptr<engine::AsyncOperation> load =
        scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    if (!load) {
        report(false);
        co_return;
    }
    // Activation is held back until progress reaches 0.9, then allowed. The loop may set the flag
    // on several frames, which merely repeats the same value.
    load->SetAllowSceneActivation(false);
    while (!load->isDone()) {
        if (load->progress() >= 0.9f) load->SetAllowSceneActivation(true);
        AdvanceLoadingScreen();
        co_await engine::Wait::NextFrame();
    }

    if (scenes.sceneCount() < 2) {
        co_await engine::Wait::Seconds(kSettleSeconds);
        report(true);
        co_return;
    }
    const engine::ObjectRef<engine::Scene> added(scenes.GetSceneAt(1));
    co_await engine::Wait::EndOfFrame();
    // The scene may still be loading, or may vanish, while this waits, so both are tested on each
    // pass. After kActivationLimitSeconds (3) the load counts as failed.
    const double deadline = engine::Time::time() + kActivationLimitSeconds;
    while (!(added && added->isLoaded()) && engine::Time::time() < deadline) co_await engine::Wait::NextFrame();
    if (!added || !added->isLoaded()) {
        report(false);
        co_return;
    }
    if (!scenes.SetActiveScene(*added)) {
        engine::Log::Error("[SceneHelper] LoadScene: " + sceneName + " cannot be made the active scene");
        report(false);
        co_return;
    }
    co_await engine::Wait::Seconds(kSettleSeconds);
    report(true);
}

void SceneHelper::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    engine::Log::Info("OnSceneLoaded: " + scene.name());
    // Lowered here and raised one frame later by MarkLoadedNextFrame, so code polling isLoaded
    // does not act in the frame of the load event itself.
    isLoaded = false;
    StartCoroutine(MarkLoadedNextFrame());
}

void SceneHelper::OnSceneUnloaded(engine::Scene& scene) {
    engine::Log::Info("OnSceneUnloaded: " + scene.name());
    isLoaded = false;
}

engine::Routine SceneHelper::MarkLoadedNextFrame() {
    co_await engine::Wait::NextFrame();
    isLoaded = true;
}

void SceneHelper::AdvanceLoadingScreen() {
    if (UILoadGame::instance) UILoadGame::instance->Process(0.0f, 1.0f, -1.0f, "");
}

}  // namespace game
