// One window or input event from the platform, as plain data for the input and application layers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Vector2.h"
#include "engine/render/PixelSize.h"

namespace engine {

enum class PlatformEventType {
    Quit,
    Resized,
    FocusGained,
    FocusLost,
    // The window was minimised or the app sent to the background; Resumed when it comes back.
    Paused,
    Resumed,
    KeyDown,
    KeyUp,
    TextInput,
    MouseButtonDown,
    MouseButtonUp,
    MouseMotion,
    MouseWheel,
    TouchDown,
    TouchUp,
    TouchMotion,
};

struct PlatformEvent {
    PlatformEventType type = PlatformEventType::Quit;
    // Resized: the new output size.
    PixelSize size{};
    // KeyDown/KeyUp: the key's layout-independent name, such as "Escape", "Left", "D".
    std::string key{};
    bool repeat = false;
    // TextInput: UTF-8.
    std::string text{};
    // Mouse buttons: 1 left, 2 middle, 3 right.
    int button = 0;
    // Mouse events the system derived from a touch, which also arrives as a touch event.
    bool fromTouch = false;
    std::int64_t fingerId = 0;
    // Mouse and touch: output pixels, top-left origin.
    Vector2 position{};
    // MouseWheel: positive y scrolls away from the user.
    Vector2 wheel{};
    // Keys, buttons and touches: how long before it was handed over the event happened, in
    // seconds, when the platform tells.
    std::optional<double> secondsAgo{};
};

}  // namespace engine
