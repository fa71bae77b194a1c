// Static queries over the current frame's keys, pointer and touches, for game code anywhere.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/input/Touch.h"

namespace engine {

// Reads the running InputSystem; with none, nothing is held and there are no touches.
// Edges (down, up) last exactly the frame whose Input phase applied them.
class Input {
public:
    // Key names as SDL names them ("Left", "A", "Space", "Return", "Escape"); letter case is
    // not significant.
    static bool GetKey(std::string_view key);
    static bool GetKeyDown(std::string_view key);
    static bool GetKeyUp(std::string_view key);
    // When this frame's down edge happened, on Time::realtimeSinceStartup's clock; empty with
    // no edge this frame or for input that carries no time (injected).
    static std::optional<double> GetKeyDownTime(std::string_view key);
    static std::optional<double> GetMouseButtonDownTime(int button);
    // The earliest of this frame's presses (keys, mouse buttons, fingers down) that has a time.
    static std::optional<double> firstPressTime();
    static bool anyKey();
    static bool anyKeyDown();

    // 0 left, 1 right, 2 middle; other numbers are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Pixels, origin at the bottom-left of the screen.
    static Vector2 mousePosition();
    // Wheel movement this frame; positive y scrolls away from the user.
    static Vector2 mouseScrollDelta();

    static int touchCount();
    // In the order the fingers went down; std::out_of_range past touchCount.
    static Touch GetTouch(int index);

    // Text typed this frame, UTF-8.
    static std::string inputString();

    // The device back key, which the desktop has as Escape.
    static bool backKeyDown();
};

}  // namespace engine
