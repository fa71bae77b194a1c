// Float helpers with the rounding and wrapping rules game code expects.
#pragma once

namespace engine {

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    // t is clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    static float LerpUnclamped(float a, float b, float t);
    // 0 when a == b, so callers need no guard.
    static float InverseLerp(float a, float b, float value);
    static float MoveTowards(float current, float target, float maxDelta);
    // Relative tolerance scaled to the operands, with a floor near zero.
    static bool Approximately(float a, float b);
    // Wraps into [0, length) also for negative t.
    static float Repeat(float t, float length);
    static float PingPong(float t, float length);
    // Halves round to the even neighbour (banker's rounding), as in the tools the rules came from.
    static int RoundToInt(float value);
    static int FloorToInt(float value);
    static int CeilToInt(float value);
    // 1 for zero, like the sign used in movement code.
    static float Sign(float value);
};

}  // namespace engine
