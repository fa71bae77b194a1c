// What a routine waits for: frames, game or real seconds, the end of the frame, or a condition.
#include "engine/core/Wait.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

Wait Wait::Seconds(double seconds) {
    Wait w(Kind::Seconds);
    w.seconds_ = std::max(0.0, seconds);
    return w;
}

Wait Wait::RealSeconds(double seconds) {
    Wait w(Kind::RealSeconds);
    w.seconds_ = std::max(0.0, seconds);
    return w;
}

Wait Wait::Condition(Kind kind, std::function<bool()> condition) {
    if (!condition) throw std::invalid_argument("[Routine] Wait::Until and Wait::While need a condition");
    Wait w(kind);
    w.condition_ = std::move(condition);
    return w;
}

bool Wait::ConditionMet() const {
    switch (kind_) {
        case Kind::Until: return condition_();
        case Kind::While: return !condition_();
        default: return true;
    }
}

}  // namespace engine
