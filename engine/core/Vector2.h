// Two-component float vector for screen and UI positions.
#pragma once

#include <string>

namespace engine {

// A small value type: arguments are passed by copy and the plain operators return new vectors,
// while the compound ones assign the result of the plain ones. Functions that need a square root
// or the equality tolerance are defined in the source file.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const;
    // Enough for comparing lengths without the cost of a root, as long as the other side is
    // squared too: (3, 4) gives 25, not 5.
    float sqrMagnitude() const { return x * x + y * y; }
    // The zero vector stays zero instead of turning into NaNs.
    Vector2 normalized() const;

    // 0 for perpendicular vectors, negative when they point more than 90 degrees apart.
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance);

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked here; normalized() and MoveTowards test the length before they
    // divide.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Near-equality, so values that went through a transform still compare equal.
    bool operator==(Vector2 o) const;

    std::string ToString() const;
};

// Lets the factor stand on the left as well.
inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
