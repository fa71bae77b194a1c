// What a routine waits for: frames, game or real seconds, the end of the frame, or a condition.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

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
    //
    // g++ 12 destroys a never-built copy of a lambda temporary that sits in a co_await
    // expression when the routine suspends there; with owning captures that frees them twice.
    // So a condition passed as a temporary must own nothing (capture by reference or `this`);
    // one with owning captures is named first: `auto ready = [op] {...}; co_await Wait::Until(ready);`
    template <class F>
    static Wait Until(F&& condition) {
        AssertSafeTemporary<F>();
        return Condition(Kind::Until, std::function<bool()>(std::forward<F>(condition)));
    }
    template <class F>
    static Wait While(F&& condition) {
        AssertSafeTemporary<F>();
        return Condition(Kind::While, std::function<bool()>(std::forward<F>(condition)));
    }

    Kind kind() const { return kind_; }
    double seconds() const { return seconds_; }
    // For Until: the condition holds; for While: it no longer holds; other kinds: true.
    bool ConditionMet() const;

private:
    explicit Wait(Kind kind) : kind_(kind) {}

    template <class F>
    static constexpr void AssertSafeTemporary() {
        static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                      "a condition with owning captures must be a named variable, not a temporary");
    }
    static Wait Condition(Kind kind, std::function<bool()> condition);

    Kind kind_;
    double seconds_ = 0.0;
    std::function<bool()> condition_;
};

}  // namespace engine
