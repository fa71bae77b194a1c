// Handle to a running tween: configures and controls it, and stays safe after it dies.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenId.h"

#include <memory>
#include <utility>

namespace engine {

// Setters chain and take effect when called before the tween first runs (in the frame it
// was created). Every call on a killed tween, or an empty handle, does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // count: cycles in all (1 plays once); -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(TweenId id);
    Tween& SetTarget(const void* target);
    // True: runs on real time, unaffected by the time scale.
    Tween& SetUpdate(bool independentOfTimeScale);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // False keeps a completed tween alive, so it can be restarted.
    Tween& SetAutoKill(bool autoKill);

    // When it first runs, after the delay (not when completed before that).
    Tween& OnStart(TweenCallback callback);
    // After every change of the value.
    Tween& OnUpdate(TweenCallback callback);
    // At the end of each cycle of a loop, the last one included.
    Tween& OnStepComplete(TweenCallback callback);
    Tween& OnComplete(TweenCallback callback);
    // When it dies, also by completing.
    Tween& OnKill(TweenCallback callback);

    // Controls below act on tweens the manager runs; a tween inside a sequence follows it.
    void Pause();
    void Play();
    void Restart();
    // complete: jump to the end first, firing the completion callbacks.
    void Kill(bool complete = false);
    void Complete();

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played, delay excluded; without loops, within the current cycle.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    TweenId Id() const;
    const void* Target() const;

private:
    friend class Sequence;

    std::shared_ptr<TweenCore> Alive() const;
    std::shared_ptr<TweenCore> Controllable() const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
