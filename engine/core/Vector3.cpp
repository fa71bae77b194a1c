// Three-component float vector for world positions and scales; z orders depth.
#include "engine/core/Vector3.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// A squared distance, so operator== accepts differences below about 1e-5 in length, with depth
// counted like x and y. Interpolation, movement and normalizing work on all three components
// together.
constexpr float kEqualitySqr = 1e-10f;
}

float Vector3::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const {
    const float m = magnitude();
    // Shorter vectors give zero, as their direction would be mostly rounding noise.
    return m > 1e-5f ? *this / m : zero();
}

float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

// t is free here: 0 gives a, 1 gives b, and 1.5 goes half the distance beyond b. Lerp passes t
// through Clamp01 first.
Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = delta.magnitude();
    // A step that reaches the target ends exactly on it. Depth counts towards the distance, so a
    // gap in z uses up part of the step.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

bool Vector3::operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < kEqualitySqr; }

std::string Vector3::ToString() const {
    char text[80];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return text;
}

}  // namespace engine
