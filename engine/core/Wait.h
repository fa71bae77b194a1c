// What a routine waits for: frames, game or real seconds, the end of the frame, or a condition.
#pragma once

#include <functional>

namespace engine {

// A plain description; whoever waits on it starts the timing when the wait begins, so a
// wait taken from one routine can be handed on and awaited by another.
class Wait {
public:
    enum class Kind { NextFrame, EndOfFrame, Seconds, RealSeconds, Until, While };

    static Wait NextFrame() { return Wait(Kind::NextFrame); }
    // After render, in the same frame when awaited before the end-of-frame step.
    static Wait EndOfFrame() { return Wait(Kind::EndOfFrame); }
    // Game time: stands still while the time scale is 0.
    static Wait Seconds(double seconds);
    // Real time, whatever the time scale.
    static Wait RealSeconds(double seconds);
    // Checked once per frame from the next frame on. An empty predicate throws std::invalid_argument.
    static Wait Until(std::function<bool()> condition);
    static Wait While(std::function<bool()> condition);

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    // For Until: the condition holds; for While: it no longer holds; other kinds: true.
    bool ConditionMet() const;

private:
    explicit Wait(Kind kind) : kind_(kind) {}

    Kind kind_;
    double seconds_ = 0.0;
    std::function<bool()> condition_;
};

}  // namespace engine
