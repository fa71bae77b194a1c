// Curves flattened into short lines.
#include "tools/artgen/PathBuilder.h"

#include <algorithm>
#include <cmath>

namespace game::artgen {

namespace {

// About one step per 3 units, so a length of 100 gives 33. The floor keeps small curves round and
// the cap limits the points of long ones.
int StepsFor(float length) { return std::clamp(static_cast<int>(length / 3.0f), 6, 64); }

}  // namespace

PathBuilder& PathBuilder::LineTo(Vector2 p) {
    points_.push_back(p);
    return *this;
}

// Starts from the last point, which the constructor guarantees exists. Counting from 1 avoids
// repeating that point, and the last step lands on `end`.
PathBuilder& PathBuilder::QuadTo(Vector2 control, Vector2 end) {
    const Vector2 start = points_.back();
    const int steps = StepsFor(Vector2::Distance(start, control) + Vector2::Distance(control, end));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        points_.push_back(start * (u * u) + control * (2.0f * u * t) + end * (t * t));
    }
    return *this;
}

PathBuilder& PathBuilder::CubicTo(Vector2 c1, Vector2 c2, Vector2 end) {
    const Vector2 start = points_.back();
    // The path through the control points is never shorter than the curve, so the estimate errs
    // towards more steps.
    const int steps = StepsFor(Vector2::Distance(start, c1) + Vector2::Distance(c1, c2) + Vector2::Distance(c2, end));
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float u = 1.0f - t;
        points_.push_back(start * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + end * (t * t * t));
    }
    return *this;
}

}  // namespace game::artgen
