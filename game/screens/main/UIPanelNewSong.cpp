// New-song popup filling and its two answers.
#include "game/screens/main/UIPanelNewSong.h"

#include "engine/core/AsciiCase.h"
#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/data/GameConfigs.h"
#include "game/data/SongUnlock.h"
#include "game/flow/GameStateManager.h"
#include "game/screens/main/MainScreenAdverts.h"
#include "game/ui/UIManager.h"

namespace game {

// Fills the new-song popup with one offered song and turns the player's answer into the next game
// state. OnShow keeps the song in currentDatum, draws it and opens the popup, and the play button
// later takes the id from that same field. The advert's first callback unlocks and loads the song,
// while closing, a refused unlock or the advert's other callback ends in GameStateManager::Idle.
void UIPanelNewSong::OnShow(DataManager::SceneEntry datum) {
    currentDatum = std::move(datum);
    if (!currentDatum) return;
    const auto picture = [this](engine::Image* image, const std::string& name) {
        if (!image || !spriteFor) return;
        if (std::optional<engine::Sprite> sprite = spriteFor(name)) image->SetSprite(std::move(sprite));
    };
    picture(imgAvatar.get(), currentDatum->avatar);
    picture(imgCover.get(), currentDatum->avatarBackGround);
    if (engine::Text* name = songName.get()) name->SetText(engine::ToUpperAscii(currentDatum->songName));
    if (UIAnimation* popup = anim.get()) {
        UIManager::SetBackAction(*popup, [this] { OnCloseButton(); });
        popup->Show();
    }
}

void UIPanelNewSong::OnHide() {
    if (UIAnimation* popup = anim.get()) popup->Hide();
}

void UIPanelNewSong::OnPlayWithAdsButton() {
    // The id is copied so that the advert callback needs neither this popup nor currentDatum,
    // which may have changed by the time it runs.
    const std::string id = currentDatum ? currentDatum->id.value_or("") : std::string();
    MainScreenAdverts::Rewarded(
        gameObject().name(), "rv_newsong_popup_play",
        [id] {
            if (!SongUnlock::ByAdvert(id).owned()) {
                engine::Log::Error(id + " cannot be found!");
                GameStateManager::Idle();
                return;
            }
            // Difficulty and current scene are both set before LoadGame; an empty difficulty list
            // falls back to "easy".
            DataManager::currentDifficult = GameConfigs::difficults.empty() ? "easy" : GameConfigs::difficults.front();
            DataManager::SceneEntry song = DataManager::ScenesAsset->GetSceneById(id);
            DataManager::set_CurrentScene(song);
            GameStateManager::LoadGame(song);
        },
        [](AdEvent) { GameStateManager::Idle(); });
    // Hidden without a callback, unlike in OnCloseButton, because the advert callbacks choose the
    // next state.
    OnHide();
}

void UIPanelNewSong::OnCloseButton() {
    UIAnimation* popup = anim.get();
    if (!popup) {
        GameStateManager::Idle();
        return;
    }
    // Idle is handed to Hide as its callback, while a missing popup goes to Idle directly above.
    popup->Hide([] { GameStateManager::Idle(); });
}

void UIPanelNewSong::Start() {
    if (engine::Button* play = buttonPlayWithAds.get())
        play->onClick().AddListener(this, [this] { OnPlayWithAdsButton(); });
    if (engine::Button* close = buttonClose.get()) close->onClick().AddListener(this, [this] { OnCloseButton(); });
}

void UIPanelNewSong::RemapReferences(const engine::CloneMap& map) {
    map.Remap(anim);
    map.Remap(imgCover);
    map.Remap(imgAvatar);
    map.Remap(songName);
    map.Remap(buttonPlayWithAds);
    map.Remap(buttonClose);
}

}  // namespace game
