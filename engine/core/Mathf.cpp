// Float helpers with the rounding and wrapping rules game code expects.
#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Stateless helpers built on one another: Clamp bounds Clamp01, which in turn bounds Lerp and
// InverseLerp, while PingPong folds the result of Repeat.
float Mathf::Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }

int Mathf::Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }

float Mathf::Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }

float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Snapping to the target prevents overshoot: from 9 towards 10 by 3 gives 10, not 12.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

bool Mathf::Approximately(float a, float b) {
    // Near 1000 the tolerance is about 0.001. The floor matters for two zeros, which would
    // otherwise fail the strict comparison 0 < 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-35f);
}

float Mathf::Repeat(float t, float length) {
    if (length == 0.0f) return 0.0f;
    // Floor rounds down, so t = -1 with length 3 gives -1 + 3 = 2.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // For t = 5 and length 3, 3 - |5 - 3| = 1, on the way back down.
    return length - std::fabs(t - length);
}

int Mathf::RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

int Mathf::FloorToInt(float value) { return static_cast<int>(std::floor(value)); }

int Mathf::CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }

float Mathf::Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

}  // namespace engine
