// Unlocking and choosing skins with coins, adverts and the random draw, each kept by a restart.
#include "game/data/CharacterUnlock.h"

#include "engine/core/Log.h"
#include "game/data/CoinManager.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::LogLevel;
using game::CharacterUnlock;
using game::CoinManager;
using game::DataManager;
using game::eCharacterType;
using game::PurchaseResult;
using game::UnlockType;
using testing_support::DataManagerTest;

namespace {

// Each test authors skin data in memory, makes one unlock call, and compares the returned result
// with the balance, the catalogue entry and the current skin. It then restarts, which throws away
// every loaded object, so a second look sees only what the call wrote to the save file. The loaded
// data is shared through DataManager, so a restart has to come before a case's set-up, never
// between the set-up and the call.
class CharacterUnlockTest : public DataManagerTest {
protected:
    CharacterUnlockTest() { RestartAndLoad(); }

    // The next start of the game, with only what the data folder holds.
    void RestartAndLoad() {
        Restart();
        // The fixture's manager has loadOnStart off, so without this call Boys(), Girls() and
        // User() would have no loaded data to refer to.
        DataManager::Load();
    }

    static game::CharactersAsset& Girls() { return *DataManager::Girl_CharactersAsset; }

    // boy_b as the catalogue authors it, with the player's balance.
    static void Prepare(UnlockType type, std::int32_t price, std::int32_t coins) {
        // The type and price are written to the entry in memory. A restart builds new entries that
        // set neither, so a test has to prepare the skin again before its next unlock.
        Boys().list[1]->unlockType = type;
        Boys().list[1]->unlockPrice = price;
        User().set_totalCoin(coins);
    }
};

}  // namespace

