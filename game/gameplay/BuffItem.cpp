// Switching a buff on and off, and counting its time.
#include "game/gameplay/BuffItem.h"

#include "game/core/EventDispatcher.h"

namespace game {

namespace {

// Runs one buff's clock: Active restarts it, DoUpdate advances it and Deactive resets it, each
// posting its event if there is a bus.
void Post(EventID id, const BuffEventData& data) {
    if (EventDispatcher* bus = EventDispatcher::Instance()) bus->PostEvent(id, data);
}

}  // namespace

void BuffItem::Active() {
    elapsed = 0.0f;
    active = true;
    Post(EventID::OnBuffActive, {eventOn, 0.0f, 0.0f, 0.0f});
}

void BuffItem::Deactive() {
    active = false;
    elapsed = 0.0f;
    Post(EventID::OnBuffDeActive, {eventOn, 0.0f, 0.0f, 0.0f});
}

void BuffItem::DoUpdate(float dt) {
    if (!active) return;
    // Tested before the division below, so a totalTime of 0 switches off at elapsed 0 and never
    // divides.
    if (elapsed >= totalTime) {
        Deactive();
        return;
    }
    Post(EventID::OnBuffUpdate, {eventOn, elapsed / totalTime, totalTime, elapsed});
    elapsed += dt;
}

}  // namespace game
