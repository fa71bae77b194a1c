// The payout of a won song's coins.
#include "game/data/EarnedCoins.h"

#include "game/data/CoinManager.h"
#include "game/data/DataManager.h"
#include "game/data/GameStatisticsManager.h"

#include <algorithm>
#include <limits>

namespace game {

std::int32_t EarnedCoins::Scaled(std::int32_t multiplier) {
    const std::int64_t earned = std::max(GameStatisticsManager::cashEarn, 0);
    // The product is taken in 64 bits because 1,500,000,000 earned times 2 is 3,000,000,000, more
    // than an int32 holds; the cap then gives 2,147,483,647.
    const std::int64_t product = earned * std::max(multiplier, 1);
    return static_cast<std::int32_t>(std::min<std::int64_t>(product, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t EarnedCoins::Claim(std::int32_t multiplier, const engine::Transform* fromTrans) {
    const game::UserData* user = DataManager::UserData();
    if (!user) return 0;
    // A balance already at or past the limit makes this zero or negative; the inner max lifts it
    // to 0, since clamp needs an upper bound no lower than its lower one.
    const std::int64_t room = std::int64_t{game::UserData::kCorruptCoin} - 1 - user->totalCoin();
    const auto coins =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(Scaled(multiplier), 0, std::max<std::int64_t>(room, 0)));
    // Cleared only after Scaled has read it, and in full even when the room cut the payout.
    GameStatisticsManager::cashEarn = 0;
    CoinManager::Add(coins, fromTrans);
    DataManager::Save(false);
    return coins;
}

}  // namespace game
