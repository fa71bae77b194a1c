// When a reminder fires, and how its authored form reads.
#include "game/notifications/NotiItem.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using game::NotiItem;

// Checks when a reminder fires and how it is read from JSON. Each FireCase row fills the timing
// fields of a fresh item and passes its own "now" to fireTime, so no result depends on the real
// clock.
struct FireCase {
    const char* what;
    int addDay, addHour, addMinute, fireInMinute, fireInSecond;
    DateTime now;
    DateTime expected;
};

class NotiItemFireTime : public ::testing::TestWithParam<FireCase> {};

TEST_P(NotiItemFireTime, FollowsItsRule) {
    const FireCase& c = GetParam();
    NotiItem item;
    item.addDay = c.addDay;
    item.addHour = c.addHour;
    item.addMinute = c.addMinute;
    item.fireInMinute = c.fireInMinute;
    item.fireInSecond = c.fireInSecond;
    EXPECT_EQ(item.fireTime(c.now), c.expected) << c.what;
}

// addHour and addMinute name a time of day, not an offset: day 0 at 09:00, asked at 10:00, is
// already past and moves to the next morning. Once fireInMinute or fireInSecond is set, they count
// from now and the calendar fields are ignored, so 2 and 30 give 10:02:30 despite addDay 5.
INSTANTIATE_TEST_SUITE_P(
    Rules, NotiItemFireTime,
    ::testing::Values(
        FireCase{"tomorrow at 19:00", 1, 19, 0, 0, 0, DateTime(2026, 3, 9, 10, 0), DateTime(2026, 3, 10, 19, 0)},
        FireCase{"09:00 already past moves a day", 0, 9, 0, 0, 0, DateTime(2026, 3, 9, 10, 0), DateTime(2026, 3, 10, 9, 0)},
        FireCase{"later today stays today", 0, 18, 30, 0, 0, DateTime(2026, 3, 9, 10, 0), DateTime(2026, 3, 9, 18, 30)},
        FireCase{"relative wins over the calendar", 5, 19, 0, 2, 30, DateTime(2026, 3, 9, 10, 0),
                 DateTime(2026, 3, 9, 10, 2, 30)},
        FireCase{"over the month's end", 1, 8, 0, 0, 0, DateTime(2026, 2, 28, 23, 0), DateTime(2026, 3, 1, 8, 0)}));

TEST(NotiItemJson, KeepsThePayloadAsJsonTextAndDefaultsTheRest) {
    const NotiItem item = NotiItem::FromJson(
        nlohmann::json::parse(R"({"id":"a","titles":["x","y"],"data":{"screen":"main"},"addHour":9})"));
    EXPECT_EQ(item.id, "a");
    EXPECT_EQ(item.titles, (std::vector<std::string>{"x", "y"}));
    // Both sides are parsed before comparing, so spacing in the stored text does not matter.
    EXPECT_EQ(nlohmann::json::parse(item.data), nlohmann::json::parse(R"({"screen":"main"})"));
    EXPECT_EQ(item.addHour, 9);
    EXPECT_EQ(item.addDay, 0);
    EXPECT_EQ(item.fireInSecond, 0);
}

}  // namespace
