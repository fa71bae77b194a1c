// Choosing the song the stand-in main screen plays.
#include "game/scenes/MenuStandIn.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "game/flow/GameStateManager.h"

namespace game {

// Picks the first catalogue song that is unlocked and has a non-empty id, then loads the game on
// it at the fixed difficulty. Without a catalogue or a match, it logs an error and loads nothing.
DataManager::SceneEntry MenuStandIn::FirstUnlockedSong() {
    if (!DataManager::ScenesAsset) return nullptr;
    for (const auto& song : DataManager::ScenesAsset->list)
        if (song && song->isUnlocked && song->id && !song->id->empty()) return song;
    return nullptr;
}

void MenuStandIn::Play() {
    DataManager::SceneEntry song = FirstUnlockedSong();
    if (!song) {
        engine::Log::Error("[MenuStandIn] No unlocked song to play");
        return;
    }
    // Stored before the load starts, so the load can read them.
    DataManager::set_CurrentScene(song);
    DataManager::currentDifficult = kDifficulty;
    GameStateManager::LoadGame(song);
}

void MenuStandIn::RemapReferences(const engine::CloneMap& map) { map.Remap(anim); }

}  // namespace game
