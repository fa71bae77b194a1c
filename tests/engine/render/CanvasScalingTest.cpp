// Canvas scale for a 1080x1920 reference: width/height match blended in log space, expand and shrink.
#include "engine/render/CanvasScaling.h"

#include <gtest/gtest.h>

using engine::CanvasScaling;
using engine::PixelSize;
using engine::ScreenMatchMode;
using engine::Vector2;

namespace {

TEST(CanvasScaling, ScaleFactorTable) {
    struct Case {
        PixelSize output;
        ScreenMatchMode mode;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080, 1920}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 0.5f},
        {{540, 960}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 0.5f},
        {{1080, 2400}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f},
        {{1080, 2400}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.25f},
        {{1080, 2400}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.118034f},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.7777778f},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 0.5625f},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 7.0f, 0.5625f},
        {{1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, -1.0f, 1.7777778f},
        {{1920, 1080}, ScreenMatchMode::Expand, 0.0f, 0.5625f},
        {{1920, 1080}, ScreenMatchMode::Shrink, 0.0f, 1.7777778f},
        {{720, 1600}, ScreenMatchMode::Expand, 0.5f, 0.6666667f},
        {{720, 1600}, ScreenMatchMode::Shrink, 0.5f, 0.8333333f},
        {{0, 0}, ScreenMatchMode::MatchWidthOrHeight, 0.0f, 1.0f / 1080.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(CanvasScaling::ScaleFactor(c.output, c.mode, c.match), c.scale, 1e-5f)
            << c.output.width << "x" << c.output.height << " mode " << static_cast<int>(c.mode) << " match " << c.match;
    }
}

TEST(CanvasScaling, CanvasCoversTheOutput) {
    EXPECT_EQ(CanvasScaling::CanvasSize({540, 960}, 0.5f), (Vector2{1080, 1920}));
    EXPECT_EQ(CanvasScaling::CanvasSize({1080, 2400}, 1.0f), (Vector2{1080, 2400}));
    const float landscape = CanvasScaling::ScaleFactor({1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1.0f);
    EXPECT_EQ(CanvasScaling::CanvasSize({1920, 1080}, landscape), (Vector2{3413.3333f, 1920}));
}

TEST(CanvasScaling, NonsenseScalesAreRefused) {
    EXPECT_THROW(CanvasScaling::CanvasSize({540, 960}, 0.0f), std::invalid_argument);
    EXPECT_THROW(CanvasScaling::ScaleFactor({540, 960}, ScreenMatchMode::Expand, 0.0f, {0, 1920}),
                 std::invalid_argument);
}

}  // namespace
