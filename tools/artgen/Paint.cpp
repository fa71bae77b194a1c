// Gradient lookups.
#include "tools/artgen/Paint.h"

#include <algorithm>
#include <cmath>

namespace game::artgen {

// Dividing by the squared length lets At get its position from one dot product. From (0, 0) to (0,
// 10) the axis is (0, 0.1), so the point (3, 5) gives 0.5.
Paint Paint::Linear(Vector2 start, Color from, Vector2 end, Color to) {
    Paint p(from);
    p.kind_ = Kind::Linear;
    p.to_ = to;
    p.start_ = start;
    const Vector2 d = end - start;
    // With equal ends the axis becomes zero instead of dividing by zero, and the paint shows
    // `from` everywhere.
    const float len2 = std::max(d.sqrMagnitude(), 1e-6f);
    p.axis_ = d / len2;
    return p;
}

Paint Paint::Radial(Vector2 centre, float radius, Color from, Color to) {
    Paint p(from);
    p.kind_ = Kind::Radial;
    p.to_ = to;
    p.start_ = centre;
    p.radius_ = std::max(radius, 1e-3f);
    return p;
}

Paint Paint::Mapped(float scale, Vector2 offset) const {
    Paint p = *this;
    p.start_ = start_ * scale + offset;
    // The axis shrinks as the drawing grows, so a moved point finds the same colour as before.
    // `scale` must not be zero.
    p.axis_ = axis_ / scale;
    p.radius_ = radius_ * scale;
    return p;
}

Color Paint::At(float x, float y) const {
    float t = 0.0f;
    switch (kind_) {
        case Kind::Solid: return from_;
        case Kind::Linear: t = Vector2::Dot(Vector2{x, y} - start_, axis_); break;
        case Kind::Radial: t = Vector2::Distance({x, y}, start_) / radius_; break;
    }
    // Written out rather than Color::Lerp: this runs for every pixel painted.
    return from_ + (to_ - from_) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace game::artgen
