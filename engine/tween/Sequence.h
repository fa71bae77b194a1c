// Handle to a sequence: tweens and callbacks laid out on one timeline, run as one tween.
#pragma once

#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

class SequenceCore;

// Build it in the frame it is created, from tweens that have not run yet and are already
// configured (their length fixes where the next part goes); the tweens then belong to it
// (their ids, targets, pauses and infinite loops no longer count).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core);

    // At the end of the timeline so far.
    Sequence& Append(const Tween& tween);
    // At the start of the tween added last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atTime, TweenCallback callback);

private:
    std::shared_ptr<SequenceCore> Core() const;
};

}  // namespace engine
