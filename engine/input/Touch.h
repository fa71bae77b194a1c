// One finger on the screen as the current frame sees it.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

struct Touch {
    // Small and reused: the lowest number no other finger on the screen holds.
    int fingerId = 0;
    // Pixels, origin at the bottom-left of the screen.
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
