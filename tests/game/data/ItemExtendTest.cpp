// Whether an item can be unlocked, by its unlock type, price and the player's coins.
#include "game/data/ItemExtend.h"

#include <gtest/gtest.h>

#include <vector>

using game::ItemExtend;
using game::SaveData;
using game::UnlockType;
using game::UserData;

// Runs a table of unlock type, price and coin balance through ItemExtend::IsCanUnlock, building a
// new SaveData and UserData for each row so that no row inherits state from another.
TEST(ItemExtend, IsCanUnlockByTypePriceAndCoins) {
    struct Case {
        UnlockType type;
        int price;
        int coins;
        bool canUnlock;
    };
    // Cash compares inclusively: 500 coins open a price of 500, 499 do not, and a price of -1
    // opens at 0 coins. Ads ignores the balance, even -50, while the remaining types refuse 1000
    // coins.
    const std::vector<Case> cases{
        {UnlockType::Cash, 500, 500, true},
        {UnlockType::Cash, 500, 501, true},
        {UnlockType::Cash, 500, 499, false},
        {UnlockType::Cash, 0, 0, true},
        {UnlockType::Cash, 1, -50, false},
        {UnlockType::Cash, -1, 0, true},
        {UnlockType::Ads, 3, 0, true},
        {UnlockType::Ads, 3, -50, true},
        {UnlockType::None, 0, 1000, false},
        {UnlockType::Gem, 1, 1000, false},
        {UnlockType::Star, 1, 1000, false},
        {UnlockType::Level, 1, 1000, false},
        {UnlockType::All, 1, 1000, false},
    };
    for (const auto& c : cases) {
        SaveData item;
        item.unlockType = c.type;
        item.unlockPrice = c.price;
        UserData user;
        user.set_totalCoin(c.coins);
        EXPECT_EQ(ItemExtend::IsCanUnlock(item, user), c.canUnlock)
            << static_cast<int>(c.type) << " price " << c.price << " coins " << c.coins;
    }
}
