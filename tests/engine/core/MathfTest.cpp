// Rounding and wrapping rules of the float helpers, at their boundaries.
#include "engine/core/Mathf.h"

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

using engine::Mathf;

// Runs the float helpers over tables of inputs chosen at their edges, then checks vectors and
// colours the same way. A failing row prints its value or name, so the loop need not stop to show
// which case broke.
TEST(Mathf, RoundToIntSendsHalvesToTheEvenNeighbour) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {-0.5f, 0},
                                           {-1.5f, -2}, {2.51f, 3}, {-2.49f, -2}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(Mathf, WrappingAndInterpolationEdges) {
    struct Case {
        const char* name;
        float actual;
        float expected;
    };
    // Repeat(-0.5, 2) gives -0.5 + 2 = 1.5, where a plain remainder would stay negative.
    // PingPong(3, 2) has passed the top by 1 and is back at 2 - 1 = 1. An empty InverseLerp range
    // gives 0 and not a division by zero.
    const Case cases[] = {
        {"Repeat negative", Mathf::Repeat(-0.5f, 2.0f), 1.5f},
        {"Repeat exact length", Mathf::Repeat(4.0f, 2.0f), 0.0f},
        {"PingPong going back", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"InverseLerp of an empty range", Mathf::InverseLerp(1.0f, 1.0f, 5.0f), 0.0f},
        {"InverseLerp clamps", Mathf::InverseLerp(0.0f, 10.0f, 15.0f), 1.0f},
        {"Lerp clamps t", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"MoveTowards stops at target", Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f},
        {"MoveTowards down", Mathf::MoveTowards(5.0f, 0.0f, 2.0f), 3.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.name;
}

TEST(Mathf, ValueTypesNormaliseZeroSafelyAndBlend) {
    EXPECT_EQ(engine::Vector3::zero().normalized(), engine::Vector3::zero());
    EXPECT_EQ(engine::Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), (engine::Vector3{3, 0, 0}));
    // Alpha is blended like the other channels: from 1 to 0, half way is 0.5.
    EXPECT_EQ(engine::Color::Lerp(engine::Color::black(), engine::Color::white().WithAlpha(0), 0.5f),
              (engine::Color{0.5f, 0.5f, 0.5f, 0.5f}));
}
