// Wall-clock time from the monotonic system clock, for play.
#pragma once

#include <chrono>

#include "engine/core/Clock.h"

namespace engine {

class RealClock : public Clock {
public:
    RealClock();
    double Now() const override;

private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace engine
