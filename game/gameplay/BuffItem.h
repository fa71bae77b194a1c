// One timed buff of the battle: switched on by its event, counted down in play, announced on the bus.
#pragma once

#include <tuple>

#include "game/core/EventID.h"

namespace game {

// The payload of OnBuffActive, OnBuffUpdate and OnBuffDeActive: (the buff's eventOn, progress
// elapsed / total, total seconds, elapsed seconds); the first and last carry zeros.
using BuffEventData = std::tuple<EventID, float, float, float>;

struct BuffItem {
    bool active = false;
    float totalTime = 3.0f;  // seconds; scene
    // The event that switches the buff on, and its name.
    EventID eventOn = EventID::None;  // scene
    float elapsed = 0.0f;

    // Starts the time again from 0, also when already on.
    void Active();
    void Deactive();
    // One frame of play: announces the progress, or switches off once the time is up.
    void DoUpdate(float dt);
    void Reduce(float time) { elapsed += time; }
};

}  // namespace game
