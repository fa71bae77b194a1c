// The player record's flags, coin multiplier, limited offer, purchases and dates.
#include "game/data/UserData.h"

#include "engine/platform/DateTime.h"
#include "game/services/RecordingAnalytics.h"
#include "tests/game/data/SubscriberRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

using engine::DateTime;
using game::AnalyticsGateway;
using game::RecordingAnalytics;
using game::UserData;
using testing_support::SubscriberRecorder;

namespace {

// Checks the rules UserData applies when flags, numbers and dates are set and read back. A changed
// flag goes to a static subscriber list and, as a user property, to the shared
// AnalyticsGateway::instance, which the test replaces with a recorder; this helper builds the call
// expected there. Out-of-range numbers are replaced or ignored, and unreadable dates fall back to
// a fixed day. Where the stored value matters as well as the returned one, VisitFields reaches the
// field by its name.
RecordingAnalytics::Call Property(const std::string& name, const std::string& value) {
    return {RecordingAnalytics::Call::Kind::UserProperty, name, {{"value", value}}};
}

}  // namespace

TEST(UserData, VipAndRemovedAdsChangesAreSentAndToldOnce) {
    struct Flag {
        std::function<bool(const UserData&)> get;
        std::function<void(UserData&, bool)> set;
        engine::SubscriberList<bool>* subscribers;
        std::string property;
    };
    const std::vector<Flag> flags{
        {&UserData::isVIP, &UserData::set_isVIP, &UserData::OnVIPChanged, "is_vip"},
        {&UserData::isRemovedAds, &UserData::set_isRemovedAds, &UserData::OnRemovedAdsChanged, "is_removed_ads"},
    };
    for (const auto& flag : flags) {
        auto analytics = std::make_shared<RecordingAnalytics>();
        // Installed before the flags change, since the setters report through this shared pointer.
        AnalyticsGateway::instance = analytics;
        UserData user;
        SubscriberRecorder<bool> recorder(*flag.subscribers);

        // A new record already holds false, so this set is silent. The sequence false, true, true,
        // false therefore gives two notifications, true and then false.
        flag.set(user, false);
        flag.set(user, true);
        flag.set(user, true);
        EXPECT_TRUE(flag.get(user));
        flag.set(user, false);

        EXPECT_FALSE(flag.get(user));
        EXPECT_EQ(recorder.calls, (std::vector<std::tuple<bool>>{{true}, {false}})) << flag.property;
        EXPECT_EQ(analytics->calls, (std::vector<RecordingAnalytics::Call>{Property(flag.property, "True"),
                                                                           Property(flag.property, "False")}));
        // The gateway outlives this pass, so it is cleared to keep later code from reporting into
        // this recorder.
        AnalyticsGateway::instance.reset();
    }
}

TEST(UserData, ScaleCoinOutsideOneToTwoReadsAsOne) {
    struct Case {
        float stored;
        float read;
    };
    // The accepted range includes 1 and excludes 2: 1.99 is kept, while 2.0 and 0.99 read as 1.
    // NaN and infinity read as 1 too.
    const std::vector<Case> cases{
        {1.0f, 1.0f}, {1.5f, 1.5f}, {1.99f, 1.99f}, {2.0f, 1.0f},  {0.99f, 1.0f},
        {0.0f, 1.0f}, {-1.5f, 1.0f}, {5.0f, 1.0f},  {std::nanf(""), 1.0f}, {INFINITY, 1.0f},
    };
    for (const auto& c : cases) {
        UserData user;
        user.set_scaleCoin(c.stored);
        EXPECT_EQ(user.scaleCoin(), c.read) << c.stored;
        // The reset is stored, not just reported.
        float seen = -1.0f;
        // The getter has already run, so this check holds whether the reset takes place on writing
        // or on reading.
        user.VisitFields([&](std::string_view name, const auto& field) {
            // The visitor is called with fields of several types, and the compile-time test drops
            // the assignment for those that are not float. If no field matches, seen stays -1,
            // which no row expects.
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) {
                if (name == "_scaleCoin") seen = field;
            }
        });
        EXPECT_EQ(seen, c.read) << c.stored;
    }
}

