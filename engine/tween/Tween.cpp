// Tween handle operations, forwarded to the tween while it lives.
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"

#include <utility>

namespace engine {

// A handle holds only a weak pointer, and each call locks it just for its own length, so the core
// cannot vanish halfway through a callback. Setters and queries go through Alive(), which treats a
// killed core like a missing one. Controls go through Controllable(), which also turns away tweens
// that belong to a sequence. Setters write plain settings on the core, which reads them when it
// runs.
std::shared_ptr<TweenCore> Tween::Alive() const {
    auto core = core_.lock();
    return core && !core->IsKilled() ? core : nullptr;
}

std::shared_ptr<TweenCore> Tween::Controllable() const {
    auto core = Alive();
    if (core && core->nested) {
        Log::Warning("[Tween] A tween inside a sequence is controlled through its sequence");
        return nullptr;
    }
    return core;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Alive()) {
        // Zero, negative and NaN delays all become 0, since the comparison fails for each of them.
        core->delay = seconds > 0.0f ? seconds : 0.0;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Alive()) {
        core->ease = ease;
    }
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (auto core = Alive()) {
        // A nested tween has to keep a finite length, so a negative count becomes 1, just as when
        // a sequence takes it in.
        core->loops = core->nested && count < 0 ? 1 : count;
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (auto core = Alive()) {
        core->id = std::move(id);
    }
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto core = Alive()) {
        core->target = target;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool independentOfTimeScale) {
    if (auto core = Alive()) {
        core->independentUpdate = independentOfTimeScale;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto core = Alive()) {
        core->relative = relative;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = Alive()) {
        // Without auto-kill a completed tween stays with the manager until something kills it.
        core->autoKill = autoKill;
    }
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (auto core = Alive()) {
        core->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (auto core = Alive()) {
        core->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (auto core = Alive()) {
        core->onStepComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (auto core = Alive()) {
        core->onComplete = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (auto core = Alive()) {
        core->onKill = std::move(callback);
    }
    return *this;
}

void Tween::Pause() {
    if (auto core = Controllable()) {
        // Only the flag changes; the position is kept, so Play() resumes where the tween stopped.
        core->playing = false;
    }
}

void Tween::Play() {
    if (auto core = Controllable()) {
        core->playing = true;
    }
}

void Tween::Restart() {
    if (auto core = Controllable()) {
        // The position returns to 0, before the delay, so the delay is waited out again and
        // OnStart fires again.
        core->Rewind(true);
        // Restarting also resumes a paused tween.
        core->playing = true;
    }
}

void Tween::Kill(bool complete) {
    if (auto core = Controllable()) {
        core->Kill(complete);
    }
}

void Tween::Complete() {
    if (auto core = Controllable()) {
        core->Complete();
    }
}

bool Tween::IsActive() const {
    // True for paused tweens too, and for completed ones kept alive by SetAutoKill(false).
    return Alive() != nullptr;
}

bool Tween::IsPlaying() const {
    const auto core = Alive();
    // The flag stays true after completion, hence the second test. A tween still waiting out its
    // delay counts as playing.
    return core && core->playing && !core->IsComplete();
}

bool Tween::IsComplete() const {
    const auto core = Alive();
    return core && core->IsComplete();
}

float Tween::Elapsed(bool includeLoops) const {
    const auto core = Alive();
    return core ? static_cast<float>(core->Elapsed(includeLoops)) : 0.0f;
}

int Tween::CompletedLoops() const {
    const auto core = Alive();
    return core ? core->CompletedLoops() : 0;
}

TweenId Tween::Id() const {
    const auto core = Alive();
    // A dead handle yields an unset id, which matches nothing.
    return core ? core->id : TweenId{};
}

const void* Tween::Target() const {
    const auto core = Alive();
    return core ? core->target : nullptr;
}

}  // namespace engine