TEST_F(CharacterUnlockTest, WithCoins) {
    struct Case {
        const char* what;
        std::string id;
        UnlockType type;
        std::int32_t price;
        std::int32_t coins;
        PurchaseResult result;
        std::int32_t coinsAfter;
        std::string currentAfter;
    };
    // The first row pays 2000 - 1500 = 500. The second is one coin below the price, so it catches
    // a comparison that lets a nearly sufficient balance through. The refused rows must leave both
    // the balance and boy_a as they were.
    const std::vector<Case> cases{
        {"enough coins", "boy_b", UnlockType::Cash, 1500, 2000, PurchaseResult::Unlocked, 500, "boy_b"},
        {"one coin short", "boy_b", UnlockType::Cash, 1500, 1499, PurchaseResult::NotEnoughCoins, 1499, "boy_a"},
        {"an owned skin is chosen for nothing", "boy_b", UnlockType::Cash, 1500, 2000,
         PurchaseResult::AlreadyUnlocked, 2000, "boy_b"},
        {"priced in adverts: three adverts are not three coins", "boy_b", UnlockType::Ads, 3, 2000,
         PurchaseResult::NotForCoins, 2000, "boy_a"},
        {"unknown id", "boy_x", UnlockType::Cash, 1500, 2000, PurchaseResult::UnknownItem, 2000, "boy_a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a skin unlocked by the previous case would be merged back in by the load
        // and the next case would start with it owned.
        std::filesystem::remove(savePath());
        RestartAndLoad();
        Prepare(c.type, c.price, c.coins);
        // The expected result doubles as the set-up flag here. The mark must come after
        // RestartAndLoad, which replaces the entries.
        if (c.result == PurchaseResult::AlreadyUnlocked) Boys().list[1]->isUnlocked = true;

        const auto purchase = CharacterUnlock::WithCoins(eCharacterType::boyfriend, c.id);

        EXPECT_EQ(purchase.result, c.result);
        EXPECT_EQ(CoinManager::totalCoin(), c.coinsAfter);
        EXPECT_EQ(DataManager::CurrentCharacter()->id, c.currentAfter);
        // The result and the catalogue must agree: owned() is expected to be true for Unlocked and
        // AlreadyUnlocked, and false for the three refusals.
        EXPECT_EQ(Boys().list[1]->isUnlocked, purchase.owned());

        RestartAndLoad();
        // A paid or chosen skin must still be worn after the restart, so choosing an already owned
        // skin has to be saved as well.
        EXPECT_EQ(DataManager::CurrentCharacter()->id, purchase.owned() ? c.currentAfter : "boy_a");
        EXPECT_EQ(Boys().list[1]->isUnlocked, purchase.owned());
        // The balance from Prepare exists only in memory until something saves it, so a refused
        // case makes no claim about the balance after a restart.
        if (purchase.owned()) {
            EXPECT_EQ(User().totalCoin(), c.coinsAfter);
        }
    }
}

// Three adverts for a skin priced at three, with a restart after each.
TEST_F(CharacterUnlockTest, AdvertsCountTowardsTheSkinAcrossRestarts) {
    // Indexed by the number of adverts already counted. The fourth call finds the skin owned and
    // must not count further.
    const std::vector<PurchaseResult> results{PurchaseResult::Progressed, PurchaseResult::Progressed,
                                              PurchaseResult::Unlocked, PurchaseResult::AlreadyUnlocked};
    for (std::size_t advert = 0; advert < results.size(); ++advert) {
        SCOPED_TRACE(advert);
        // Repeated on every pass because the restart below rebuilt the entry. The balance of zero
        // shows that this path needs no coins.
        Prepare(UnlockType::Ads, 3, 0);

        const auto purchase = CharacterUnlock::ByAdvert(eCharacterType::boyfriend, "boy_b");

        EXPECT_EQ(purchase.result, results[advert]);
        RestartAndLoad();
        // Looked up again after the restart, since the entry the advert was counted on belongs to
        // the previous run.
        const game::CharacterData& skin = *Boys().list[1];
        // The passes expect 1, 2, 3 and again 3: on the last one advert + 1 is 4, which the
        // minimum holds at the price.
        EXPECT_EQ(skin.unlockPay, std::min<std::int32_t>(static_cast<std::int32_t>(advert) + 1, 3));
        EXPECT_EQ(skin.isUnlocked, advert >= 2);
        EXPECT_EQ(DataManager::CurrentCharacter()->id, advert >= 2 ? "boy_b" : "boy_a");
    }
}

TEST_F(CharacterUnlockTest, AdvertsCountOnlyForAdvertSkins) {
    Prepare(UnlockType::Cash, 1500, 0);
    EXPECT_EQ(CharacterUnlock::ByAdvert(eCharacterType::boyfriend, "boy_b").result, PurchaseResult::NotForAdverts);
    EXPECT_EQ(Boys().list[1]->unlockPay, 0);
    EXPECT_EQ(CharacterUnlock::ByAdvert(eCharacterType::boyfriend, "boy_x").result, PurchaseResult::UnknownItem);
    // Neither refusal may write a save. The file is absent to begin with, because the fixture's
    // data folder is new and loading alone does not create it.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(CharacterUnlockTest, Choose) {
    struct Case {
        const char* what;
        bool owned;
        UnlockType type;
        std::int32_t paid;
        PurchaseResult result;
        std::string currentAfter;
    };
    // With the price fixed at three, 3 paid adverts unlock the skin on choosing it and 2 do not.
    // The first row is owned with nothing paid, so ownership alone is enough.
    const std::vector<Case> cases{
        {"an owned skin", true, UnlockType::Ads, 0, PurchaseResult::AlreadyUnlocked, "girl_b"},
        {"every advert watched before", false, UnlockType::Ads, 3, PurchaseResult::Unlocked, "girl_b"},
        {"adverts still to watch", false, UnlockType::Ads, 2, PurchaseResult::StillLocked, "girl_a"},
        {"a coin skin not bought", false, UnlockType::Cash, 0, PurchaseResult::StillLocked, "girl_a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(savePath());
        RestartAndLoad();
        game::CharacterData& skin = *Girls().list[1];
        skin.isUnlocked = c.owned;
        skin.unlockType = c.type;
        skin.unlockPrice = 3;
        skin.unlockPay = c.paid;

        EXPECT_EQ(CharacterUnlock::Choose(eCharacterType::girlfriend, "girl_b").result, c.result);

        EXPECT_EQ(DataManager::CurrentGirl_Character()->id, c.currentAfter);
        // Choosing a partner skin must leave the player's own skin alone.
        EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy_a");
        RestartAndLoad();
        EXPECT_EQ(DataManager::CurrentGirl_Character()->id, c.currentAfter);
    }
}

TEST_F(CharacterUnlockTest, RandomWithCoins) {
    struct Case {
        const char* what;
        std::int32_t coins;
        bool allOwned;
        PurchaseResult result;
        std::int32_t coinsAfter;
    };
    // The configuration's price upgrade room is 1000.
    const std::vector<Case> cases{
        {"enough coins", 1200, false, PurchaseResult::Unlocked, 200},
        {"too few coins, checked first", 999, true, PurchaseResult::NotEnoughCoins, 999},
        {"every skin owned: nothing paid", 1200, true, PurchaseResult::NothingToUnlock, 1200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(savePath());
        RestartAndLoad();
        // Clears the messages of earlier cases and of the load, so the error checked below can
        // only come from this draw.
        log_.Clear();
        User().set_totalCoin(c.coins);
        // Combined with 999 coins this makes both refusals possible at once, and the expected
        // NotEnoughCoins fixes the order of the two checks.
        if (c.allOwned)
            for (const auto& skin : Boys().list) skin->isUnlocked = true;
        int drawnFrom = 0;

        // Replaces chance with a fixed pick of the last candidate and records how many candidates
        // were offered.
        const auto purchase = CharacterUnlock::RandomWithCoins(eCharacterType::boyfriend, [&drawnFrom](int count) {
            drawnFrom = count;
            return count - 1;
        });

        EXPECT_EQ(purchase.result, c.result);
        EXPECT_EQ(CoinManager::totalCoin(), c.coinsAfter);
        EXPECT_EQ(log_.Contains(LogLevel::Error, "There is no skin to unlock!"),
                  c.result == PurchaseResult::NothingToUnlock);
        if (c.result != PurchaseResult::Unlocked) {
            EXPECT_EQ(purchase.item, nullptr);
            continue;
        }
        // Only boy_b and boy_c are locked, so the draw is among 2 and the pick 2 - 1 = 1 is boy_c.
        EXPECT_EQ(drawnFrom, 2);
        ASSERT_NE(purchase.item, nullptr);
        EXPECT_EQ(purchase.item->id, "boy_c");
        // Presented by the shop before it is worn.
        EXPECT_EQ(DataManager::CurrentCharacter()->id, "boy_a");
        RestartAndLoad();
        // The unlock and the payment are saved even though the skin was not put on.
        EXPECT_TRUE(Boys().list[2]->isUnlocked);
        EXPECT_FALSE(Boys().list[1]->isUnlocked);
        EXPECT_EQ(User().totalCoin(), c.coinsAfter);
    }
}

TEST_F(CharacterUnlockTest, TheRandomSkinPrice) {
    EXPECT_EQ(CharacterUnlock::RandomSkinPrice(), 1000);
    // A price of zero is not used: the result stays 1000, so the draw cannot become free through
    // the configuration.
    DataManager::GameConfig()->set_priceUpgradeRoom(0);
    EXPECT_EQ(CharacterUnlock::RandomSkinPrice(), 1000);
    DataManager::GameConfig()->set_priceUpgradeRoom(2500);
    EXPECT_EQ(CharacterUnlock::RandomSkinPrice(), 2500);
    // Without a configuration asset the price comes from the constant instead of failing.
    DataManager::instance->configAsset.reset();
    EXPECT_EQ(CharacterUnlock::RandomSkinPrice(), CharacterUnlock::kRandomSkinPriceWithoutConfig);
}
