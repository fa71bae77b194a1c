// Plays a sequence's children in time order, forwards or (yoyo) backwards.
#include "engine/tween/SequenceCore.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace engine {

// Keeps entries on one timeline and turns the sequence's own clock into moves of its children.
// Adding parts stretches the duration until the first run, when Startup() sorts them. From then on
// Render() maps each cycle's time to a timeline time, and PlayTo() visits the entries between the
// last time played and the new one's direction. The last time and the start flag are shared by
// these steps and reset whenever the children are rewound.
SequenceCore::SequenceCore() {
    ease = Ease::Linear;
}

bool SequenceCore::CanChange() const {
    if (IsStarted() || IsKilled() || nested) {
        Log::Warning("[Tween] A sequence can only be built before it runs and before it is nested");
        return false;
    }
    return true;
}

bool SequenceCore::Add(const std::shared_ptr<TweenCore>& tween, double atTime) {
    if (!CanChange()) {
        return false;
    }
    if (!tween || tween.get() == this || tween->nested || tween->IsKilled() || tween->IsStarted()) {
        Log::Warning("[Tween] A sequence takes only a fresh tween that is in no other sequence");
        return false;
    }
    // The manager skips nested tweens and drops them at its next sweep; the entry below then keeps
    // the tween alive.
    tween->nested = true;
    // An endless child would leave the timeline without an end.
    if (tween->loops < 0) {
        tween->loops = 1;
    }
    atTime = std::max(atTime, 0.0);
    entries_.push_back({atTime, tween, {}});
    lastStart_ = atTime;
    // The span includes delay and loops: a 2 s tween with a 0.5 s delay, inserted at 1, stretches
    // the timeline to at least 3.5.
    duration = std::max(duration, atTime + tween->Span());
    return true;
}

bool SequenceCore::AddCallback(TweenCallback callback, double atTime) {
    if (!CanChange()) {
        return false;
    }
    atTime = std::max(atTime, 0.0);
    entries_.push_back({atTime, nullptr, std::move(callback)});
    duration = std::max(duration, atTime);
    return true;
}

bool SequenceCore::AddInterval(double seconds) {
    if (!CanChange()) {
        return false;
    }
    duration += std::max(seconds, 0.0);
    return true;
}

void SequenceCore::Startup() {
    // Stable, so entries with equal times play in the order they were added.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.time < b.time; });
    lastTime_ = 0.0;
    includeStart_ = true;
}

void SequenceCore::Render(int loop, double timeInLoop, bool fromUpdate) {
    double time = timeInLoop;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        // Odd cycles run mirrored: with a duration of 3, 1 s into the cycle is timeline time 2.
        time = duration - timeInLoop;
    }
    // Linear is kept exact so children meet their boundaries on the frame they are due.
    if (ease != Ease::Linear && duration > 0.0) {
        time = duration * Evaluate(ease, static_cast<float>(time / duration));
    }
    PlayTo(time, fromUpdate);
}

void SequenceCore::PlayTo(double time, bool fromUpdate) {
    const bool forward = time >= lastTime_;
    const std::size_t count = entries_.size();
    const unsigned moves = Moves();
    for (std::size_t i = 0; i < count; ++i) {
        Visit(entries_[forward ? i : count - 1 - i], time, forward, fromUpdate);
        // A callback may kill, rewind or move this sequence during the visit. The state it left
        // must stand, so lastTime_ is not overwritten.
        if (IsKilled() || Moves() != moves) {
            return;
        }
    }
    lastTime_ = time;
    includeStart_ = false;
}

void SequenceCore::Visit(Entry& entry, double time, bool forward, bool fromUpdate) {
    if (!entry.tween) {
        // The time just left is excluded and the time reached is included. Going from 1.0 to 1.5
        // fires a callback at 1.5 but not one at 1.0; going back fires the one at 1.0 only.
        const bool crossed = forward ? (entry.time > lastTime_ || (includeStart_ && entry.time == lastTime_)) &&
                                           entry.time <= time
                                     : entry.time < lastTime_ && entry.time >= time;
        if (crossed) {
            Fire(entry.callback);
        }
        return;
    }
    TweenCore& child = *entry.tween;
    if (time < entry.time) {
        if (child.IsStarted() && (child.Position() > 0.0 || child.IsComplete())) {
            child.Rewind(false);
        }
        return;
    }
    const double local = std::min(time - entry.time, child.Span());
    // Untouched children stay quiet; one of no length still has to run each pass.
    if (child.IsStarted() && local == child.Position() && (local < child.Span() || child.IsComplete())) {
        return;
    }
    // Unlike Advance(), MoveTo() does not auto-kill, so a finished child can play again in later
    // cycles.
    child.MoveTo(local, fromUpdate);
}

void SequenceCore::RenderStart(bool replay) {
    RewindChildren(replay);
}

void SequenceCore::BeginCycle() {
    RewindChildren(false);
}

void SequenceCore::RewindChildren(bool replay) {
    // Backwards, so where two children move the same value the earliest start wins.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->tween && it->tween->IsStarted()) {
            it->tween->Rewind(replay);
        }
    }
    lastTime_ = 0.0;
    includeStart_ = true;
}

void SequenceCore::Killed() {
    for (Entry& entry : entries_) {
        if (entry.tween) {
            entry.tween->Kill(false);
        }
    }
}

}  // namespace engine
