// The tints a control's target graphic takes in each of its states.
#pragma once

#include "engine/core/Color.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::white();
    // The mouse is over the control.
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    // Multiplies the state's colour, so a multiplier above 1 can brighten.
    float colorMultiplier = 1.0f;

    bool operator==(const ColorBlock&) const = default;
};

}  // namespace engine
