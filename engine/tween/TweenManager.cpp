// The frame's pass over live tweens, and stopping them by id or target.
#include "engine/tween/TweenManager.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/ValueTweenCore.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace engine {

namespace {

// Owns the running cores in one list and drives them once a frame. The factory methods build a
// core, add it to the list and return a weak handle, so dropping the handle does not stop the
// tween. Update() advances each running core and then sweeps out the killed and nested ones.
// Methods that stop or look up tweens filter the same list by id or target; a kill only marks a
// core, which stays in the list until the next sweep.
bool IsLive(const TweenCore& core) {
    return !core.IsKilled() && !core.nested;
}

TweenManager* currentManager = nullptr;

}  // namespace

// Remembers the manager that was current, so the destructor can make it current again.
TweenManager::TweenManager() : previous_(currentManager) {
    currentManager = this;
}

// Tweens left at shutdown die quietly: their callbacks may point at objects already gone.
TweenManager::~TweenManager() {
    if (currentManager == this) currentManager = previous_;
}

TweenManager* TweenManager::current() {
    return currentManager;
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // A callback cannot re-enter: the pass below would sweep tweens still on the stack.
    if (updating_) {
        return;
    }
    updating_ = true;
    // Tweens added by callbacks land past this count and wait for the next frame; nothing is
    // removed before the sweep, so the cores stay alive while the vector grows.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Points at the core, not at the vector's element, so it stays valid when a callback adds
        // a tween and the vector reallocates.
        TweenCore* core = tweens_[i].get();
        const double delta = core->independentUpdate ? unscaledDelta : scaledDelta;
        // Written as a negation so that a NaN delta is skipped along with zero and negative ones.
        if (!core->IsRunning() || !(delta > 0.0)) {
            continue;
        }
        // Fire() already catches standard exceptions from callbacks; this catches those thrown
        // while the tween reads or writes its values, and ends that tween alone.
        try {
            core->Advance(delta);
        } catch (const std::exception& error) {
            Log::Error(std::string("[Tween] Tween killed after an error: ") + error.what());
            core->Kill(false);
        }
    }
    // Nested cores leave the list here but live on in their sequence's entries. Completed tweens
    // without auto-kill stay.
    std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& core) { return !IsLive(*core); });
    updating_ = false;
}

Tween TweenManager::Adopt(std::shared_ptr<TweenCore> core) {
    // Made before the core is moved into the list, which leaves the local pointer empty.
    Tween handle{std::weak_ptr<TweenCore>(core)};
    tweens_.push_back(std::move(core));
    return handle;
}

Tween TweenManager::AddValueTween(Reader reader, Writer writer, std::vector<float> endValues,
                                  std::optional<std::vector<float>> startValues, float duration) {
    auto core = std::make_shared<ValueTweenCore>(std::move(reader), std::move(writer), std::move(endValues),
                                                 std::move(startValues));
    // Zero, negative and NaN durations become 0, which completes on the first move past the delay.
    core->duration = duration > 0.0f ? duration : 0.0;
    return Adopt(std::move(core));
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                       float duration) {
    // Adapts a single float to the span interface as a list of one. No start value is given, only
    // a getter to read it from.
    return AddValueTween([getter = std::move(getter)](std::span<float> out) { out[0] = getter(); },
                         [setter = std::move(setter)](std::span<const float> in) { setter(in[0]); },
                         {endValue}, std::nullopt, duration);
}

Tween TweenManager::FromTo(std::function<void(float)> setter, float startValue, float endValue, float duration) {
    // The start value is given, so there is no reader.
    return AddValueTween({}, [setter = std::move(setter)](std::span<const float> in) { setter(in[0]); },
                         {endValue}, std::vector<float>{startValue}, duration);
}

Tween TweenManager::DelayedCall(float seconds, TweenCallback callback, bool ignoreTimeScale) {
    // A bare clock: the wait is its one cycle, so loops repeat the call.
    auto core = std::make_shared<TweenCore>();
    core->duration = seconds > 0.0f ? seconds : 0.0;
    core->ease = Ease::Linear;
    core->independentUpdate = ignoreTimeScale;
    // Fires at the end of each cycle: a 2 s wait with three loops calls at 2, 4 and 6 s. A wait of
    // 0 calls once whatever the loop count, because a cycle of no length plays once.
    core->onStepComplete = std::move(callback);
    return Adopt(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<SequenceCore>();
    // Pushed as a copy, because the handle below still needs the pointer with its SequenceCore
    // type.
    tweens_.push_back(core);
    return Sequence(core);
}

int TweenManager::Apply(const Match& match, const std::function<void(TweenCore&)>& action) {
    // A snapshot, so callbacks fired on the way may add and stop tweens freely.
    std::vector<std::shared_ptr<TweenCore>> found;
    for (const auto& core : tweens_) {
        if (IsLive(*core) && match(*core)) {
            found.push_back(core);
        }
    }
    int reached = 0;
    for (const auto& core : found) {
        // Checked again, since an earlier action's callbacks may have killed this tween or put it
        // in a sequence.
        if (IsLive(*core)) {
            action(*core);
            // Counts the tweens the action was called on, even where it changed nothing, such as
            // Complete() on an endless one.
            ++reached;
        }
    }
    return reached;
}

bool TweenManager::Any(const Match& match) const {
    // Paused tweens match too, as do completed ones that are kept alive.
    return std::ranges::any_of(tweens_, [&](const auto& core) { return IsLive(*core) && match(*core); });
}

namespace {

auto ById(const TweenId& id) {
    // Holds the id by reference, so the predicate must not outlive the call it is passed to.
    return [&id](const TweenCore& core) { return id.Matches(core.id); };
}

auto ByTarget(const void* target) {
    // A null target matches nothing; otherwise it would hit the tweens that have no target set.
    return [target](const TweenCore& core) { return target != nullptr && core.target == target; };
}

}  // namespace

int TweenManager::Kill(const TweenId& id, bool complete) {
    return Apply(ById(id), [complete](TweenCore& core) { core.Kill(complete); });
}

int TweenManager::KillByTarget(const void* target, bool complete) {
    return Apply(ByTarget(target), [complete](TweenCore& core) { core.Kill(complete); });
}

int TweenManager::KillAll(bool complete) {
    // Children of a sequence are not matched here; they are killed through their sequence.
    return Apply([](const TweenCore&) { return true; }, [complete](TweenCore& core) { core.Kill(complete); });
}

int TweenManager::Complete(const TweenId& id) {
    return Apply(ById(id), [](TweenCore& core) { core.Complete(); });
}

int TweenManager::CompleteByTarget(const void* target) {
    return Apply(ByTarget(target), [](TweenCore& core) { core.Complete(); });
}

bool TweenManager::IsTweening(const TweenId& id) const {
    return Any(ById(id));
}

bool TweenManager::IsTweeningTarget(const void* target) const {
    return Any(ByTarget(target));
}

int TweenManager::Count() const {
    // Killed tweens still waiting for the sweep are left out, so the count can be lower than the
    // list's size.
    return static_cast<int>(std::ranges::count_if(tweens_, [](const auto& core) { return IsLive(*core); }));
}

}  // namespace engine
