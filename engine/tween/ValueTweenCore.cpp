// Interpolation of a value tween's floats along its easing curve.
#include "engine/tween/ValueTweenCore.h"

#include <cmath>
#include <utility>

namespace engine {

// Moves a set of floats from their start to their end values along an easing curve and hands each
// result to the writer. Startup fixes start_ and end_, which Render and RenderStart read, so it
// has to run before either of them.
ValueTweenCore::ValueTweenCore(Reader reader, Writer writer, std::vector<float> endValues,
                               std::optional<std::vector<float>> startValues)
    : reader_(std::move(reader)),
      writer_(std::move(writer)),
      target_(std::move(endValues)),
      from_(std::move(startValues)),
      current_(target_.size()) {}

void ValueTweenCore::Startup() {
    if (from_) {
        start_ = *from_;
    } else {
        start_.assign(target_.size(), 0.0f);
        if (reader_) {
            reader_(start_);
        }
    }
    end_ = target_;
    if (relative) {
        for (std::size_t i = 0; i < end_.size(); ++i) {
            end_[i] += start_[i];
        }
    }
}

void ValueTweenCore::Render(int loop, double timeInLoop, bool) {
    // A tween without duration counts as finished, which also avoids dividing by 0.
    double progress = duration > 0.0 ? timeInLoop / duration : 1.0;
    if (loopType == LoopType::Yoyo && loop % 2 == 1) {
        progress = 1.0 - progress;
    }
    const float eased = Evaluate(ease, static_cast<float>(progress));
    const float cycles = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    for (std::size_t i = 0; i < current_.size(); ++i) {
        // Incremental loops carry on where the last one ended: from 2 to 5, loop 1 has a shift of
        // 3 and runs from 5 to 8.
        const float shift = (end_[i] - start_[i]) * cycles;
        // lerp lands exactly on the end value, so a finished tween leaves no rounding behind.
        current_[i] = std::lerp(start_[i] + shift, end_[i] + shift, eased);
    }
    writer_(current_);
}

void ValueTweenCore::RenderStart(bool) {
    writer_(start_);
}

}  // namespace engine
