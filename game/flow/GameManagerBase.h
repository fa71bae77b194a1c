// Base of the two game managers: maps every game-state change to one overridable handler.
#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "game/flow/GameState.h"
#include "game/flow/GameStateManager.h"

namespace game {

// T is the concrete manager; each concrete type has its own instance. Handlers receive the
// state data (empty for none); the base handlers do nothing.
template <class T>
class GameManagerBase : public engine::Component {
public:
    using Callback = std::function<void()>;

    static inline T* instance = nullptr;
    static constexpr std::string_view GameTweenId = "GAME_TWEEN_ID";

    // Tweens the time scale from 1 to endValue in real time, then calls actionOnDone.
    void DOSlowMotion(float endValue, float timeAnimation, Callback actionOnDone) {
        TweenTimeScale(1.0f, endValue, timeAnimation, 0.0f, std::move(actionOnDone));
    }
    // After timeDelay real seconds tweens the time scale from its value then back to 1.
    void DOStopSlowMotion(float timeAnimation, float timeDelay, Callback actionOnDone) {
        TweenTimeScale(std::nullopt, 1.0f, timeAnimation, timeDelay, std::move(actionOnDone));
    }

protected:
    GameManagerBase() = default;
    GameManagerBase(const GameManagerBase&) = delete;

    // The real loop never waits for vertical sync, so only the frame rate is asked for.
    void Awake() override {
        instance = static_cast<T*>(this);
        engine::Time::SetTargetFrameRate(60);
    }
    void Start() override { GameStateManager::OnStateChanged.Add(Dispatcher()); }
    // Unsubscribed and its timers stopped, so that a destroyed manager is never called.
    void OnDestroy() override {
        GameStateManager::OnStateChanged.Remove(Dispatcher());
        if (engine::TweenManager* tweens = engine::TweenManager::current()) tweens->KillByTarget(this);
        if (instance == this) instance = nullptr;
    }

    virtual void LoadMain(const std::any&) {}
    virtual void IdleGame(const std::any&) {}
    virtual void LoadGame(const std::any&) {}
    virtual void InitGame(const std::any&) {}
    virtual void ReadyGame(const std::any&) {}
    virtual void PlayGame(const std::any&) {}
    virtual void ResumeGame(const std::any&) {}
    virtual void PauseGame(const std::any&) {}
    virtual void RebornContinueGame(const std::any&) {}
    virtual void RebornCheckPointGame(const std::any&) {}
    virtual void WaitingGameOver(const std::any&) {}
    virtual void GameOver(const std::any&) {}
    virtual void WaitingGameComplete(const std::any&) {}
    virtual void CompleteGame(const std::any&) {}
    virtual void RestartGame(const std::any&) {}
    virtual void NextGame(const std::any&) {}
    virtual void GoToShop(const std::any&) {}
    virtual void GoToUpgradeRoom(const std::any&) {}

private:
    StateDelegate Dispatcher() { return StateDelegate::Bind(this, &GameManagerBase::OnStateChanged); }

    void OnStateChanged(GameState current, GameState last, const std::any& data) {
        switch (current) {
            case GameState::LoadMain: return LoadMain(data);
            case GameState::Idle: return IdleGame(data);
            case GameState::LoadGame: return LoadGame(data);
            case GameState::Init: return InitGame(data);
            case GameState::Ready: return ReadyGame(data);
            case GameState::Play: return last == GameState::Pause ? ResumeGame(data) : PlayGame(data);
            case GameState::Pause: return PauseGame(data);
            case GameState::RebornContinue: return RebornContinueGame(data);
            case GameState::RebornCheckPoint: return RebornCheckPointGame(data);
            case GameState::WaitGameOver: return WaitingGameOver(data);
            case GameState::GameOver: return GameOver(data);
            case GameState::WaitComplete: return WaitingGameComplete(data);
            case GameState::Complete: return CompleteGame(data);
            case GameState::Restart: return RestartGame(data);
            case GameState::Next: return NextGame(data);
            case GameState::InShop: return GoToShop(std::any());
            case GameState::UpgradeRoom: return GoToUpgradeRoom(std::any());
            case GameState::None: return;
        }
    }

    // from: the start value, or the time scale when the tween begins.
    void TweenTimeScale(std::optional<float> from, float to, float seconds, float delay, Callback onDone) {
        engine::TweenManager* tweens = engine::TweenManager::current();
        if (!tweens) {
            engine::Time::SetTimeScale(to);
            if (onDone) onDone();
            return;
        }
        const auto setter = [](float scale) { engine::Time::SetTimeScale(scale); };
        engine::Tween tween = from ? tweens->FromTo(setter, *from, to, seconds)
                                   : tweens->To([] { return engine::Time::timeScale(); }, setter, to, seconds);
        tween.SetEase(engine::Ease::OutCubic).SetUpdate(true).SetDelay(delay).SetId(std::string(GameTweenId));
        if (onDone) tween.OnComplete(std::move(onDone));
    }
};

}  // namespace game
