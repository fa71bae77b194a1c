// World queries against the box colliders of active objects: points and rays.
#pragma once

#include <limits>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/graphics/BoxCollider2D.h"
#include "engine/graphics/RaycastHit2D.h"

namespace engine {

// Only enabled colliders on active objects take part; ties go to the earliest created.
class Physics2D {
public:
    static BoxCollider2D* OverlapPoint(Vector2 point);
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point);
    // The nearest collider along the ray within `distance`; a zero direction asks what lies at
    // the origin, as a point query does.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity());
};

}  // namespace engine
