// Axis-aligned rectangle in float units: output pixels (y down) or texels, as the caller says.
#pragma once

#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr bool empty() const { return width <= 0.0f || height <= 0.0f; }
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < xMax() && point.y >= y && point.y < yMax();
    }

    // Disjoint rectangles give an empty one at the nearer corner rather than a negative size.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float left = std::max(a.x, b.x);
        const float top = std::max(a.y, b.y);
        const float right = std::max(left, std::min(a.xMax(), b.xMax()));
        const float bottom = std::max(top, std::min(a.yMax(), b.yMax()));
        return {left, top, right - left, bottom - top};
    }

    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
