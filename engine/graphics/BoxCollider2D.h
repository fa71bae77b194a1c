// A rectangle on an object that points and rays in the world can hit, turned and scaled with it.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class BoxCollider2D : public Component {
public:
    BoxCollider2D() = default;
    // Local units, centred on offset.
    BoxCollider2D(Vector2 size, Vector2 offset = {}) : size_(size), offset_(offset) {}

    Vector2 size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }

    // Whether the world point lies inside (edges included). A collapsed object hits nothing.
    bool OverlapPoint(Vector2 world) const;
    // Where along `direction` (in multiples of it, 0 and up, at most maxT) the ray first meets
    // the box; 0 when it starts inside.
    std::optional<float> IntersectRay(Vector2 origin, Vector2 direction, float maxT) const;

protected:
    // Without a size of its own it takes the box of the sprite on its object.
    void Awake() override;

private:
    bool Collapsed() const;

    Vector2 size_{};
    Vector2 offset_{};
};

}  // namespace engine
