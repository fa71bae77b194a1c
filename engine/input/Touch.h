// One finger on the screen as the current frame sees it.
#pragma once

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/input/TouchPhase.h"

namespace engine {

struct Touch {
    // Small and reused: the lowest number no other finger on the screen holds.
    int fingerId = 0;
    // Pixels, origin at the bottom-left of the screen.
    Vector2 position{};
    TouchPhase phase = TouchPhase::Began;
    // When the finger went down, on the real-time clock (Time::realtimeSinceStartup), if the
    // platform told; injected touches have none.
    std::optional<double> time{};
};

}  // namespace engine
