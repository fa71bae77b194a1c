// An extra local placement animators put on a sprite renderer, on top of its object's transform.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct SpritePose {
    // In the object's local space, so it turns and scales with the object.
    Vector2 offset{};
    // Degrees, counter-clockwise.
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    // Multiplies the renderer's colour.
    Color tint = Color::white();

    bool operator==(const SpritePose&) const = default;
};

}  // namespace engine
