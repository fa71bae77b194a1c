// Two-component float vector for screen and UI positions.
#include "engine/core/Vector2.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Squared, to be compared with sqrMagnitude() without a root: vectors less than about 1e-5 apart
// count as equal. The functions here build on the header's operators and pass lengths through
// magnitude().
constexpr float kEqualitySqr = 1e-10f;
}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? *this / m : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    const Vector2 delta = target - current;
    const float distance = delta.magnitude();
    // Returning the target itself avoids overshoot and rounding drift on arrival. The zero test
    // still matters for a negative maxDistance, where the division below would be by 0.
    if (distance <= maxDistance || distance == 0.0f) return target;
    // From (0, 0) towards (3, 4) with maxDistance 2, the distance is 5 and the result (1.2, 1.6).
    return current + delta / distance * maxDistance;
}

bool Vector2::operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < kEqualitySqr; }

std::string Vector2::ToString() const {
    char text[64];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return text;
}

}  // namespace engine
