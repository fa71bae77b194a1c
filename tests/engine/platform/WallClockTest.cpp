// The offset of the date the game reads: Now moves with it, UtcNow does not, and a move that
// would leave the calendar is refused.
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/platform/DateTime.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    WallClockTest() { WallClock::Reset(); }
    ~WallClockTest() override { WallClock::Reset(); }

    const testing_support::ScopedTimeZone zone_{"UTC0"};
};

TEST_F(WallClockTest, MovesNowButNotUtcNow) {
    WallClock::Move(TimeSpan::FromDays(1));
    WallClock::Move(-TimeSpan::FromMinutes(30));
    EXPECT_EQ(WallClock::Offset(), TimeSpan::FromHours(23.5));
    const DateTime utcBefore = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    const DateTime utcAfter = DateTime::UtcNow();
    EXPECT_GE(local, utcBefore.AddHours(23.5));
    EXPECT_LE(local, utcAfter.AddHours(23.5));
}

TEST_F(WallClockTest, AMoveOffTheCalendarIsRefusedAndChangesNothing) {
    WallClock::Move(TimeSpan::FromHours(2));
    EXPECT_THROW(WallClock::Move(-TimeSpan::FromDays(3'000'000)), std::out_of_range);
    EXPECT_THROW(WallClock::Move(TimeSpan::FromDays(3'000'000)), std::out_of_range);
    EXPECT_EQ(WallClock::Offset(), TimeSpan::FromHours(2));
    WallClock::Reset();
    EXPECT_EQ(WallClock::Offset(), TimeSpan());
}

}  // namespace
