// Choosing the new song to offer.
#include "game/data/NewSongOffer.h"

#include <algorithm>

namespace game {

// Chooses a tagged, still locked song from the loaded catalogue; Take adds the conditions on wins
// and on one offer per run around Find.
DataManager::SceneEntry NewSongOffer::Find() {
    if (!DataManager::ScenesAsset) return nullptr;
    const auto& songs = DataManager::ScenesAsset->list;
    const auto found = std::find_if(songs.begin(), songs.end(), [](const DataManager::SceneEntry& song) {
        return song->songTag != eSongTag::None && !song->isUnlocked && song->index >= kMinIndex;
    });
    return found == songs.end() ? nullptr : *found;
}

DataManager::SceneEntry NewSongOffer::Take() {
    const game::UserData* user = DataManager::UserData();
    if (!user || user->TotalWin() < kMinWins || DataManager::isNewSongShowed) return nullptr;
    DataManager::SceneEntry song = Find();
    // Marked only when a song was found, so a search without a result leaves the offer open for a
    // later call.
    if (song) DataManager::isNewSongShowed = true;
    return song;
}

}  // namespace game
