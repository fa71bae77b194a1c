// Coin purchases.
#include "game/data/CoinPurchase.h"

#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"

namespace game {

// The flag is set only after Spend succeeds, so a failed payment leaves the item locked. Saving is
// left to the caller.
PurchaseResult CoinPurchase::Pay(SaveData& item) {
    if (!DataManager::UserData()) return PurchaseResult::UnknownItem;
    if (item.isUnlocked) return PurchaseResult::AlreadyUnlocked;
    if (item.unlockType != UnlockType::Cash || item.unlockPrice < 0) return PurchaseResult::NotForCoins;
    if (!Spend(item.unlockPrice)) return PurchaseResult::NotEnoughCoins;
    item.isUnlocked = true;
    return PurchaseResult::Unlocked;
}

bool CoinPurchase::Spend(std::int32_t price) {
    const game::UserData* user = DataManager::UserData();
    // Refusing negative prices also keeps -price below from overflowing.
    if (!user || price < 0 || user->totalCoin() < price) return false;
    const std::int32_t start = user->totalCoin();
    CoinManager::Add(-price);
    // Add reports nothing, so the balance itself is the proof: 500 coins less a price of 200 must
    // leave exactly 300.
    return user->totalCoin() == start - price;
}

}  // namespace game
