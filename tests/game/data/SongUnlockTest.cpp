// Unlocking songs with coins and by adverts: what is paid, what is owned, and what a restart finds.
#include "game/data/SongUnlock.h"

#include "game/data/CoinManager.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game::CoinManager;
using game::DataManager;
using game::PurchaseResult;
using game::SongUnlock;
using game::UnlockType;
using testing_support::DataManagerTest;

namespace {

// Buys songs with coins or an advert on loaded progress, then checks the result, the balance and
// the ownership, and in several tests what a restart reads back. The fixture loads the progress
// before each test, and Prepare then sets the price, the unlock type and the balance. That order
// matters, since Prepare edits the loaded songs and user. The tests use song_a as the owned song
// and song_b, at position 1, as the locked one.
class SongUnlockTest : public DataManagerTest {
protected:
    SongUnlockTest() {
        CreateManager();
        DataManager::Load();
    }

    // song_b as the catalogue authors it, with the player's balance.
    static void Prepare(UnlockType type, std::int32_t price, std::int32_t coins) {
        Songs().list[1]->unlockType = type;
        Songs().list[1]->unlockPrice = price;
        User().set_totalCoin(coins);
    }

    // The next start of the game, with only what the data folder holds.
    void RestartAndLoad() {
        // Load has to follow the restart, so that what the tests see next comes from the save file
        // and not from memory.
        Restart();
        DataManager::Load();
    }
};

}  // namespace

