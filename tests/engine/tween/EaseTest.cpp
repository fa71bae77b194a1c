// Every easing curve starts at 0, ends at 1, and passes through its textbook values.
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using engine::Ease;
using engine::Evaluate;

namespace {

// Checks Evaluate as a plain function of curve and time, with no manager involved. The end points
// are tested over this table, the values in between against formulas worked out in the test, and
// the Back curves for leaving the 0 to 1 range on purpose. The table is written by hand, so a new
// curve gets its end points tested only once it is added here.
constexpr Ease kAll[] = {
    Ease::Linear,     Ease::InSine,     Ease::OutSine,      Ease::InOutSine,  Ease::InQuad,    Ease::OutQuad,
    Ease::InOutQuad,  Ease::InCubic,    Ease::OutCubic,     Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,
    Ease::InOutQuart, Ease::InQuint,    Ease::OutQuint,     Ease::InOutQuint, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InCirc,     Ease::OutCirc,      Ease::InOutCirc,  Ease::InElastic, Ease::OutElastic,
    Ease::InOutElastic, Ease::InBack,   Ease::OutBack,      Ease::InOutBack,  Ease::InBounce,  Ease::OutBounce,
    Ease::InOutBounce,
};

}  // namespace

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneAndClampsOutsideTheRange) {
    for (Ease ease : kAll) {
        SCOPED_TRACE(static_cast<int>(ease));
        // The ends are compared exactly, not within a tolerance: a finished tween must land on its
        // end value without a rounding error. Times outside the range clamp to the nearer end, and
        // NaN counts as 0.
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f);
        EXPECT_EQ(Evaluate(ease, std::nanf("")), 0.0f);
    }
}

TEST(Ease, KnownValuesInBetween) {
    const double c1 = 1.70158;
    // The expected values follow from the formulas: InCirc at 0.6 is 1 - sqrt(1 - 0.36) = 0.2, and
    // InBounce at 0.5 is 1 - 0.765625, the mirror of OutBounce. An InOut curve at 0.25 is mostly
    // half its In curve at 0.5, as with InOutQuad's 0.25 / 2 = 0.125, but InOutBack scales c1 by
    // 1.525 first.
    struct Case {
        Ease ease;
        float t;
        double expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3},
        {Ease::InSine, 0.5f, 1.0 - std::cos(std::numbers::pi / 4.0)},
        {Ease::OutSine, 0.5f, std::sin(std::numbers::pi / 4.0)},
        {Ease::InOutSine, 0.25f, (1.0 - std::cos(std::numbers::pi / 4.0)) / 2.0},
        {Ease::InQuad, 0.5f, 0.25},
        {Ease::OutQuad, 0.5f, 0.75},
        {Ease::InOutQuad, 0.25f, 0.125},
        {Ease::InOutQuad, 0.75f, 0.875},
        {Ease::InCubic, 0.5f, 0.125},
        {Ease::OutCubic, 0.5f, 0.875},
        {Ease::InOutCubic, 0.25f, 0.0625},
        {Ease::InOutCubic, 0.5f, 0.5},
        {Ease::InQuart, 0.5f, 0.0625},
        {Ease::OutQuart, 0.5f, 0.9375},
        {Ease::InOutQuart, 0.25f, 0.03125},
        {Ease::InQuint, 0.5f, 0.03125},
        {Ease::InOutQuint, 0.75f, 0.984375},
        {Ease::InExpo, 0.5f, 1.0 / 32.0},
        {Ease::OutExpo, 0.5f, 1.0 - 1.0 / 32.0},
        {Ease::InOutExpo, 0.5f, 0.5},
        {Ease::InCirc, 0.6f, 0.2},
        {Ease::OutCirc, 0.4f, 0.8},
        {Ease::InBack, 0.5f, (c1 + 1.0) * 0.125 - c1 * 0.25},
        {Ease::OutBack, 0.5f, 1.0 - (c1 + 1.0) * 0.125 + c1 * 0.25},
        {Ease::InOutBack, 0.5f, 0.5},
        {Ease::InOutBack, 0.25f, 0.125 * ((c1 * 1.525 + 1.0) * 0.5 - c1 * 1.525)},
        {Ease::OutElastic, 0.5f, 1.0 + std::pow(2.0, -5.0) * std::sin(4.25 * 2.0 * std::numbers::pi / 3.0)},
        {Ease::InOutElastic, 0.5f, 0.5},
        {Ease::OutBounce, 0.5f, 0.765625},
        {Ease::OutBounce, 1.0f / 2.75f, 1.0},
        {Ease::InBounce, 0.5f, 0.234375},
        {Ease::InOutBounce, 0.5f, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        // The expected side is computed in double and Evaluate returns float values, so the
        // comparison leaves room for rounding.
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5);
    }
}

// Only the time is clamped, not the result: InBack at 0.3 is 2.70158 * 0.027 - 1.70158 * 0.09,
// about -0.08.
TEST(Ease, BackCurvesOvershootTheRange) {
    EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Evaluate(Ease::InOutBack, 0.1f), 0.0f);
    EXPECT_GT(Evaluate(Ease::InOutBack, 0.9f), 1.0f);
}
