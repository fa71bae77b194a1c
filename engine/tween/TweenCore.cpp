// Time, loops and callbacks of a tween, independent of what it moves.
#include "engine/tween/TweenCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace engine {

// Turns a position, counted from creation with the delay included, into a cycle and a time within
// it, then renders and fires callbacks. Advance(), Finish() and a parent sequence all move the
// tween through MoveTo(). Callbacks may call back into the tween, so a move counter and the kill
// and finishing flags tell the outer call when to stop or what to postpone.
int TweenCore::EffectiveLoops() const {
    if (duration <= 0.0 || loops == 0) {
        return 1;
    }
    return loops < 0 ? -1 : loops;
}

double TweenCore::Span() const {
    // A delay of 1 and three cycles of 2 give 7; an endless tween with the same times gives 3.
    return delay + duration * std::max(EffectiveLoops(), 1);
}

double TweenCore::Elapsed(bool includeLoops) const {
    const double elapsed = std::max(position_ - delay, 0.0);
    if (complete_) {
        // The last frame may overshoot the end, so a completed tween reports its exact length
        // instead of its position.
        return includeLoops ? duration * EffectiveLoops() : duration;
    }
    // With a duration of 2 and 5 s elapsed, two cycles are done and 1 s of the third has played.
    return includeLoops ? elapsed : elapsed - duration * loop_;
}

int TweenCore::CompletedLoops() const {
    return complete_ ? EffectiveLoops() : loop_;
}

void TweenCore::Fire(const TweenCallback& callback) {
    if (!callback) {
        return;
    }
    // One failing callback must not stop every other tween of the frame.
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(std::string("[Tween] Callback failed: ") + error.what());
    }
}

void TweenCore::Render(int, double, bool) {}

void TweenCore::RenderStart(bool) {}

void TweenCore::Advance(double delta) {
    MoveTo(position_ + delta, true);
    if (complete_ && autoKill) {
        Kill(false);
    }
}

void TweenCore::MoveTo(double position, bool fromUpdate) {
    const unsigned move = ++moves_;
    // A callback that kills, completes or restarts this tween has already put it where it
    // belongs; this move must not go on from stale state.
    const auto interrupted = [&] { return killed_ || moves_ != move; };
    const bool forward = position >= position_;
    position_ = position;
    if (position < delay) {
        // Moved back into the delay after running: the start values are put back.
        if (started_ && !forward) {
            loop_ = 0;
            complete_ = false;
            RenderStart(false);
        }
        return;
    }
    if (!started_) {
        started_ = true;
        Startup();
    }
    if (fromUpdate && !startFired_) {
        startFired_ = true;
        Fire(onStart);
        if (interrupted()) {
            return;
        }
    }

    const int loops = EffectiveLoops();
    const double elapsed = position - delay;
    int loop = 0;
    double time = duration;
    // A duration of 0 gives one loop and lands here at once, so the division below never sees 0.
    // At 6 s of three 2 s cycles, this keeps loop 2 at time 2 rather than a fourth cycle at 0.
    const bool atEnd = loops > 0 && elapsed >= duration * loops;
    if (atEnd) {
        loop = loops - 1;
    } else {
        const double cycles = std::floor(elapsed / duration);
        loop = static_cast<int>(std::min(cycles, double{std::numeric_limits<int>::max()}));
        time = elapsed - duration * loop;
    }

    if (forward) {
        // A long frame can span several cycles; each is rendered at its end and reported in turn.
        // Moving backwards skips this.
        while (loop_ < loop) {
            Render(loop_, duration, fromUpdate);
            if (interrupted()) {
                return;
            }
            Fire(onStepComplete);
            if (interrupted()) {
                return;
            }
            ++loop_;
            if (loopType != LoopType::Yoyo) {
                BeginCycle();
            }
        }
    }
    loop_ = loop;
    Render(loop, time, fromUpdate);
    if (interrupted()) {
        return;
    }
    Fire(onUpdate);
    if (interrupted()) {
        return;
    }
    if (!atEnd) {
        complete_ = false;
    } else if (!complete_) {
        // Set before the callbacks, so a Complete() called from them returns at once.
        complete_ = true;
        Fire(onStepComplete);
        if (interrupted()) {
            return;
        }
        Fire(onComplete);
    }
}

void TweenCore::Complete() {
    if (killed_ || complete_ || finishing_ || IsInfinite()) {
        return;
    }
    Finish();
    if (complete_ && autoKill) {
        Kill(false);
    }
}

void TweenCore::Finish() {
    // The jump fires callbacks; a kill or completion they ask for waits for the jump's end
    // instead of jumping again.
    {
        // The destructor clears the flag even if the move throws; otherwise later kills would only
        // be postponed.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{finishing_};
        finishing_ = true;
        // The maximum keeps the move from going backwards when the last frame has already passed
        // the end.
        MoveTo(std::max(position_, Span()), false);
    }
    if (killRequested_) {
        killRequested_ = false;
        Kill(false);
    }
}

void TweenCore::Kill(bool complete) {
    if (killed_) {
        return;
    }
    if (finishing_) {
        killRequested_ = true;
        return;
    }
    if (complete && !complete_ && !IsInfinite()) {
        Finish();
        // A callback during the jump may have asked for a kill, which Finish() has then carried
        // out.
        if (killed_) {
            return;
        }
    }
    // Set before OnKill fires, so a kill from inside that callback does nothing.
    killed_ = true;
    Fire(onKill);
    Killed();
}

void TweenCore::Rewind(bool replay) {
    // Stops a MoveTo() that is still running further up the stack.
    ++moves_;
    position_ = 0.0;
    loop_ = 0;
    complete_ = false;
    if (replay) {
        startFired_ = false;
    }
    if (started_) {
        RenderStart(replay);
    }
}

}  // namespace engine
