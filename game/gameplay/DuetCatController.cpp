// The companion's pose on every hit and its return to idle.
#include "game/gameplay/DuetCatController.h"

#include "engine/core/Time.h"
#include "game/core/EventDispatcher.h"

namespace game {

namespace {

EventCallback HitListener(DuetCatController* owner, void (DuetCatController::*handler)(const std::any&)) {
    return EventCallback::Bind(owner, handler);
}

}  // namespace

void DuetCatController::Start() {
    UpdateAnimationName();
    set_CurrentState(eCharacterState::Idle);
}

void DuetCatController::OnEnable() {
    RegisterListener(*this, EventID::OnNoteHited, HitListener(this, &DuetCatController::OnNoteHited),
                     DispatcherType::Normal);
    set_CurrentState(eCharacterState::Idle);
}

void DuetCatController::OnDisable() {
    if (EventDispatcher* bus = EventDispatcher::Existing())
        bus->RemoveListener(EventID::OnNoteHited, HitListener(this, &DuetCatController::OnNoteHited));
}

void DuetCatController::OnNoteHited(const std::any& data) {
    if (!data.has_value()) return;
    PlayPose(eCharacterState::Left, false);
    idleTimer = idleTimerMax;
}

// The timer starts at 0, so the first frame plays Idle again, now under its overridden name.
void DuetCatController::Update() {
    if (currState != eCharacterState::Idle) idleTimer -= engine::Time::deltaTime();
    if (idleTimer <= 0.0f) {
        PlayPose(eCharacterState::Idle, true);
        idleTimer = idleTimerMax;
    }
}

void DuetCatController::PlayPose(eCharacterState state, bool loop) {
    SetAnimation(GetAnimationNameByState(state), loop);
    currState = state;
}

}  // namespace game
