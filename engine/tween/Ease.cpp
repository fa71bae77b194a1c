// Robert Penner's easing equations.
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Maps a tween's progress to an eased fraction. Evaluate settles everything outside the open range
// 0 to 1 itself and passes the rest to Curve, which computes in double before the result is
// narrowed to float. The Back and Elastic curves leave the range 0 to 1 on the way, so callers
// must not assume a bounded result.
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;
constexpr double kBackInOut = kBack * 1.525;

// Four parabolas with the same steepness, each shifted to its own low point. Since d * d equals n,
// they meet at height 1: at t = 1/d the first gives 1, and the second gives 0.25 + 0.75.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) {
        return n * t * t;
    }
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

double InPower(double t, int power) { return std::pow(t, power); }
double OutPower(double t, int power) { return 1.0 - std::pow(1.0 - t, power); }
// The factor 2^(power - 1) makes the halves meet at 0.5: for power 3, 4 * 0.125 on the left and 1
// - 1/2 on the right.
double InOutPower(double t, int power) {
    return t < 0.5 ? std::pow(2.0, power - 1) * std::pow(t, power)
                   : 1.0 - std::pow(-2.0 * t + 2.0, power) / 2.0;
}

double Curve(Ease ease, double t) {
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0) / 2.0;
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InQuint: return InPower(t, 5);
    case Ease::OutQuint: return OutPower(t, 5);
    case Ease::InOutQuint: return InOutPower(t, 5);
    // At t = 0 this would give 2^-10, about 0.001, rather than 0; Evaluate's pinned ends hide that
    // gap.
    case Ease::InExpo: return std::pow(2.0, 10.0 * t - 10.0);
    case Ease::OutExpo: return 1.0 - std::pow(2.0, -10.0 * t);
    case Ease::InOutExpo:
        return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0 : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
    case Ease::InCirc: return 1.0 - std::sqrt(1.0 - t * t);
    case Ease::OutCirc: return std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
    case Ease::InOutCirc:
        return t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                       : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
    case Ease::InElastic:
        return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * (2.0 * kPi / 3.0));
    case Ease::OutElastic:
        return std::pow(2.0, -10.0 * t) * std::sin((10.0 * t - 0.75) * (2.0 * kPi / 3.0)) + 1.0;
    case Ease::InOutElastic: {
        // Both halves share this wave, which is -1 at t = 0.5, so each gives 0.5 there.
        const double wave = std::sin((20.0 * t - 11.125) * (2.0 * kPi / 4.5));
        return t < 0.5 ? -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0
                       : std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
    }
    // Dips below zero first: t = 0.5 gives about -0.088.
    case Ease::InBack: return (kBack + 1.0) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
        const double u = t - 1.0;
        return 1.0 + (kBack + 1.0) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
        const double u = 2.0 * t;
        return t < 0.5 ? u * u * ((kBackInOut + 1.0) * u - kBackInOut) / 2.0
                       : ((u - 2.0) * (u - 2.0) * ((kBackInOut + 1.0) * (u - 2.0) + kBackInOut) + 2.0) / 2.0;
    }
    // The bounce run backwards and upside down; InOutBounce squeezes this and the plain bounce
    // into half the time and height each.
    case Ease::InBounce: return 1.0 - OutBounce(1.0 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0 : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
    }
    // A value outside the enumerators falls back to linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The end points are pinned so a finished tween lands exactly on its end value.
    if (!(t > 0.0f)) {
        // The negated test also catches NaN, which compares false with everything and would
        // otherwise reach Curve.
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return static_cast<float>(Curve(ease, t));
}

}  // namespace engine
