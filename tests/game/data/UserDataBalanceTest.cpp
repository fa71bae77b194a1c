// Coin, diamond and star balances: totals, subscriber calls and the corrupt-coin reset.
#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "tests/game/data/SubscriberRecorder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using game::UserData;
using testing_support::SubscriberRecorder;

namespace {

// Drives the balance setters of UserData through shared tables of start state, new value and
// expected outcome. A set books the difference into the earn or spend total, then calls that
// currency's subscribers with the size of the change and the new balance. Currency lets one check
// run for coin, diamond and star, since it holds their accessors, totals and list. The subscriber
// lists are static, so a recorder hears changes from whichever record makes them, and each test
// must prepare its record before attaching one. Coins alone have a reset for huge balances, which
// has its own test.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using Call = std::tuple<int, int>;

// One currency seen through its property, totals and subscriber list.
struct Currency {
    std::string name;
    std::function<std::int32_t(const UserData&)> balance;
    std::function<void(UserData&, std::int32_t)> set;
    // The totals are public fields, so a test can write them directly and skip the setter's
    // bookkeeping.
    std::int32_t UserData::*earn;
    std::int32_t UserData::*spend;
    // Points at a static list shared by all records, so no UserData object is needed to reach it.
    engine::SubscriberList<int, int>* subscribers;
};

const std::vector<Currency>& Currencies() {
    static const std::vector<Currency> currencies{
        {"coin", &UserData::totalCoin, &UserData::set_totalCoin, &UserData::totalCoinEarn, &UserData::totalCoinSpend,
         &UserData::OnCoinChanged},
        {"diamond", &UserData::totalDiamond, &UserData::set_totalDiamond, &UserData::totalDiamondEarn,
         &UserData::totalDiamondSpend, &UserData::OnDiamondChanged},
        {"star", &UserData::totalStar, &UserData::set_totalStar, &UserData::totalStarEarn, &UserData::totalStarSpend,
         &UserData::OnStarChanged},
    };
    return currencies;
}

// One row: the state before, the value set, then the expected state. In the first row 100 becomes
// 70, so spend grows by 30 and subscribers get (30, 70).
struct Case {
    std::int32_t start;
    std::int32_t startEarn;
    std::int32_t startSpend;
    std::int32_t value;
    std::int32_t balance;
    std::int32_t earn;
    std::int32_t spend;
    // Empty means that nobody may be called, as when 100 is set over 100.
    std::vector<Call> calls;
};

// A record holding `start` with the given totals, reached without telling anyone.
UserData RecordWith(const Currency& currency, const Case& c) {
    UserData user;
    // The balance goes first because its setter also moves the totals: a start of 100 would leave
    // 100 earned. The two writes below then replace those with the row's totals.
    currency.set(user, c.start);
    user.*currency.earn = c.startEarn;
    user.*currency.spend = c.startSpend;
    return user;
}

void Check(const Currency& currency, const Case& c) {
    UserData user = RecordWith(currency, c);
    // Attached after the setup, or the call made by setting the start balance would be recorded
    // too.
    SubscriberRecorder<int, int> recorder(*currency.subscribers);
    currency.set(user, c.value);
    const std::string where = currency.name + " " + std::to_string(c.start) + " -> " + std::to_string(c.value);
    EXPECT_EQ(currency.balance(user), c.balance) << where;
    EXPECT_EQ(user.*currency.earn, c.earn) << where;
    EXPECT_EQ(user.*currency.spend, c.spend) << where;
    EXPECT_EQ(recorder.calls, c.calls) << where;
}

}  // namespace