TEST_F(SongUnlockTest, WithCoins) {
    struct Case {
        const char* what;
        std::string id;
        UnlockType type;
        std::int32_t price;
        std::int32_t coins;
        PurchaseResult result;
        std::int32_t coinsAfter;
        bool ownedAfter;
    };
    // The coin cases turn on the boundary: 800 - 500 leaves 300, 500 - 500 leaves 0 and is still
    // enough, and 499 is refused untouched. A refusal leaves the balance as it was, except for the
    // corrupt value, which is replaced by kCoinAfterCorruption.
    const std::vector<Case> cases{
        {"enough coins", "song_b", UnlockType::Cash, 500, 800, PurchaseResult::Unlocked, 300, true},
        {"exactly the price", "song_b", UnlockType::Cash, 500, 500, PurchaseResult::Unlocked, 0, true},
        {"free", "song_b", UnlockType::Cash, 0, 0, PurchaseResult::Unlocked, 0, true},
        {"one coin short", "song_b", UnlockType::Cash, 500, 499, PurchaseResult::NotEnoughCoins, 499, false},
        {"already owned", "song_a", UnlockType::Cash, 500, 800, PurchaseResult::AlreadyUnlocked, 800, true},
        {"unknown id buys no other song", "song_x", UnlockType::Cash, 500, 800, PurchaseResult::UnknownItem, 800,
         false},
        {"priced in adverts: the price is no number of coins", "song_b", UnlockType::Ads, 1, 800,
         PurchaseResult::NotForCoins, 800, false},
        {"unlocked by level", "song_b", UnlockType::Level, 1, 800, PurchaseResult::NotForCoins, 800, false},
        {"a negative price would pay the player", "song_b", UnlockType::Cash, -500, 0, PurchaseResult::NotForCoins,
         0, false},
        {"a tampered balance is reset and buys nothing", "song_b", UnlockType::Cash, 500,
         game::UserData::kCorruptCoin, PurchaseResult::NotEnoughCoins, game::UserData::kCoinAfterCorruption, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the next row would load the song bought by an earlier one and get
        // AlreadyUnlocked.
        std::filesystem::remove(savePath());
        RestartAndLoad();
        Prepare(c.type, c.price, c.coins);

        const game::Purchase<game::SceneData> purchase = SongUnlock::WithCoins(c.id);

        EXPECT_EQ(purchase.result, c.result);
        EXPECT_EQ(CoinManager::totalCoin(), c.coinsAfter);
        // There is no item to inspect for an unknown id, so the two other songs are checked
        // directly for an unlock that nobody asked for.
        if (c.result == PurchaseResult::UnknownItem) {
            EXPECT_EQ(purchase.item, nullptr);
            EXPECT_FALSE(Songs().list[1]->isUnlocked);
            EXPECT_FALSE(Songs().list[2]->isUnlocked);
        } else {
            ASSERT_NE(purchase.item, nullptr);
            EXPECT_EQ(purchase.item->id, c.id);
            EXPECT_EQ(purchase.item->isUnlocked, c.ownedAfter);
        }
        // owned() is true for a song that was already unlocked as well as for one just bought, so
        // callers need not tell the two apart.
        EXPECT_EQ(purchase.owned(), c.ownedAfter);
    }
}

TEST_F(SongUnlockTest, ABoughtSongAndItsPriceAreSavedAtOnce) {
    Prepare(UnlockType::Cash, 500, 800);
    ASSERT_EQ(SongUnlock::WithCoins("song_b").result, PurchaseResult::Unlocked);

    // The test makes no save call between the purchase and the restart, so anything found
    // afterwards was written by WithCoins itself.
    RestartAndLoad();

    EXPECT_TRUE(Songs().list[1]->isUnlocked);
    EXPECT_EQ(User().totalCoin(), 300);
    // The amount spent is kept apart from the balance: 800 splits into 300 left and 500 spent.
    EXPECT_EQ(User().totalCoinSpend, 500);
}

TEST_F(SongUnlockTest, ARefusedPurchaseWritesNothing) {
    Prepare(UnlockType::Cash, 500, 100);
    EXPECT_EQ(SongUnlock::WithCoins("song_b").result, PurchaseResult::NotEnoughCoins);
    // This also relies on the fixture's load and on Prepare creating no save file.
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}

TEST_F(SongUnlockTest, ByAdvert) {
    struct Case {
        const char* what;
        std::string id;
        UnlockType type;
        std::int32_t price;
        PurchaseResult result;
    };
    // One call is enough whatever the price says: 3 adverts or 500 coins both end in Unlocked.
    const std::vector<Case> cases{
        {"an advert song", "song_b", UnlockType::Ads, 3, PurchaseResult::Unlocked},
        {"one advert also unlocks a coin song", "song_b", UnlockType::Cash, 500, PurchaseResult::Unlocked},
        {"already owned", "song_a", UnlockType::Ads, 1, PurchaseResult::AlreadyUnlocked},
        {"unknown id unlocks no other song", "song_x", UnlockType::Ads, 1, PurchaseResult::UnknownItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(savePath());
        RestartAndLoad();
        // The 40 coins are there to show that no advert case touches the balance, not even for the
        // song priced at 500.
        Prepare(c.type, c.price, 40);

        const game::Purchase<game::SceneData> purchase = SongUnlock::ByAdvert(c.id);

        EXPECT_EQ(purchase.result, c.result);
        EXPECT_EQ(CoinManager::totalCoin(), 40);
        // For song_a and the unknown id, song_b must stay locked, so only a result of Unlocked may
        // go with an open song here.
        EXPECT_EQ(Songs().list[1]->isUnlocked, c.result == PurchaseResult::Unlocked);
        EXPECT_FALSE(Songs().list[2]->isUnlocked);

        // The same check again from the save file, which shows that the unlock was stored and not
        // just held in memory.
        RestartAndLoad();
        EXPECT_EQ(Songs().list[1]->isUnlocked, c.result == PurchaseResult::Unlocked);
    }
}

TEST_F(SongUnlockTest, NothingIsUnlockedBeforeTheProgressIsLoaded) {
    Songs().list[1]->unlockType = UnlockType::Cash;
    // The constructor has already loaded the progress, so it is dropped here to get back to the
    // state before a load. Both ways of unlocking must then find no song and leave no file behind.
    ForgetProcessState();
    EXPECT_EQ(SongUnlock::WithCoins("song_b").result, PurchaseResult::UnknownItem);
    EXPECT_EQ(SongUnlock::ByAdvert("song_b").result, PurchaseResult::UnknownItem);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}
