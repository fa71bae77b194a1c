// A rectangle on an object that points and rays in the world can hit, turned and scaled with it.
#include "engine/graphics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/graphics/SpriteRenderer.h"

namespace engine {

// Hit tests are done in the object's local space, where the turned and scaled box is an upright
// rectangle around offset_. Awake takes size and offset from the sprite only if no size was set; a
// pivot of (0.5, 0) on a 2 by 4 sprite gives offset (0, 2). Both queries first refuse a collapsed
// object.
void BoxCollider2D::Awake() {
    if (size_ != Vector2::zero()) return;
    const SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
    if (!sprite || !sprite->sprite()) return;
    size_ = sprite->drawSize();
    const Vector2 pivot = sprite->sprite()->pivot();
    offset_ = {(0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y};
}

// Reading back through a zero scale gives 0 on that axis, which would make far-off points seem to
// lie inside.
bool BoxCollider2D::Collapsed() const {
    const Vector3 scale = transform().lossyScale();
    return scale.x == 0.0f || scale.y == 0.0f;
}

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    if (Collapsed()) return false;
    const Vector2 local = Vector2(transform().InverseTransformPoint(world)) - offset_;
    return std::fabs(local.x) <= std::fabs(size_.x) * 0.5f && std::fabs(local.y) <= std::fabs(size_.y) * 0.5f;
}

std::optional<float> BoxCollider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxT) const {
    if (Collapsed()) return std::nullopt;
    // Points map affinely into local space, so the ray's parameter means the same there.
    const Vector2 start = Vector2(transform().InverseTransformPoint(origin)) - offset_;
    // The end point is mapped and the start subtracted, so the step keeps its length relative to
    // `direction`.
    const Vector2 step = Vector2(transform().InverseTransformPoint(origin + direction)) - offset_ - start;
    const Vector2 half{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    float enter = 0.0f;
    float exit = maxT;
    for (const auto& [from, along, extent] : {std::tuple(start.x, step.x, half.x), std::tuple(start.y, step.y, half.y)}) {
        // Parallel to this pair of edges: the ray is between them all along or never.
        if (along == 0.0f) {
            if (std::fabs(from) > extent) return std::nullopt;
            continue;
        }
        // From -3 with step 2 and extent 1, the ray enters at 1 and leaves at 2.
        float near = (-extent - from) / along;
        float far = (extent - from) / along;
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
        // The stretches inside the two slabs do not overlap within 0 to maxT.
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace engine
