// RGBA colour with float channels in [0, 1].
#include "engine/core/Color.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Mathf.h"

namespace engine {

Color Color::Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(Color from, Color to, float t) { return from + (to - from) * t; }

// Not transitive: two colours can each equal a third and still differ from each other. NaN in a
// channel equals nothing.
bool Color::operator==(Color o) const {
    constexpr float tolerance = 1e-5f;
    return std::fabs(r - o.r) < tolerance && std::fabs(g - o.g) < tolerance && std::fabs(b - o.b) < tolerance &&
           std::fabs(a - o.a) < tolerance;
}

std::string Color::ToString() const {
    char text[96];
    // snprintf cuts off text that would not fit, so extreme channel values cannot overrun the
    // buffer.
    std::snprintf(text, sizeof text, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return text;
}

}  // namespace engine
