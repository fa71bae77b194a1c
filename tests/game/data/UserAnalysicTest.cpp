// The play statistics' guarded setters, the test-group draw, the source and user properties.
#include "game/data/UserData.h"

#include "engine/core/Log.h"
#include "game/services/RecordingAnalytics.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using engine::LogCapture;
using engine::LogLevel;
using game::AnalyticsGateway;
using game::RecordingAnalytics;
using game::UserAnalysic;

// Exercises UserAnalysic on fresh objects: counters and their guards, the test group that is drawn
// once and kept, the source text, and properties sent through the analytics gateway. The counters
// share one table of getters and setters, so a new counter needs only a row. The gateway instance
// is static and outlives a test, so the tests that replace it reset it at the end.
TEST(UserAnalysic, CountersIgnoreValuesTheyMayNotTake) {
    struct Counter {
        std::string name;
        std::function<std::int64_t(const UserAnalysic&)> get;
        std::function<void(UserAnalysic&, std::int64_t)> set;
        // True when the setter ignores zero and negative values, false when it stores whatever it
        // is given.
        bool positiveOnly;
    };
    // Stored as int or long: the setters take what their field holds.
    const auto asInt = [](void (UserAnalysic::*setter)(std::int32_t)) {
        // Wraps an int setter so that it fits the 64-bit signature of the table. The member
        // pointer is captured by value, because the returned lambda outlives this call.
        return [setter](UserAnalysic& user, std::int64_t v) { (user.*setter)(static_cast<std::int32_t>(v)); };
    };
    const std::vector<Counter> counters{
        {"VersionInstall", &UserAnalysic::VersionInstall, asInt(&UserAnalysic::set_VersionInstall), false},
        {"VersionCurrent", &UserAnalysic::VersionCurrent, asInt(&UserAnalysic::set_VersionCurrent), false},
        {"Session", &UserAnalysic::Session, asInt(&UserAnalysic::set_Session), true},
        {"TotalPlay", &UserAnalysic::TotalPlay, &UserAnalysic::set_TotalPlay, true},
        {"TotalWin", &UserAnalysic::TotalWin, asInt(&UserAnalysic::set_TotalWin), true},
        {"WinStreak", &UserAnalysic::WinStreak, asInt(&UserAnalysic::set_WinStreak), false},
        {"LoseStreak", &UserAnalysic::LoseStreak, asInt(&UserAnalysic::set_LoseStreak), false},
        {"TotalTimePlay", &UserAnalysic::TotalTimePlay, &UserAnalysic::set_TotalTimePlay, true},
        {"TotalAdInterstitial", &UserAnalysic::TotalAdInterstitial, &UserAnalysic::set_TotalAdInterstitial, true},
        {"TotalAdRewarded", &UserAnalysic::TotalAdRewarded, &UserAnalysic::set_TotalAdRewarded, true},
    };
    for (const auto& counter : counters) {
        UserAnalysic user;
        counter.set(user, 5);
        EXPECT_EQ(counter.get(user), 5) << counter.name;
        counter.set(user, 6);
        EXPECT_EQ(counter.get(user), 6) << counter.name;
        // The counter holds 6 at this point. A positive-only one keeps it through both 0 and -3,
        // while the others take each value in turn.
        counter.set(user, 0);
        EXPECT_EQ(counter.get(user), counter.positiveOnly ? 6 : 0) << counter.name;
        counter.set(user, -3);
        EXPECT_EQ(counter.get(user), counter.positiveOnly ? 6 : -3) << counter.name;
    }
}

TEST(UserAnalysic, LongCountersKeepValuesBeyondInt) {
    UserAnalysic user;
    // Five thousand million is above 2,147,483,647, the largest 32-bit value, so narrowing
    // anywhere between setter and getter would show.
    user.set_TotalTimePlay(5'000'000'000);
    EXPECT_EQ(user.TotalTimePlay(), 5'000'000'000);
}

TEST(UserAnalysic, FirstReadDrawsTheTestGroupFromThree) {
    const std::vector<std::pair<int, std::string>> draws{{0, "A"}, {1, "B"}, {2, "C"}};
    for (const auto& [drawn, group] : draws) {
        UserAnalysic user;
        // Records the argument of every draw, which shows both how many groups were offered and
        // how often a draw took place.
        std::vector<int> asked;
        // clang before 16 cannot capture a structured binding by reference.
        const auto draw = [&asked, value = drawn](int count) {
            asked.push_back(count);
            return value;
        };
        EXPECT_EQ(user.ABTesting(draw), group);
        EXPECT_EQ(user.ABTesting(draw), group);
        // Two reads but a single request for a number out of 3: the first read stores the group
        // and the second returns it.
        EXPECT_EQ(asked, std::vector<int>{3});
    }
}

TEST(UserAnalysic, DefaultDrawGivesOneOfTheGroups) {
    UserAnalysic user;
    // The built-in draw is not controlled here, so only membership in the three groups can be
    // checked.
    const std::string group = user.ABTesting();
    EXPECT_TRUE(group == "A" || group == "B" || group == "C") << group;
}

TEST(UserAnalysic, TestGroupIsSetOnlyWhileNoneIsStored) {
    // Passed where a group must already be stored; a read that still draws fails the test by
    // throwing.
    const auto noDraw = [](int) -> int { throw std::logic_error("no draw expected"); };

    UserAnalysic drawn;
    EXPECT_EQ(drawn.ABTesting([](int) { return 0; }), "A");
    // Ignored, because the read above has already stored "A".
    drawn.set_ABTesting("C");
    EXPECT_EQ(drawn.ABTesting(noDraw), "A");

    UserAnalysic set;
    // An empty text does not count as a stored group, so "B" is still accepted after it, and "C"
    // then comes too late.
    set.set_ABTesting("");
    set.set_ABTesting("B");
    set.set_ABTesting("C");
    EXPECT_EQ(set.ABTesting(noDraw), "B");
}

TEST(UserAnalysic, SourceTakesOnlyNonEmptyTexts) {
    UserAnalysic user;
    EXPECT_FALSE(user.Source().has_value());
    user.set_Source("");
    EXPECT_FALSE(user.Source().has_value());
    user.set_Source("organic");
    // An empty text does not erase the stored source.
    user.set_Source("");
    EXPECT_EQ(user.Source(), "organic");
    // Unlike the test group, the source can be replaced by a later value.
    user.set_Source("ads");
    EXPECT_EQ(user.Source(), "ads");
}

TEST(UserAnalysic, UserPropertiesGoOutLowerCased) {
    auto analytics = std::make_shared<RecordingAnalytics>();
    AnalyticsGateway::instance = analytics;
    UserAnalysic::SetUserProperty("AB_Testing", "B");
    // Fatal, because the next line reads the first call.
    ASSERT_EQ(analytics->calls.size(), 1u);
    EXPECT_EQ(analytics->calls[0].name, "ab_testing");
    AnalyticsGateway::instance.reset();
}

TEST(UserAnalysic, AFailingAnalyticsServiceIsLoggedNotRaised) {
    class Throwing : public RecordingAnalytics {
    public:
        void SetUserProperty(const std::string&, const std::string&) override { throw std::runtime_error("offline"); }
    };
    AnalyticsGateway::instance = std::make_shared<Throwing>();
    // The capture must exist before the call, or the logged error would be missed.
    LogCapture log;
    EXPECT_NO_THROW(UserAnalysic::SetUserProperty("is_VIP", "True"));
    // The exception's own text has to reach the log at error level, so the cause is not lost when
    // the exception is swallowed.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "offline"));
    AnalyticsGateway::instance.reset();
}
