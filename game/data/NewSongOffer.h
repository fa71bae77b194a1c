// The song the new-song popup offers after a won song, at most once per run.
#pragma once

#include "game/data/DataManager.h"

#include <cstdint>

namespace game {

class NewSongOffer {
public:
    // Only songs from the third bundle on are offered (bundles number their songs by hundreds).
    static constexpr std::int32_t kMinIndex = 200;
    // Wins the player needs before the first offer.
    static constexpr std::int32_t kMinWins = 2;

    // The first song in catalogue order that carries a tag, is locked and has an index of
    // at least kMinIndex; null when there is none.
    static DataManager::SceneEntry Find();
    // The song to offer now, when the player has won at least kMinWins songs and nothing was
    // offered in this run; taking it marks the run as offered (DataManager::isNewSongShowed).
    // The caller checks that the game comes from a won song.
    static DataManager::SceneEntry Take();
};

}  // namespace game
