// Unlocking a song of the catalogue with coins or by a rewarded advert, saved at once.
#pragma once

#include "game/data/Purchase.h"
#include "game/data/SceneData.h"

#include <string_view>

namespace game {

// The song list and the result screen call these with the id of the card's song; the
// song is found again by exactly that id, so a stale card never buys another song.
class SongUnlock {
public:
    // A locked Cash song for its price in coins (see CoinPurchase). The progress is saved
    // right after the purchase, so a crash in the song that follows loses neither the
    // coins nor the song.
    static Purchase<SceneData> WithCoins(std::string_view id);
    // Called once a rewarded advert was watched to its end: one advert unlocks any locked
    // song, whatever its price. Saved at once.
    static Purchase<SceneData> ByAdvert(std::string_view id);
};

}  // namespace game
