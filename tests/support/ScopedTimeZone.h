// A time zone for one scope: TZ set and the C library told of it, then both put back.
#pragma once

#include <ctime>
#include <optional>
#include <utility>

#include "tests/support/ScopedVariable.h"

namespace testing_support {

class ScopedTimeZone {
public:
    // A POSIX zone string ("UTC0", "ICT-7") needs no zone database.
    explicit ScopedTimeZone(const char* zone) : variable_(std::in_place, "TZ", zone) { ::tzset(); }
    // The C library keeps the zone it read last, so it reads the old one again once TZ is back.
    ~ScopedTimeZone() {
        variable_.reset();
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<ScopedVariable> variable_;
};

}  // namespace testing_support
