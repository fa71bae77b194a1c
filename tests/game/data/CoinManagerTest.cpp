// Coin balance changes through the coin manager: the counter, the flying coins, the advert reward texts.
#include "game/data/CoinManager.h"

#include "engine/core/GameObject.h"
#include "tests/game/data/DataManagerFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using game::CoinManager;
using game::DataManager;
using testing_support::DataManagerTest;

namespace {

// Stands in for the on-screen counter and, with the fake effect below, turns each call from the
// coin manager into a line of text. The tests change the balance through CoinManager's static
// functions and compare these lines with the balance kept in the loaded user data. Both fakes are
// attached to one live manager, which also reacts to every load of the progress, so tests clear
// the recorded lines before the step they measure.
class FakeCounter : public game::ICoinCounter {
public:
    void SetNumber(int value) override { calls.push_back("show " + std::to_string(value)); }
    void CountTo(int from, int to, float seconds) override {
        // Whole milliseconds keep the text free of float digits, so durations can be compared
        // exactly.
        calls.push_back("count " + std::to_string(from) + " to " + std::to_string(to) + " in " +
                        std::to_string(static_cast<int>(seconds * 1000)) + "ms");
    }
    std::vector<std::string> calls;
};

class FakeEffect : public game::ICoinEffect {
public:
    // With the effect attached, the counter is expected to run for 600 ms, half of these 1.2
    // seconds.
    float lifetime() const override { return 1.2f; }
    void Emit(int count, const engine::Transform& from, const engine::Transform* to) override {
        calls.push_back(std::to_string(count) + " from " + from.gameObject().name() + " to " +
                        (to ? to->gameObject().name() : "nowhere"));
    }
    std::vector<std::string> calls;
};

class CoinManagerTest : public DataManagerTest {
protected:
    CoinManagerTest() : coins_(engine::GameObject::Create("CoinManager").AddComponent<CoinManager>()) {
        CreateManager();
        DataManager::Load();
        // Attached only after the load, so the balance shown on loading does not appear among the
        // recorded calls.
        coins_.number = &counter_;
        coins_.particle = &effect_;
    }

    CoinManager& coins_;
    FakeCounter counter_;
    FakeEffect effect_;
};

}  // namespace

