// Ticks of known dates, calendar parts, arithmetic, differences and the wall clocks.
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tests/support/ScopedTimeZone.h"

using engine::DateTime;
using engine::TimeSpan;

// A tick is 100 nanoseconds, counted from the first day of year 1. 1970 begins after 719162 days,
// which at 864,000,000,000 ticks a day gives the number in the table. The last row is 9,999 ticks
// short of the maximum because one millisecond holds 10,000 ticks.
TEST(DateTime, TicksOfKnownDatesMatchTheSaveRuntime) {
    struct Case {
        DateTime when;
        std::int64_t ticks;
    };
    const std::vector<Case> cases{
        {DateTime(1, 1, 1), 0},
        {DateTime(1, 1, 2), TimeSpan::kTicksPerDay},
        {DateTime(1970, 1, 1), 621'355'968'000'000'000},
        {DateTime(1999, 1, 1), 630'507'456'000'000'000},
        {DateTime(2000, 1, 1), 630'822'816'000'000'000},
        {DateTime(2024, 2, 29, 12, 0, 0), 638'448'048'000'000'000},
        {DateTime(2026, 12, 30, 1, 2, 3), 639'341'893'230'000'000},
        {DateTime(9999, 12, 31, 23, 59, 59, 999), DateTime::kMaxTicks - 9'999},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.when.Ticks(), c.ticks) << c.when.ToString();
        // The way back is checked too: a value built from the bare tick count must equal the one
        // built from calendar parts.
        const DateTime back(c.ticks);
        EXPECT_EQ(back, c.when);
    }
}

// The parts all have different values, so two accessors that were mixed up would be noticed.
TEST(DateTime, PartsComeBackFromTicks) {
    const DateTime when(2024, 2, 29, 23, 58, 57, 456);
    EXPECT_EQ(when.Year(), 2024);
    EXPECT_EQ(when.Month(), 2);
    EXPECT_EQ(when.Day(), 29);
    EXPECT_EQ(when.Hour(), 23);
    EXPECT_EQ(when.Minute(), 58);
    EXPECT_EQ(when.Second(), 57);
    EXPECT_EQ(when.Millisecond(), 456);
}

// 1900 divides by 100 but not by 400 and has no leap day, while 2000 divides by 400 and has one.
TEST(DateTime, ImpossibleDatesAndTicksAreRefused) {
    EXPECT_THROW(DateTime(2025, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(2026, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2026, 1, 1, 0, 0, 0, 1000), std::out_of_range);
    // The explicit 64-bit type selects the constructor that takes ticks. Zero and the maximum are
    // the ends of the valid range, so -1 and one past the maximum are the nearest refused values.
    EXPECT_THROW(DateTime(std::int64_t{-1}), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::kMaxTicks + 1), std::out_of_range);
}

TEST(DateTime, AddingCrossesMonthsYearsAndLeapDays) {
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2025, 2, 28).AddDays(1), DateTime(2025, 3, 1));
    EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
    EXPECT_EQ(DateTime(2027, 1, 1).AddMinutes(-1), DateTime(2026, 12, 31, 23, 59, 0));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(30), DateTime(2026, 1, 31));
    EXPECT_EQ(DateTime(2026, 1, 1).AddDays(0.5), DateTime(2026, 1, 1, 12, 0, 0));
    // Going back 25 hours from midnight passes through the whole of 31 December and one hour more,
    // which ends at 23:00 on the 30th.
    EXPECT_EQ(DateTime(2026, 1, 1).AddHours(-25), DateTime(2025, 12, 30, 23, 0, 0));
}

// Amounts are rounded to whole milliseconds with halves going away from zero: 0.0005 s is half a
// millisecond and becomes 1, -0.0005 s becomes -1, and 0.0004 s vanishes. Many tiny steps added
// one by one may therefore add up to nothing.
TEST(DateTime, FractionalAmountsRoundToTheMillisecond) {
    const DateTime start(2026, 1, 1);
    EXPECT_EQ((start.AddSeconds(1.5) - start).Ticks(), 15'000'000);
    EXPECT_EQ((start.AddSeconds(0.0004) - start).Ticks(), 0);
    EXPECT_EQ((start.AddSeconds(0.0005) - start).Ticks(), TimeSpan::kTicksPerMillisecond);
    EXPECT_EQ((start.AddSeconds(-0.0005) - start).Ticks(), -TimeSpan::kTicksPerMillisecond);
}

TEST(DateTime, LeavingTheCalendarThrows) {
    EXPECT_THROW(DateTime::MaxValue().AddSeconds(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddMinutes(-1), std::out_of_range);
    // Turning a double this large, or a NaN, into an integer is undefined in C++, so the range has
    // to be checked before the conversion.
    EXPECT_THROW(DateTime::MinValue().AddDays(1e300), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(std::nan("")), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT64_MIN) - TimeSpan(1), std::out_of_range);
    // The lowest 64-bit value has no positive counterpart, so negating it would overflow.
    EXPECT_THROW(-TimeSpan(INT64_MIN), std::out_of_range);
}

TEST(DateTime, DifferencesSplitIntoParts) {
    struct Case {
        DateTime later;
        DateTime earlier;
        // The parts divide up one span while the total covers all of it: 90,123 seconds are 86,400
        // for the day plus 3,723, which is 1 hour, 2 minutes and 3 seconds.
        int days, hours, minutes, seconds;
        double totalSeconds;
    };
    const std::vector<Case> cases{
        {DateTime(2026, 12, 31, 1, 2, 3), DateTime(2026, 12, 30), 1, 1, 2, 3, 90'123},
        {DateTime(2026, 1, 1, 0, 1, 30), DateTime(2026, 1, 1), 0, 0, 1, 30, 90},
        {DateTime(2026, 3, 1), DateTime(2026, 2, 1), 28, 0, 0, 0, 28 * 86'400},
        // Earlier minus later: every part is negative, truncated towards zero.
        {DateTime(2026, 12, 30), DateTime(2026, 12, 31, 1, 2, 3), -1, -1, -2, -3, -90'123},
        {DateTime(2026, 1, 1), DateTime(2026, 1, 1), 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const TimeSpan span = c.later - c.earlier;
        EXPECT_EQ(span.Days(), c.days) << c.later.ToString();
        EXPECT_EQ(span.Hours(), c.hours) << c.later.ToString();
        EXPECT_EQ(span.Minutes(), c.minutes) << c.later.ToString();
        EXPECT_EQ(span.Seconds(), c.seconds) << c.later.ToString();
        EXPECT_DOUBLE_EQ(span.TotalSeconds(), c.totalSeconds) << c.later.ToString();
        // Adding the difference back must restore the later value, also where the span is
        // negative.
        EXPECT_EQ(c.earlier + span, c.later);
    }
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_LT(DateTime(2026, 1, 1), DateTime(2026, 1, 1, 0, 0, 0, 1));
}

TEST(DateTime, NowIsLocalTimeAndUtcNowIsNot) {
    // Seven hours east of UTC.
    const testing_support::ScopedTimeZone zone("ICT-7");
    // The local time is read between two UTC readings, so the bounds hold however long the calls
    // take and no tolerance is needed.
    const DateTime utcBefore = DateTime::UtcNow();
    const DateTime local = DateTime::Now();
    const DateTime utcAfter = DateTime::UtcNow();
    EXPECT_GE(local, utcBefore.AddHours(7));
    EXPECT_LE(local, utcAfter.AddHours(7));
    // Clocks that agreed with each other but both started near year 1 or 1970 would pass the two
    // checks above, so the date itself is tested as well.
    EXPECT_GT(utcBefore, DateTime(2020, 1, 1));
}
