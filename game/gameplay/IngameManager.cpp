// The in-game manager's reactions to Init, Ready and Play.
#include "game/gameplay/IngameManager.h"

#include "engine/core/Delegate.h"
#include "engine/core/Wait.h"
#include "game/core/EventDispatcher.h"
#include "game/data/DataManager.h"
#include "game/flow/GameStateManager.h"
#include "game/gameplay/Song.h"

namespace game {

bool IngameManager::ReviveFlag(const std::any& data) {
    // The pointer form of any_cast yields null for an empty value or another type instead of
    // throwing, so every payload can be passed in.
    const bool* flag = std::any_cast<bool>(&data);
    return flag && *flag;
}

void IngameManager::OnEnable() {
    GameStateManager::OnStateChanged.Add(StateDelegate::Bind(this, &IngameManager::OnStateChanged));
}

void IngameManager::OnDisable() {
    GameStateManager::OnStateChanged.Remove(StateDelegate::Bind(this, &IngameManager::OnStateChanged));
}

void IngameManager::OnStateChanged(GameState current, GameState last, const std::any& data) {
    switch (current) {
        case GameState::Init:
            StartCoroutine(DOInitGame());
            break;
        case GameState::Ready:
            StartCoroutine(DoReady(ReviveFlag(data)));
            break;
        case GameState::Play:
            // Resuming from a pause or reviving enters Play with the song already begun; counting
            // down again would call StartSong a second time.
            if (last == GameState::Pause || ReviveFlag(data)) return;
            StartCoroutine(DoCountDown());
            break;
        default:
            break;
    }
}

engine::Routine IngameManager::DOInitGame() {
    // Without a current song or a setupStage callback only the stage dressing is skipped; the
    // loading below still runs.
    if (const DataManager::SceneEntry song = DataManager::CurrentScene(); song && setupStage)
        setupStage(song->background, song->backgroundOffset);
    if (!Song::instance) co_return;
    co_await Song::instance->DoLoadAsset();
    co_await engine::Wait::NextFrame();
    // The instance is looked up again because it may have changed while the coroutine was
    // suspended, and InitPlay runs only once the assets are reported loaded.
    if (Song::instance && Song::IsLoadAssetDone()) Song::instance->InitPlay();
}

engine::Routine IngameManager::DoReady(bool revive) {
    co_await engine::Wait::RealSeconds(1.0);
    // The flag travels on as the data of Play, where OnStateChanged reads it to skip the
    // count-down.
    GameStateManager::Play(revive);
}

engine::Routine IngameManager::DoCountDown() {
    if (GameStateManager::CurrentState() != GameState::Play) co_return;
    PostEvent(*this, EventID::OnGameReady, 3);
    co_await engine::Wait::Seconds(1.0);
    PostEvent(*this, EventID::OnGameReady, 2);
    co_await engine::Wait::Seconds(1.0);
    PostEvent(*this, EventID::OnGameReady, 1);
    co_await engine::Wait::Seconds(1.0);
    // The 0 is posted before StartSong is called.
    PostEvent(*this, EventID::OnGameReady, 0);
    if (Song::instance) Song::instance->StartSong();
}

}  // namespace game
