// World queries against the box colliders of active objects: points and rays.
#include "engine/graphics/Physics2D.h"

#include "engine/core/Object.h"

namespace engine {

// Each query walks the colliders that FindObjectsOfType returns and skips those not active and
// enabled, so nothing is cached between calls. OverlapPoint stops at the first match, and Raycast
// falls back on it for a zero direction.
std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<BoxCollider2D*> hits;
    for (BoxCollider2D* collider : Object::FindObjectsOfType<BoxCollider2D>())
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(point)) hits.push_back(collider);
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vector2 point) {
    for (BoxCollider2D* collider : Object::FindObjectsOfType<BoxCollider2D>())
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(point)) return collider;
    return nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance) {
    const float length = direction.magnitude();
    if (length == 0.0f) {
        BoxCollider2D* collider = OverlapPoint(origin);
        return {collider, origin, 0.0f};
    }
    RaycastHit2D nearest;
    // The ray parameter counts lengths of direction, which need not be normalized: direction (0,
    // 2) with distance 10 gives a limit of 5, and a hit at 3 lies 6 units away.
    float nearestT = distance / length;
    for (BoxCollider2D* collider : Object::FindObjectsOfType<BoxCollider2D>()) {
        if (!collider->isActiveAndEnabled()) continue;
        const auto t = collider->IntersectRay(origin, direction, nearestT);
        // An equal hit never replaces an earlier one, yet a first hit exactly at the limit still
        // counts.
        if (!t || (nearest && *t >= nearestT)) continue;
        nearestT = *t;
        nearest = {collider, origin + direction * *t, *t * length};
    }
    return nearest;
}

}  // namespace engine
