// RGBA colour with float channels in [0, 1].
#pragma once

#include <string>

namespace engine {

// Opaque black by default. Neither the constructors nor the operators clamp, so arithmetic can
// leave the 0..1 range; Lerp clamps only t, not the channels.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Black with zero alpha, so a blend from here to white passes through grey: halfway, all four
    // channels are 0.5.
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Slightly warmer than pure yellow, so it does not equal red() + green() even in its colour
    // channels.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    // From 0..255 channels, as colours are written in art tools.
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // Dividing by 255 maps 255 to exactly 1. Values outside the byte range are not caught: 510
        // gives 2.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    static Color Lerp(Color from, Color to, float t);
    static Color LerpUnclamped(Color from, Color to, float t);
    // Replaces the alpha instead of multiplying it, and leaves this colour unchanged.
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // These operators treat alpha like any other channel: adding two opaque colours gives alpha 2,
    // and scaling by 0.5 halves the opacity too. WithAlpha can set it afterwards.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    // Channel by channel, as for a tint: white leaves a colour as it is, and clear() turns
    // everything to 0.
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    // Near-equality, so blended colours still compare equal.
    bool operator==(Color o) const;

    std::string ToString() const;
};

}  // namespace engine
