// Where and how a sprite lies in the world for one draw.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

struct SpritePlacement {
    // World point the sprite's pivot lands on.
    Vector2 position{};
    // Degrees, counter-clockwise, about the pivot.
    float rotation = 0.0f;
    // World units; a negative side mirrors the sprite about its pivot.
    Vector2 size{};
    Color tint = Color::white();
};

}  // namespace engine
