// Construction of spans from fractional units and overflow-checked arithmetic.
#include "engine/platform/TimeSpan.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

// Turns fractional units into ticks and does the arithmetic on them, throwing where a result would
// not fit. The factories share Interval, each passing its unit's length in milliseconds, and the
// operators share the two checked helpers.
constexpr std::int64_t kMaxTicks = std::numeric_limits<std::int64_t>::max();

TimeSpan Interval(double value, double millisecondsPerUnit) {
    // Rounds before changing to ticks: 0.0625 seconds is 62.5 ms, which rounds to 63 and becomes
    // 630'000 ticks.
    const double milliseconds = std::round(value * millisecondsPerUnit);
    constexpr double kLimit = static_cast<double>(kMaxTicks / TimeSpan::kTicksPerMillisecond);
    // Written as a negated <= so that NaN, which fails every comparison, throws too. The limit
    // keeps the multiplication below from overflowing.
    if (!(std::fabs(milliseconds) <= kLimit)) throw std::out_of_range("TimeSpan: length out of range");
    return TimeSpan(static_cast<std::int64_t>(milliseconds) * TimeSpan::kTicksPerMillisecond);
}

std::int64_t CheckedSum(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("TimeSpan: length out of range");
    return sum;
}

std::int64_t CheckedDifference(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a, b, &difference)) throw std::out_of_range("TimeSpan: length out of range");
    return difference;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }

// The lowest tick count has no positive counterpart, so negating it throws.
TimeSpan TimeSpan::operator-() const { return TimeSpan(CheckedDifference(0, ticks_)); }

TimeSpan TimeSpan::operator+(TimeSpan other) const { return TimeSpan(CheckedSum(ticks_, other.ticks_)); }

TimeSpan TimeSpan::operator-(TimeSpan other) const { return TimeSpan(CheckedDifference(ticks_, other.ticks_)); }

}  // namespace engine
