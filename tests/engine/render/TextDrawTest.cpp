// Text lands in the box MeasureText gives, placed by its anchor, tinted, and grows with its content.
#include "engine/render/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/render/Pixels.h"

using engine::Color;
using engine::FontCache;
using engine::HeadlessBackend;
using engine::TextAnchor;
using engine::TextDraw;
using engine::Vector2;
using render_test::LitBox;
using render_test::PixelAt;

namespace {

// The lit pixels fill the measured box closely: inside it, and reaching near each side but the bottom,
// which the descender space keeps empty for most texts.
void ExpectInside(const render_test::Box& lit, float left, float top, Vector2 size, const char* what) {
    // With nothing lit the box is all zeros and the side checks would mean little. The assertion
    // leaves only this helper, so the calling test goes on to its next case.
    ASSERT_GT(lit.width(), 0) << what;
    // The box may start between pixels, as when a centred text has an odd width, so its sides are
    // rounded outwards. The right side gets one more pixel of room.
    EXPECT_GE(lit.left, std::floor(left)) << what;
    EXPECT_GE(lit.top, std::floor(top)) << what;
    EXPECT_LE(lit.right, std::ceil(left + size.x) + 1) << what;
    EXPECT_LE(lit.bottom, std::ceil(top + size.y)) << what;
    // Glyphs seldom touch the edge of their advance, so up to 4 pixels may stay empty on each
    // side. The gap at the top scales with the text, up to 40% of the box height.
    EXPECT_LE(lit.left - left, 4) << what;
    EXPECT_LE(left + size.x - lit.right, 4) << what;
    EXPECT_LE(lit.top - top, size.y * 0.4f) << what;
}

TEST(TextDraw, LandsInsideTheMeasuredBoxForEachAnchor) {
    struct Case {
        const char* name;
        TextAnchor anchor;
        Vector2 fraction;  // of the box at the position
    };
    // The fraction says how much of the box lies left of and above the position. A box of 100x40
    // drawn middle center at 200,100 would start at 200 - 50 = 150 and 100 - 20 = 80.
    const Case cases[] = {
        {"upper left", TextAnchor::UpperLeft, {0, 0}},         {"upper center", TextAnchor::UpperCenter, {0.5f, 0}},
        {"upper right", TextAnchor::UpperRight, {1, 0}},       {"middle left", TextAnchor::MiddleLeft, {0, 0.5f}},
        {"middle center", TextAnchor::MiddleCenter, {0.5f, 0.5f}}, {"middle right", TextAnchor::MiddleRight, {1, 0.5f}},
        {"lower left", TextAnchor::LowerLeft, {0, 1}},         {"lower center", TextAnchor::LowerCenter, {0.5f, 1}},
        {"lower right", TextAnchor::LowerRight, {1, 1}},
    };
    HeadlessBackend backend({400, 200});
    // Measured once for all nine cases, since the anchor moves the box without changing its size.
    const Vector2 size = backend.MeasureText(FontCache::kRegularFont, 32, "Score 1234");
    for (const auto& c : cases) {
        backend.BeginFrame(Color::black());
        const Vector2 at{200, 100};
        backend.DrawText({.text = "Score 1234", .position = at, .size = 32, .anchor = c.anchor});
        ExpectInside(LitBox(backend.ReadPixels()), at.x - size.x * c.fraction.x, at.y - size.y * c.fraction.y, size,
                     c.name);
    }
}

TEST(TextDraw, MeasureGrowsWithLengthLinesAndScale) {
    HeadlessBackend backend({64, 64});
    const auto measure = [&](const char* text, int size = 24) {
        return backend.MeasureText(FontCache::kRegularFont, size, text);
    };
    EXPECT_LT(measure("1").x, measure("12").x);
    EXPECT_LT(measure("12").x, measure("123").x);
    // Height comes from the number of lines, not from the characters in them.
    EXPECT_EQ(measure("1").y, measure("123").y);
    EXPECT_LT(measure("Go").x, measure("Go", 48).x);
    EXPECT_LT(measure("Go").y, measure("Go", 48).y);
    EXPECT_EQ(measure("").x, 0.0f);
    // An empty text has no width but is still one line high.
    EXPECT_GT(measure("").y, 0.0f);

    const Vector2 two = measure("QUIT\nDo you really want to quit?");
    // The widest line sets the width of the whole text, here the second one. The height must grow
    // by more than half a line, so the lines cannot lie on top of each other.
    EXPECT_EQ(two.x, measure("Do you really want to quit?").x);
    EXPECT_GT(two.y, measure("QUIT").y * 1.5f);
}

TEST(TextDraw, LinesStackAndScaleEnlargesTheRasterisedText) {
    HeadlessBackend backend({400, 300});
    const Vector2 size = backend.MeasureText(FontCache::kRegularFont, 20, "GO\nwide second line");
    backend.BeginFrame(Color::black());
    backend.DrawText({.text = "GO\nwide second line", .position = {10, 10}, .size = 20});
    ExpectInside(LitBox(backend.ReadPixels()), 10, 10, size, "two lines");

    // Measured without the scale, which MeasureText does not take, so the expected box has to be
    // multiplied by 3 by hand.
    const Vector2 small = backend.MeasureText(FontCache::kRegularFont, 20, "3");
    backend.BeginFrame(Color::black());
    backend.DrawText({.text = "3", .position = {200, 150}, .size = 20, .anchor = TextAnchor::MiddleCenter, .scale = 3});
    // The text grows around its anchor. For a centred one, half of three times the size lies on
    // each side, hence 1.5 times the plain size to the left and above.
    ExpectInside(LitBox(backend.ReadPixels()), 200 - small.x * 1.5f, 150 - small.y * 1.5f, small * 3, "scaled");
}

TEST(TextDraw, ColourTintsTheGlyphs) {
    HeadlessBackend backend({200, 60});
    backend.BeginFrame(Color::black());
    backend.DrawText({.text = "HEALTH", .position = {4, 4}, .size = 32, .color = Color::FromBytes(255, 25, 10)});
    const auto image = backend.ReadPixels();
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto p = PixelAt(image, x, y);
            // Over black, the soft edge of a glyph is the tint times its coverage, so no pixel may
            // exceed the tint in green or blue. White or untinted edges would break these limits.
            EXPECT_LE(p.g, 25);
            EXPECT_LE(p.b, 10);
            solid += p == render_test::Rgba{255, 25, 10, 255} ? 1 : 0;
        }
    }
    // Strokes at size 32 are thick enough to have fully covered pixels, and those must show the
    // exact tint. Without this count an empty picture would pass the limits above.
    EXPECT_GT(solid, 50);
}

TEST(TextDraw, EmptyTextDrawsNothing) {
    HeadlessBackend backend({64, 64});
    backend.BeginFrame(Color::black());
    backend.DrawText({.text = "", .position = {10, 10}});
    // Line breaks alone take up height when measured but have no glyphs, so they must leave the
    // frame as black as the empty text does.
    backend.DrawText({.text = "\n\n", .position = {10, 10}});
    EXPECT_EQ(LitBox(backend.ReadPixels()).width(), 0);
}

}  // namespace
