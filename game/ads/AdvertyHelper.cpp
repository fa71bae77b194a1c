// The in-scene advert helper's start: the hide switch, the wait for the game, the state hook.
#include "game/ads/AdvertyHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/ui/Toggle.h"
#include "game/core/KeepFirstInstance.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"

#include <exception>

namespace game {

void AdvertyHelper::Awake() {
    try {
        // A duplicate leaves here, before it is kept across scenes or hooked to the toggle.
        if (!KeepFirstInstance(instance, *this)) return;
        DontDestroyOnLoad(gameObject());
        if (hideAdInGameToggle) {
            // The toggle takes the stored choice before the listener is added, so this assignment
            // does not come back through OnHideAdInGameToggled; subscribers are told once by the
            // explicit Invoke.
            hideAdInGameToggle->SetIsOn(IsHideAdInGame);
            OnHideAdInGameChanged.Invoke(IsHideAdInGame);
            hideAdInGameToggle->onValueChanged().AddListener(
                engine::Delegate<void(bool)>::Bind(this, &AdvertyHelper::OnHideAdInGameToggled));
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string(TAG) + "Exception: " + error.what());
    }
}

void AdvertyHelper::Start() {
    if (instance == this && autoInit) StartCoroutine(DOInit());
}

void AdvertyHelper::OnDestroy() {
    if (hideAdInGameToggle)
        hideAdInGameToggle->onValueChanged().RemoveListener(
            engine::Delegate<void(bool)>::Bind(this, &AdvertyHelper::OnHideAdInGameToggled));
    // Only the registered instance clears the pointer, so the destruction of a duplicate leaves
    // the first one in place.
    if (instance == this) instance = nullptr;
}

void AdvertyHelper::OnHideAdInGameToggled(bool hide) {
    IsHideAdInGame = hide;
    OnHideAdInGameChanged.Invoke(hide);
}

engine::Routine AdvertyHelper::DOInit() {
    if (!instance || IsInit) co_return;
    // The wait applies only with autoInit on; otherwise control falls straight through to the
    // configuration check, as a caller awaiting this ahead of the first game state needs. The
    // static pointer is tested again on each pass because OnDestroy can clear it between frames.
    while (instance && instance->autoInit && (!DataManager::UserData() || GameStateManager::CurrentState() == GameState::None))
        co_await engine::Wait::NextFrame();
    const GameConfig* config = DataManager::GameConfig();
    if (!config || config->adUseInPlay)
        GameStateManager::OnStateChanged.Add(
            engine::Delegate<void(GameState, GameState, const std::any&)>::Function(&AdvertyHelper::OnGameStateChanged));
}

void AdvertyHelper::OnGameStateChanged(GameState current, GameState last, const std::any& data) {
    static_cast<void>(current);
    static_cast<void>(last);
    static_cast<void>(data);
}

void AdvertyHelper::UpdateCamera(engine::Camera* camera) { static_cast<void>(camera); }

}  // namespace game