TEST(UserDataBalance, SpendingAndEarningKeepTotalsAndTellSubscribers) {
    // Start balances stay below 2'000'000'000 because coins would reset there. From -2'000'000'000
    // to 1'999'999'999 the change is 3'999'999'999, more than 32 bits hold, so both the total and
    // the reported change stop at kMax, 2'147'483'647. An earn total of kMax - 1 plus 10 stops
    // there as well, while the reported change remains 10.
    const std::vector<Case> cases{
        {100, 0, 0, 70, 70, 0, 30, {{30, 70}}},
        {70, 0, 30, 100, 100, 30, 30, {{30, 100}}},
        {100, 5, 6, 100, 100, 5, 6, {}},
        {50, 0, 0, -50, -50, 0, 100, {{100, -50}}},
        {-50, 0, 100, 20, 20, 70, 100, {{70, 20}}},
        {0, 0, 0, 1'999'999'999, 1'999'999'999, 1'999'999'999, 0, {{1'999'999'999, 1'999'999'999}}},
        // Totals and changes hold at the 32-bit limit rather than wrapping negative.
        {0, kMax - 1, 0, 10, 10, kMax, 0, {{10, 10}}},
        {-2'000'000'000, 0, 0, 1'999'999'999, 1'999'999'999, kMax, 0, {{kMax, 1'999'999'999}}},
        {1'999'999'999, 0, 0, -2'000'000'000, -2'000'000'000, 0, kMax, {{kMax, -2'000'000'000}}},
    };
    for (const auto& currency : Currencies()) {
        for (const auto& c : cases) Check(currency, c);
    }
}

TEST(UserDataBalance, ACoinBalanceOfTwoBillionIsResetAsCorrupt) {
    struct CoinCase {
        std::int32_t start;
        std::int32_t value;
        bool corrupt;
    };
    // The balance held before the set decides, not the new value: 1'999'999'999 may become
    // 2'000'000'000, but the next set then resets it. Setting 2'000'000'000 over itself resets
    // too, so the check comes ahead of the no-change case.
    const std::vector<CoinCase> cases{
        {2'000'000'000, 5, true},
        {2'000'000'000, 2'000'000'000, true},
        {2'000'000'000, 2'000'000'001, true},
        {kMax, 0, true},
        {1'999'999'999, 5, false},
        {1'999'999'999, 2'000'000'000, false},
    };
    for (const auto& c : cases) {
        UserData user;
        user.set_totalCoin(c.start);
        // Totals that are not zero make the reset to 0 visible.
        user.totalCoinEarn = 7;
        user.totalCoinSpend = 8;
        SubscriberRecorder<int, int> recorder(UserData::OnCoinChanged);
        LogCapture log;
        user.set_totalCoin(c.value);
        const std::string where = std::to_string(c.start) + " -> " + std::to_string(c.value);
        if (c.corrupt) {
            // The requested value is dropped: the balance becomes 100 whatever was asked for, and
            // subscribers hear nothing about it.
            EXPECT_EQ(user.totalCoin(), 100) << where;
            EXPECT_EQ(user.totalCoinEarn, 0) << where;
            EXPECT_EQ(user.totalCoinSpend, 0) << where;
            EXPECT_TRUE(recorder.calls.empty()) << where;
            EXPECT_EQ(log.Count(LogLevel::Warning, "[UIToast] Don't do that!"), 1) << where;
        } else {
            EXPECT_EQ(user.totalCoin(), c.value) << where;
            EXPECT_EQ(recorder.calls.size(), 1u) << where;
            EXPECT_FALSE(log.Contains("Don't do that!")) << where;
        }
    }
}

TEST(UserDataBalance, DiamondsAndStarsHaveNoCorruptLimit) {
    for (const auto& currency : Currencies()) {
        if (currency.name == "coin") continue;
        // Going from 2'000'000'000 to 5 is an ordinary spend of 1'999'999'995 here.
        Check(currency, {2'000'000'000, 0, 0, 5, 5, 0, 1'999'999'995, {{1'999'999'995, 5}}});
    }
}

TEST(UserDataBalance, EachCurrencyTellsOnlyItsOwnSubscribers) {
    UserData user;
    // All three recorders listen at once, so a call sent to the wrong list would show up.
    SubscriberRecorder<int, int> coins(UserData::OnCoinChanged);
    SubscriberRecorder<int, int> diamonds(UserData::OnDiamondChanged);
    SubscriberRecorder<int, int> stars(UserData::OnStarChanged);
    user.set_totalDiamond(3);
    user.set_totalStar(4);
    EXPECT_TRUE(coins.calls.empty());
    EXPECT_EQ(diamonds.calls, (std::vector<Call>{{3, 3}}));
    EXPECT_EQ(stars.calls, (std::vector<Call>{{4, 4}}));
}
