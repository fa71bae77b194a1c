// A calendar date and time of day in 100-nanosecond ticks since 0001-01-01, with the fixed text form of saves.
#pragma once

#include "engine/platform/TimeSpan.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Carries no time zone: Now() is the local wall clock (moved by WallClock's offset), UtcNow()
// the universal one, and both count ticks the way the save's original runtime does, so stored
// ticks stay valid.
class DateTime {
public:
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // 0001-01-01 00:00:00.
    constexpr DateTime() = default;
    // Out-of-range ticks throw std::out_of_range.
    explicit DateTime(std::int64_t ticks);
    // A date that does not exist (2/30, month 13, hour 24 ...) throws std::out_of_range.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime Now();
    static DateTime UtcNow();
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    TimeSpan TimeOfDay() const;

    // Each throws std::out_of_range when the result leaves 0001..9999; fractional
    // amounts round to the millisecond like TimeSpan's From... functions.
    DateTime Add(TimeSpan span) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime other) const;
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }

    // "M/d/yyyy h:mm:ss tt" of the en-US culture, e.g. "12/30/2026 1:02:03 AM", whatever
    // the device language: saved texts must read back after the player switches it.
    // Fractions of a second are dropped.
    std::string ToString() const;
    // The exact inverse of ToString (one- or two-digit month, day and hour, two-digit
    // minutes and seconds, four-digit year, upper-case AM/PM, no blanks around it);
    // anything else gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

private:
    std::int64_t ticks_ = 0;
};

}  // namespace engine