TEST(UserData, LimitedOfferIsPositiveAndAtMostThirtyDaysAway) {
    UserData user;
    user.set_limitedDateTime(0);
    // Neither 0 nor a negative value is taken, so the property still reads 0.
    user.set_limitedDateTime(-5);
    EXPECT_EQ(user.limitedDateTime(), 0);

    const std::int64_t inAWeek = DateTime::Now().AddDays(7).Ticks();
    user.set_limitedDateTime(inAWeek);
    EXPECT_EQ(user.limitedDateTime(), inAWeek);
    // A date long past has positive ticks and is accepted; the day limit applies to the future
    // side.
    const std::int64_t past = DateTime(2001, 1, 1).Ticks();
    user.set_limitedDateTime(past);
    EXPECT_EQ(user.limitedDateTime(), past);

    user.set_limitedDateTime(DateTime::Now().AddDays(31).Ticks());
    // An offer 31 days away is replaced by one minute from now. Reading the clock on both sides of
    // the getter gives bounds that hold however long the call takes.
    const DateTime before = DateTime::Now();
    const std::int64_t clamped = user.limitedDateTime();
    const DateTime after = DateTime::Now();
    EXPECT_GE(clamped, before.AddMinutes(1).Ticks());
    EXPECT_LE(clamped, after.AddMinutes(1).Ticks());
    // A second read gives the same ticks, so the replacement was stored rather than worked out
    // afresh from a later clock.
    EXPECT_EQ(user.limitedDateTime(), clamped);
}

TEST(UserData, TotalPurchasedTakesOnlyPositiveValues) {
    UserData user;
    user.set_TotalPurchased(3);
    // Neither 0 nor -1 overwrites the 3 set before.
    user.set_TotalPurchased(0);
    user.set_TotalPurchased(-1);
    EXPECT_EQ(user.TotalPurchased(), 3);
}

TEST(UserData, DatesAreKeptAsFixedTextsAndBadTextsReadAs1999) {
    struct DateProperty {
        std::string field;
        std::function<DateTime(const UserData&)> get;
        std::function<void(UserData&, DateTime)> set;
    };
    const std::vector<DateProperty> properties{
        {"lastTimeUpdate", &UserData::LastTimeUpdate, &UserData::set_LastTimeUpdate},
        {"fistTimeOpen", &UserData::FistTimeOpen, &UserData::set_FistTimeOpen},
    };
    // Returns a reference to the stored text itself, so the test can both inspect it and put a bad
    // one in its place. The name must match an optional string field exactly.
    const auto fieldOf = [](UserData& user, const std::string& wanted) -> std::optional<std::string>& {
        std::optional<std::string>* found = nullptr;
        user.VisitFields([&](std::string_view name, auto& field) {
            if constexpr (std::is_same_v<std::decay_t<decltype(field)>, std::optional<std::string>>) {
                if (name == wanted) found = &field;
            }
        });
        return *found;
    };
    for (const auto& property : properties) {
        UserData user;
        // The text has whole seconds, a 12-hour clock and the month first, so the 500 ms are lost
        // and 13:02:03 comes back without them.
        property.set(user, DateTime(2026, 12, 30, 13, 2, 3, 500));
        EXPECT_EQ(fieldOf(user, property.field), "12/30/2026 1:02:03 PM");
        EXPECT_EQ(property.get(user), DateTime(2026, 12, 30, 13, 2, 3));

        // A missing text and dates in other layouts, such as day first or ISO, all read as 1
        // January 1999 without an error.
        for (const std::optional<std::string>& bad : std::vector<std::optional<std::string>>{
                 std::nullopt, "", "30.12.2026 13:02:03", "2026-12-30T13:02:03"}) {
            fieldOf(user, property.field) = bad;
            EXPECT_EQ(property.get(user), DateTime(1999, 1, 1)) << property.field << " " << bad.value_or("null");
        }
    }
}
