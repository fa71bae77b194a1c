// Paying out a won song's coins: the multiplier, the limits, paying once, and the save it leaves.
#include "game/data/EarnedCoins.h"

#include "engine/core/GameObject.h"
#include "game/data/CoinManager.h"
#include "game/data/GameStatisticsManager.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using game::CoinManager;
using game::DataManager;
using game::EarnedCoins;
using game::GameStatisticsManager;
using testing_support::DataManagerTest;

namespace {

// A won song's earnings wait in GameStatisticsManager::cashEarn until EarnedCoins::Claim
// multiplies them, adds them to the player's balance, clears them and saves. Scaled gives the
// multiplied amount without paying it. The tests share an already loaded player and set balance
// and earnings by hand before each claim. One test undoes the loading to show that earnings then
// stay where they are.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class EarnedCoinsTest : public DataManagerTest {
protected:
    // GoogleTest builds a new fixture for each test, so each one begins with a manager and loaded
    // progress.
    EarnedCoinsTest() {
        CreateManager();
        DataManager::Load();
    }
};

}  // namespace

TEST_F(EarnedCoinsTest, Claim) {
    struct Case {
        const char* what;
        std::int32_t earned;
        std::int32_t multiplier;
        std::int32_t balance;
        std::int32_t scaled;
        std::int32_t balanceAfter;
    };
    // The highest balance a payout may reach, one below the value that marks a corrupt balance.
    constexpr std::int32_t kTop = game::UserData::kCorruptCoin - 1;
    // Multiplying comes first, then the balance limit: 870 times 5 is 4350, and 100 more makes
    // 4450. Half the largest int times 3 is 3,221,225,469, which does not fit, so the product
    // stops at kMax and the balance at kTop.
    const std::vector<Case> cases{
        {"plain claim", 870, 1, 100, 870, 970},
        {"roulette times five", 870, 5, 100, 4350, 4450},
        {"nothing earned", 0, 5, 100, 0, 100},
        {"a multiplier below one pays the plain amount", 870, 0, 100, 870, 970},
        {"a negative multiplier takes nothing", 870, -3, 100, 870, 970},
        {"negative earnings take nothing", -40, 3, 100, 0, 100},
        {"the product stops at the largest int", kMax / 2, 3, 0, kMax, kTop},
        {"the balance stops below the tampering mark", 1000, 2, kTop - 500, 2000, kTop},
        {"a balance at the top gets nothing more", 1000, 2, kTop, 2000, kTop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        User().set_totalCoin(c.balance);
        GameStatisticsManager::cashEarn = c.earned;
        // Has to precede Claim, which clears the earnings that Scaled reads.
        EXPECT_EQ(EarnedCoins::Scaled(c.multiplier), c.scaled);

        // Claim returns what the balance really gained: 500 when it starts at kTop - 500, though
        // the scaled amount is 2000.
        EXPECT_EQ(EarnedCoins::Claim(c.multiplier), c.balanceAfter - c.balance);

        EXPECT_EQ(CoinManager::totalCoin(), c.balanceAfter);
        // The earnings are cleared even when the full balance took nothing.
        EXPECT_EQ(GameStatisticsManager::cashEarn, 0);
    }
}

TEST_F(EarnedCoinsTest, TheCoinsArePaidOnce) {
    User().set_totalCoin(10);
    GameStatisticsManager::cashEarn = 300;
    EXPECT_EQ(EarnedCoins::Claim(2), 600);
    EXPECT_EQ(EarnedCoins::Claim(2), 0);
    EXPECT_EQ(EarnedCoins::Claim(1), 0);
    EXPECT_EQ(CoinManager::totalCoin(), 610);
    // The lifetime total also counts the 10 coins set at the start: 10 + 600.
    EXPECT_EQ(User().totalCoinEarn, 610);
}

TEST_F(EarnedCoinsTest, TheClaimIsSavedAtOnce) {
    User().set_totalCoin(10);
    GameStatisticsManager::cashEarn = 250;
    EarnedCoins::Claim(3);

    // No Save is called here, so the 10 + 3 × 250 coins can only come back if Claim wrote them.
    Restart();
    DataManager::Load();

    EXPECT_EQ(User().totalCoin(), 760);
    EXPECT_EQ(User().totalCoinEarn, 760);
}

TEST_F(EarnedCoinsTest, TheCoinsFlyFromTheClaimButton) {
    struct Counter : game::ICoinCounter {
        void SetNumber(int) override {}
        void CountTo(int from, int to, float) override { counted = {from, to}; }
        std::vector<int> counted;
    } counter;
    struct Effect : game::ICoinEffect {
        float lifetime() const override { return 1; }
        void Emit(int count, const engine::Transform& from, const engine::Transform*) override {
            flown = count;
            origin = from.gameObject().name();
        }
        int flown = 0;
        std::string origin;
    } effect;
    auto& coins = engine::GameObject::Create("CoinManager").AddComponent<CoinManager>();
    coins.number = &counter;
    coins.particle = &effect;
    const engine::Transform& button = engine::GameObject::Create("noScaleButton").transform();
    GameStatisticsManager::cashEarn = 40;

    EarnedCoins::Claim(1, &button);

    EXPECT_EQ(counter.counted, (std::vector<int>{0, 40}));
    // Ten coins fly for a payout of 40, so the effect's count is not the amount paid; the counter
    // shows that.
    EXPECT_EQ(effect.flown, 10);
    EXPECT_EQ(effect.origin, "noScaleButton");
}

TEST_F(EarnedCoinsTest, BeforeTheProgressIsLoadedTheEarningsWait) {
    // Undoes the loading done by the fixture's constructor.
    ForgetProcessState();
    GameStatisticsManager::cashEarn = 90;
    EXPECT_EQ(EarnedCoins::Claim(2), 0);
    // An early claim must leave the earnings in place, or the player would lose them.
    EXPECT_EQ(GameStatisticsManager::cashEarn, 90);
    EXPECT_FALSE(std::filesystem::exists(savePath()));
}
