// Source of seconds for the frame loop, timers and stopwatches.
#pragma once

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the clock was made.
    virtual double Now() const = 0;
    // Called by the application at the start of every frame; a manual clock steps here.
    virtual void BeginFrame() {}
};

}  // namespace engine
