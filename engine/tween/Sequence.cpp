// Sequence building, forwarded to the sequence's timeline.
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

#include <utility>

namespace engine {

// Each builder call looks up the live core behind the handle, hands it the new part with a start
// time, and returns the same handle so calls chain. With no live core the call does nothing. The
// core decides whether to accept the part, so a refused one leaves the timeline as it was.
Sequence::Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(std::weak_ptr<TweenCore>(core)) {}

std::shared_ptr<SequenceCore> Sequence::Core() const {
    // Only a SequenceCore is ever handed to this class.
    return std::static_pointer_cast<SequenceCore>(Alive());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (auto core = Core()) {
        core->Add(tween.Alive(), core->End());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto core = Core()) {
        // Only adding a tween moves LastStart(): after a 2 s tween appended at 0 and an interval
        // of 1 s, a joined tween still starts at 0.
        core->Add(tween.Alive(), core->LastStart());
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto core = Core()) {
        core->Add(tween.Alive(), atTime);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto core = Core()) {
        core->AddInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    if (auto core = Core()) {
        core->AddCallback(std::move(callback), core->End());
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, TweenCallback callback) {
    if (auto core = Core()) {
        core->AddCallback(std::move(callback), atTime);
    }
    return *this;
}

}  // namespace engine
