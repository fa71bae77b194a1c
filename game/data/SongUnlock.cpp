// Song purchases.
#include "game/data/SongUnlock.h"

#include "game/data/CoinPurchase.h"
#include "game/data/DataManager.h"

namespace game {

namespace {

// Finds a song by id, unlocks it for coins or for a watched advert, and saves only when something
// was unlocked. FindSong gives null until both the catalogue and the player record exist, and both
// purchases then report UnknownItem.
DataManager::SceneEntry FindSong(std::string_view id) {
    return DataManager::ScenesAsset && DataManager::UserData() ? DataManager::ScenesAsset->FindById(id) : nullptr;
}

}  // namespace

Purchase<SceneData> SongUnlock::WithCoins(std::string_view id) {
    Purchase<SceneData> purchase{PurchaseResult::UnknownItem, FindSong(id)};
    if (!purchase.item) return purchase;
    purchase.result = CoinPurchase::Pay(*purchase.item);
    if (purchase.result == PurchaseResult::Unlocked) DataManager::Save(false);
    return purchase;
}

Purchase<SceneData> SongUnlock::ByAdvert(std::string_view id) {
    Purchase<SceneData> purchase{PurchaseResult::UnknownItem, FindSong(id)};
    if (!purchase.item) return purchase;
    // Returning here keeps a second advert for the same song from causing another save.
    if (purchase.item->isUnlocked) {
        purchase.result = PurchaseResult::AlreadyUnlocked;
        return purchase;
    }
    DataManager::ScenesAsset->UnlockByID(id);
    purchase.result = PurchaseResult::Unlocked;
    DataManager::Save(false);
    return purchase;
}

}  // namespace game
