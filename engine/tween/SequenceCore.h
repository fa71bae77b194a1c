// A timeline of tweens and callbacks that plays, loops and stops as one tween.
#pragma once

#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

class SequenceCore : public TweenCore {
public:
    SequenceCore();

    // False (and logged) when the timeline has started or the tween cannot be nested.
    bool Add(const std::shared_ptr<TweenCore>& tween, double atTime);
    bool AddCallback(TweenCallback callback, double atTime);
    bool AddInterval(double seconds);
    double End() const { return duration; }
    double LastStart() const { return lastStart_; }

protected:
    void Startup() override;
    void Render(int loop, double timeInLoop, bool fromUpdate) override;
    void RenderStart(bool replay) override;
    void BeginCycle() override;
    void Killed() override;

private:
    struct Entry {
        double time;
        std::shared_ptr<TweenCore> tween;  // or else a callback
        TweenCallback callback;
    };

    bool CanChange() const;
    void PlayTo(double time, bool fromUpdate);
    void Visit(Entry& entry, double time, bool forward, bool fromUpdate);
    void RewindChildren(bool replay);

    std::vector<Entry> entries_;
    double lastStart_ = 0.0;
    double lastTime_ = 0.0;
    // Callbacks at the very start of a pass fire too, but not on the turn of a yoyo.
    bool includeStart_ = true;
};

}  // namespace engine
