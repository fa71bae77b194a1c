// Buying with coins: the checks every coin purchase makes, and the payment.
#pragma once

#include "game/data/PurchaseResult.h"
#include "game/data/SaveData.h"

#include <cstdint>

namespace game {

class CoinPurchase {
public:
    // Unlocks a locked Cash item whose price the balance covers, taking the price through
    // the coin manager. Anything else pays nothing and changes nothing: an owned item, an
    // item priced in adverts or levels (its price is not a number of coins), a negative
    // price (it would pay the player), too few coins, or no progress loaded.
    static PurchaseResult Pay(SaveData& item);
    // Takes `price` coins when the balance covers it; false when nothing was taken: too
    // few coins, a negative price, no progress loaded, or a balance the player record
    // finds tampered with (it resets it instead of taking the price).
    static bool Spend(std::int32_t price);
};

}  // namespace game
