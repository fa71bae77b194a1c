// The clock and life cycle shared by every kind of tween; handles and the manager drive it.
#pragma once

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TweenId.h"

#include <functional>

namespace engine {

using TweenCallback = std::function<void()>;

class TweenCore {
public:
    virtual ~TweenCore() = default;

    // Settings: take effect when written before the tween first runs.
    double delay = 0.0;
    double duration = 0.0;
    int loops = 1;  // negative: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool relative = false;
    bool independentUpdate = false;
    bool autoKill = true;
    bool playing = true;
    bool nested = false;  // owned and driven by a sequence
    TweenId id;
    const void* target = nullptr;

    TweenCallback onStart;
    TweenCallback onUpdate;
    TweenCallback onStepComplete;
    TweenCallback onComplete;
    TweenCallback onKill;

    bool IsKilled() const { return killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsInfinite() const { return EffectiveLoops() < 0; }
    // Driven by the manager this frame.
    bool IsRunning() const { return !killed_ && !nested && playing && !complete_; }

    // A cycle of no length plays once, or it would complete forever within one frame.
    int EffectiveLoops() const;
    // Delay plus every cycle; infinite loops count once (that is all a sequence gives them).
    double Span() const;
    double Position() const { return position_; }
    double Elapsed(bool includeLoops) const;
    int CompletedLoops() const;

    // Plays forward by a frame's time, firing every callback on the way, and ends an
    // auto-killed tween once it completes.
    void Advance(double delta);
    // Puts the tween at a time since its creation (delay included). Moving forward fires
    // the callbacks passed; OnStart only when the frame clock drives it.
    void MoveTo(double position, bool fromUpdate);
    // Jumps to the end (tweens that loop forever have none).
    void Complete();
    void Kill(bool complete);
    // Back to the start values; with replay, OnStart fires again when it next runs.
    void Rewind(bool replay);

protected:
    static void Fire(const TweenCallback& callback);
    // Changes whenever the tween is moved or rewound, also from inside its own callbacks.
    unsigned Moves() const { return moves_; }

    // Reads start values the first time the tween runs, after its delay.
    virtual void Startup() {}
    virtual void Render(int loop, double timeInLoop, bool fromUpdate);
    virtual void RenderStart(bool replay);
    // A Restart or Incremental cycle begins again from its start.
    virtual void BeginCycle() {}
    virtual void Killed() {}

private:
    void Finish();

    double position_ = 0.0;
    int loop_ = 0;
    bool started_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool finishing_ = false;
    bool killRequested_ = false;
    unsigned moves_ = 0;
};

}  // namespace engine
