// Calendar arithmetic, the wall clocks and the en-US text form of date-times.
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "engine/platform/WallClock.h"

namespace engine {

namespace {

namespace chr = std::chrono;

// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;
// 719,162 days of 864,000,000,000 ticks, or 621,355,968,000,000,000 in all. Adding it turns a tick
// count based on 1970 into one based on 0001-01-01.
constexpr std::int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;

// The one check for calendar fields, shared by the constructor, which throws on an empty result,
// and by Parse, which passes it on. Year and month are tested before the day because the day's
// limit depends on both. Hour 24 and second 60 are refused.
std::optional<std::int64_t> TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999) {
        return std::nullopt;
    }
    const chr::year_month_day date{chr::year(year), chr::month(static_cast<unsigned>(month)),
                                   chr::day(static_cast<unsigned>(day))};
    // sys_days counts from 1970 and is negative before it; the added constant makes 0001-01-01 day
    // 0 and 1970-01-02 day 719,163.
    const std::int64_t days = chr::sys_days(date).time_since_epoch().count() + kDaysBeforeUnixEpoch;
    return days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

chr::year_month_day DateOf(std::int64_t ticks) {
    // Divide first, then shift. Ticks are not negative here, so the division rounds down: noon on
    // 1969-12-31 gives 719,161 and then -1, the right day. Shifting first would round -0.5 up to
    // 0, which is 1970-01-01.
    const auto days = chr::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch);
    return chr::year_month_day(chr::sys_days(days));
}

std::int64_t UnixTicks(chr::system_clock::time_point now) {
    using Ticks = chr::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // Anything finer than 100 nanoseconds is cut off.
    return kUnixEpochTicks + chr::duration_cast<Ticks>(now.time_since_epoch()).count();
}

// Reads the fixed fields of the text form from left to right.
class Scanner {
public:
    // Only a view is kept, so the text must outlive the scanner.
    explicit Scanner(std::string_view text) : text_(text) {}

    // Takes at most maxDigits and leaves further digits in place. With limits 1 and 2, "123/"
    // yields 12 and the following Literal("/") then fails on the 3. Digits read before a failure
    // stay consumed, so a caller cannot retry from the same spot.
    std::optional<int> Number(std::size_t minDigits, std::size_t maxDigits) {
        int value = 0;
        std::size_t digits = 0;
        while (digits < maxDigits && pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') {
            value = value * 10 + (text_[pos_] - '0');
            ++pos_;
            ++digits;
        }
        if (digits < minDigits) return std::nullopt;
        return value;
    }

    bool Literal(std::string_view expected) {
        // pos_ never passes the end, so substr does not throw, and a remainder that is too short
        // simply compares unequal. A mismatch leaves the position alone, which lets Parse try "PM"
        // and then "AM".
        if (text_.substr(pos_, expected.size()) != expected) return false;
        pos_ += expected.size();
        return true;
    }

    bool AtEnd() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

// Keeps ticks_ within 0..kMaxTicks, which the date conversion, TimeOfDay and the overflow check in
// Add rely on.
DateTime::DateTime(std::int64_t ticks) : ticks_(ticks) {
    if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("DateTime: ticks out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const auto ticks = TicksOf(year, month, day, hour, minute, second, millisecond);
    if (!ticks) throw std::out_of_range("DateTime: no such date and time");
    ticks_ = *ticks;
}

DateTime DateTime::Now() {
    const auto now = chr::system_clock::now();
    // The whole seconds serve only to find the local offset; the fraction survives through now,
    // which is read once for both uses.
    const std::time_t seconds = chr::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the number of seconds east of UTC with daylight saving included, so two hours
    // ahead adds 7,200 seconds' worth of ticks.
    return DateTime(UnixTicks(now) + local.tm_gmtoff * TimeSpan::kTicksPerSecond) + WallClock::Offset();
}

// WallClock's offset is not applied here, unlike in Now().
DateTime DateTime::UtcNow() { return DateTime(UnixTicks(chr::system_clock::now())); }

bool DateTime::IsLeapYear(int year) { return chr::year(year).is_leap(); }

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    // The calendar type finds the last day itself: February has 29 days in 2024 and 28 in 1900.
    const chr::year_month_day_last last{chr::year(year), chr::month_day_last(chr::month(static_cast<unsigned>(month)))};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

int DateTime::Year() const { return static_cast<int>(DateOf(ticks_).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(ticks_).day())); }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }
// ticks_ is not negative, so the remainder is a time from midnight up to just under one day.
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const {
    // Compares the span with the room left on each side instead of adding first, since the sum
    // could overflow. At MinValue the lower limit is 0, so a span of -1 tick throws.
    if (span.Ticks() > kMaxTicks - ticks_ || span.Ticks() < -ticks_) {
        throw std::out_of_range("DateTime: result out of range");
    }
    return DateTime(ticks_ + span.Ticks());
}

DateTime DateTime::AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
DateTime DateTime::AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
DateTime DateTime::AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
DateTime DateTime::AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
DateTime DateTime::AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }

TimeSpan DateTime::operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }

std::string DateTime::ToString() const {
    const int hour = Hour();
    // Hours 0 and 12 both print as 12, and 13 prints as 1; the AM or PM suffix tells them apart.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    char text[40];
    // The year is padded to four digits because Parse accepts exactly four. The longest result has
    // 22 characters, well within the buffer.
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", Month(), Day(), Year(), hour12, Minute(), Second(),
                  hour < 12 ? "AM" : "PM");
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scan(text);
    const auto month = scan.Number(1, 2);
    if (!month || !scan.Literal("/")) return std::nullopt;
    const auto day = scan.Number(1, 2);
    if (!day || !scan.Literal("/")) return std::nullopt;
    const auto year = scan.Number(4, 4);
    if (!year || !scan.Literal(" ")) return std::nullopt;
    const auto hour12 = scan.Number(1, 2);
    if (!hour12 || !scan.Literal(":")) return std::nullopt;
    const auto minute = scan.Number(2, 2);
    if (!minute || !scan.Literal(":")) return std::nullopt;
    const auto second = scan.Number(2, 2);
    if (!second || !scan.Literal(" ")) return std::nullopt;
    const bool pm = scan.Literal("PM");
    if ((!pm && !scan.Literal("AM")) || !scan.AtEnd()) return std::nullopt;
    // Checked before the modulo below, which would otherwise turn 13 into a valid 1.
    if (*hour12 < 1 || *hour12 > 12) return std::nullopt;

    // 12 AM becomes 0, 12 PM becomes 12 and 1 PM becomes 13.
    const int hour = *hour12 % 12 + (pm ? 12 : 0);
    // Refuses what the scan cannot see, such as 2/30 or minute 75.
    const auto ticks = TicksOf(*year, *month, *day, hour, *minute, *second, 0);
    if (!ticks) return std::nullopt;
    return DateTime(*ticks);
}

}  // namespace engine