TEST_F(CoinManagerTest, AddTable) {
    engine::Transform& origin = engine::GameObject::Create("origin").transform();
    engine::Transform& shop = engine::GameObject::Create("shop").transform();
    engine::Transform& counterIcon = engine::GameObject::Create("counter icon").transform();
    struct Case {
        const char* what;
        std::int32_t start;
        std::int32_t add;
        const engine::Transform* from;
        const engine::Transform* to;
        bool withEffect;
        bool withDefaultTarget;
        std::int32_t balance;
        std::vector<std::string> counter;
        std::vector<std::string> flying;
    };
    // The number of flying coins is the amount plus one, held at ten: 3 gives 4, 1 gives 2 and 500
    // gives 10. Zero or negative amounts are shown at once with nothing flying. In the corrupt row
    // the 5 coins are not added; the balance becomes 100, while the counter still starts from the
    // old value and 6 coins fly.
    const std::vector<Case> cases{
        {"spending more than owned", 50, -100, &origin, nullptr, true, true, -50, {"show -50"}, {}},
        {"nothing added", 50, 0, &origin, nullptr, true, true, 50, {"show 50"}, {}},
        {"three coins fly as four", 0, 3, &origin, nullptr, true, true, 3, {"count 0 to 3 in 600ms"},
         {"4 from origin to counter icon"}},
        {"at most ten fly", 10, 500, &origin, &shop, true, true, 510, {"count 10 to 510 in 600ms"},
         {"10 from origin to shop"}},
        {"no target at all", 0, 1, &origin, nullptr, true, false, 1, {"count 0 to 1 in 600ms"},
         {"2 from origin to nowhere"}},
        {"no origin: only the counter", 0, 7, nullptr, nullptr, true, true, 7, {"count 0 to 7 in 600ms"}, {}},
        {"no effect: half a second", 0, 7, &origin, nullptr, false, true, 7, {"count 0 to 7 in 500ms"}, {}},
        {"a corrupt balance is reset", game::UserData::kCorruptCoin, 5, &origin, nullptr, true, true, 100,
         {"count 2000000000 to 100 in 600ms"}, {"6 from origin to counter icon"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter is detached while the starting balance is set, and both records are cleared
        // below, so they hold only what Add causes.
        coins_.number = nullptr;
        CoinManager::set_totalCoin(c.start);
        coins_.number = &counter_;
        coins_.particle = c.withEffect ? &effect_ : nullptr;
        // Used when a row gives no target of its own; the row with shop shows that an explicit
        // target wins.
        coins_.defaultTarget = c.withDefaultTarget ? &counterIcon : nullptr;
        counter_.calls.clear();
        effect_.calls.clear();

        CoinManager::Add(c.add, c.from, c.to);

        EXPECT_EQ(CoinManager::totalCoin(), c.balance);
        EXPECT_EQ(counter_.calls, c.counter);
        EXPECT_EQ(effect_.calls, c.flying);
    }
}

TEST_F(CoinManagerTest, WithoutACounterOnlyTheBalanceChanges) {
    engine::Transform& origin = engine::GameObject::Create("origin").transform();
    coins_.number = nullptr;
    // An origin is given and the effect is attached, yet nothing may fly, because there is no
    // counter.
    CoinManager::Add(30, &origin);
    CoinManager::Test(-10);
    EXPECT_EQ(CoinManager::totalCoin(), 20);
    // Earnings and spending are summed separately and both as positive numbers, while the balance
    // is their difference, 30 - 10 = 20.
    EXPECT_EQ(User().totalCoinEarn, 30);
    EXPECT_EQ(User().totalCoinSpend, 10);
    EXPECT_TRUE(effect_.calls.empty());
}

TEST_F(CoinManagerTest, ABalanceNearTheLimitDoesNotOverflow) {
    // One below the value treated as corrupt, so the balance is not reset to 100. Adding the
    // largest 32-bit number would give 4147483646, which must be held at 2147483647 and not wrap
    // to a negative balance.
    CoinManager::set_totalCoin(game::UserData::kCorruptCoin - 1);
    CoinManager::Add(std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(CoinManager::totalCoin(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(CoinManagerTest, EveryLoadShowsTheBalanceAtOnce) {
    User().set_totalCoin(250);
    DataManager::Save(false);
    counter_.calls.clear();

    DataManager::Load();

    // A load shows the balance directly instead of counting up to it.
    EXPECT_EQ(counter_.calls, std::vector<std::string>{"show 250"});
    // Destroying the object must also end its reaction to loads; the next Load would otherwise
    // still reach the counter. From here on coins_ refers to a destroyed component and must not be
    // used.
    engine::Object::DestroyImmediate(coins_.gameObject());
    EXPECT_EQ(CoinManager::instance, nullptr);
    DataManager::Load();
    EXPECT_EQ(counter_.calls.size(), 1u);
}

TEST_F(CoinManagerTest, BeforeTheProgressIsLoadedThereAreNoCoins) {
    // Drops the progress loaded by the fixture's constructor while the coin manager stays alive,
    // so Add has no balance to change and must do nothing.
    ForgetProcessState();
    CoinManager::Add(100);
    EXPECT_EQ(CoinManager::totalCoin(), 0);
    EXPECT_TRUE(counter_.calls.empty());
}

TEST_F(CoinManagerTest, AdvertRewardTexts) {
    struct Case {
        const char* what;
        std::optional<std::int32_t> cashByAds;
        std::int32_t expected;
    };
    const std::vector<Case> cases{
        {"no configuration", std::nullopt, CoinManager::kCashByAdsWithoutConfig},
        {"configured", 750, 750},
        {"configured out of range", 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager::instance->configAsset.reset();
        // The optional keeps a missing configuration apart from a configured zero, which is out of
        // range and gives 500.
        if (c.cashByAds) {
            DataManager::instance->configAsset = std::make_shared<game::ConfigAsset>();
            DataManager::instance->configAsset->gameConfig.set_cashByAds(*c.cashByAds);
        }
        EXPECT_EQ(CoinManager::CashByAds(), c.expected);
        // The 40 goes only into the size tag and has no influence on the amount.
        EXPECT_EQ(CoinManager::CoinByAdsFormat(40), "<size=40>+</size>" + std::to_string(c.expected));
        std::string label = "old";
        CoinManager::UpdateCoinReward(label);
        // The old text is replaced as a whole, not extended.
        EXPECT_EQ(label, "+" + std::to_string(c.expected));
    }
}
