// What a 2D ray or point query hit: the collider, where, and how far along the ray.
#pragma once

#include "engine/core/Vector2.h"

namespace engine {

class BoxCollider2D;

struct RaycastHit2D {
    BoxCollider2D* collider = nullptr;
    Vector2 point{};
    // World units from the ray's origin.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
