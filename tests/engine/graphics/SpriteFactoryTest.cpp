// Generated shapes: filled where they should be, clear outside, soft at the edge, arrows turned per lane.
#include "engine/graphics/SpriteFactory.h"

#include <gtest/gtest.h>

#include "tests/engine/render/Pixels.h"

using engine::ArrowDirection;
using engine::Color;
using engine::GradientDirection;
using engine::SpriteFactory;
using engine::Texture;
using render_test::PixelAt;
using render_test::Rgba;

namespace {

// Draws each shape into a texture and samples pixels whose state follows from the shape's
// geometry, with no app or scene needed. Rows count downwards from the top, so a small y is near
// the upper edge. Alpha gives the coverage at one pixel and serves most shape checks, while
// PixelAt is used where the colour matters too. SoftEdgeOnRow looks for a partly covered pixel,
// which a shape with hard edges would not have. Sizes that leave nothing to draw must raise an
// exception.
int Alpha(const Texture& t, int x, int y) { return PixelAt(t, x, y).a; }

// Somewhere along the row the alpha passes strictly between clear and opaque.
bool SoftEdgeOnRow(const Texture& t, int y) {
    for (int x = 0; x < t.width(); ++x)
        if (Alpha(t, x, y) > 0 && Alpha(t, x, y) < 255) return true;
    return false;
}

TEST(SpriteFactoryShapes, RoundedRectangleFillsItsBoxButItsCorners) {
    const Texture box = SpriteFactory::RoundedRect(40, 20, 8, {.fill = Color::FromBytes(10, 200, 30)});
    ASSERT_EQ(box.width(), 40);
    ASSERT_EQ(box.height(), 20);
    EXPECT_EQ(PixelAt(box, 20, 10), (Rgba{10, 200, 30, 255}));
    EXPECT_EQ(Alpha(box, 20, 0), 255) << "straight edges reach the border";
    EXPECT_EQ(Alpha(box, 0, 10), 255);
    EXPECT_EQ(Alpha(box, 0, 0), 0) << "corners are cut";
    EXPECT_EQ(Alpha(box, 39, 19), 0);
    // Row 1 passes through the rounded corners, where coverage goes from clear to full.
    EXPECT_TRUE(SoftEdgeOnRow(box, 1));
    // Transparent pixels keep the fill colour, so filtering leaves no dark fringe.
    EXPECT_EQ(PixelAt(box, 0, 0), (Rgba{10, 200, 30, 0}));
}

TEST(SpriteFactoryShapes, OversizedRadiusMakesAPill) {
    // The radius is held to half the height, 5, so both ends are half circles.
    const Texture pill = SpriteFactory::RoundedRect(40, 10, 100);
    EXPECT_EQ(Alpha(pill, 20, 0), 255);
    EXPECT_GT(Alpha(pill, 0, 5), 240) << "the round end reaches the border";
    EXPECT_EQ(Alpha(pill, 0, 0), 0);
    EXPECT_GT(Alpha(pill, 0, 2), 0) << "the end curves off";
    // The middle of pixel (0, 2) is about 5.15 from the centre of the round end at (5, 5). That is
    // just outside the radius of 5, so the pixel is only faintly covered.
    EXPECT_LT(Alpha(pill, 0, 2), 128);
}

TEST(SpriteFactoryShapes, CircleIsRoundAndSymmetric) {
    const Texture circle = SpriteFactory::Circle(31);
    EXPECT_EQ(Alpha(circle, 15, 15), 255);
    EXPECT_EQ(Alpha(circle, 0, 0), 0);
    EXPECT_EQ(Alpha(circle, 30, 30), 0);
    EXPECT_GT(Alpha(circle, 15, 0), 0);
    // Comparing with the left-right mirror and with x and y swapped is enough, as the other flips
    // and quarter turns are combinations of these two. The assertions stop at the first mismatch
    // instead of reporting up to 961 pixels.
    for (int y = 0; y < 31; ++y) {
        for (int x = 0; x < 31; ++x) {
            ASSERT_EQ(Alpha(circle, x, y), Alpha(circle, 30 - x, y)) << x << "," << y;
            ASSERT_EQ(Alpha(circle, x, y), Alpha(circle, y, x)) << x << "," << y;
        }
    }
    EXPECT_TRUE(SoftEdgeOnRow(circle, 3));
}

TEST(SpriteFactoryShapes, RingIsABandWithAnEmptyMiddle) {
    const Texture ring = SpriteFactory::Ring(40, 6, Color::red());
    EXPECT_EQ(Alpha(ring, 20, 20), 0);
    // The outer radius is 20 and the band 6 wide, so it covers distances 14 to 20 from the centre.
    // Row 3 is about 16.5 away and inside the band; row 8 is about 11.5 away and in the empty
    // middle.
    EXPECT_EQ(PixelAt(ring, 20, 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(Alpha(ring, 20, 8), 0);
    EXPECT_EQ(Alpha(ring, 0, 0), 0);
}

TEST(SpriteFactoryShapes, OutlineLiesInsideTheEdgeAroundTheFill) {
    const Texture dot = SpriteFactory::Circle(40, {.fill = Color::blue(), .outline = Color::white(), .outlineWidth = 4});
    EXPECT_EQ(PixelAt(dot, 20, 20), (Rgba{0, 0, 255, 255}));
    // With radius 20 and an outline of 4, the fill ends 16 from the centre. Row 2 is about 17.5
    // away and white, row 7 about 12.5 away and blue.
    EXPECT_EQ(PixelAt(dot, 20, 2), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(PixelAt(dot, 20, 7), (Rgba{0, 0, 255, 255}));
    // Where outline meets fill the colour is between the two, fully opaque.
    const Rgba seam = PixelAt(dot, 20, 4);
    EXPECT_EQ(seam.a, 255);
    // The blue fill has no red and the white outline has 255, so a value strictly between them
    // proves a blend.
    EXPECT_GT(seam.r, 0);
    EXPECT_LT(seam.r, 255);
}

TEST(SpriteFactoryShapes, UpArrowHasItsHeadUpAndItsShaftDown) {
    const Texture up = SpriteFactory::Arrow(50, ArrowDirection::Up);
    EXPECT_EQ(Alpha(up, 25, 6), 255) << "just below the tip";
    EXPECT_EQ(Alpha(up, 5, 2), 0) << "beside the tip";
    EXPECT_EQ(Alpha(up, 44, 23), 255) << "head's right corner";
    EXPECT_EQ(Alpha(up, 25, 45), 255) << "foot of the shaft";
    EXPECT_EQ(Alpha(up, 5, 45), 0) << "beside the shaft";
    EXPECT_EQ(Alpha(up, 45, 45), 0);
    // Row 15 crosses the slanted sides of the head, where pixels are partly covered.
    EXPECT_TRUE(SoftEdgeOnRow(up, 15));
}

TEST(SpriteFactoryShapes, ArrowDirectionsAreTheUpArrowTurned) {
    const int n = 32;
    const Texture up = SpriteFactory::Arrow(n, ArrowDirection::Up);
    struct Case {
        ArrowDirection direction;
        // The up arrow's pixel that lands on (x, y).
        int (*sourceX)(int x, int y, int n);
        int (*sourceY)(int x, int y, int n);
    };
    // Tracing the tip, near (16, 0) in the up arrow: pixel (0, 16) of the left arrow, (16, 31) of
    // the down arrow and (31, 16) of the right arrow all look up that point. Left and Down leave
    // out the mirrored x of a true turn, which works only because the up arrow is symmetric from
    // left to right.
    const Case cases[] = {
        {ArrowDirection::Left, [](int, int y, int) { return y; }, [](int x, int, int) { return x; }},
        {ArrowDirection::Down, [](int x, int, int) { return x; }, [](int, int y, int n) { return n - 1 - y; }},
        {ArrowDirection::Right, [](int, int y, int) { return y; }, [](int x, int, int n) { return n - 1 - x; }},
    };
    // Alpha may differ by 1, so that rounding in a turned shape does not count as a fault.
    for (const Case& c : cases) {
        const Texture turned = SpriteFactory::Arrow(n, c.direction);
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x)
                ASSERT_NEAR(Alpha(turned, x, y), Alpha(up, c.sourceX(x, y, n), c.sourceY(x, y, n)), 1)
                    << "direction " << static_cast<int>(c.direction) << " at " << x << "," << y;
    }
}

TEST(SpriteFactoryShapes, GearHasTeethGapsAndAHole) {
    // Eight teeth stand 45 degrees apart, with one pointing right and one up. The gap sampled
    // below is at 22.5 degrees, about 44 pixels from the centre.
    const Texture gear = SpriteFactory::Gear(100, 8);
    EXPECT_EQ(Alpha(gear, 50, 50), 0) << "the hole";
    EXPECT_EQ(Alpha(gear, 50, 20), 255) << "the wheel";
    EXPECT_EQ(Alpha(gear, 96, 50), 255) << "a tooth pointing right";
    EXPECT_EQ(Alpha(gear, 50, 3), 255) << "a tooth pointing up";
    // Halfway between two teeth, beyond the wheel.
    EXPECT_EQ(Alpha(gear, 50 + 41, 50 + 17), 0);
    EXPECT_EQ(Alpha(gear, 0, 0), 0);
    EXPECT_THROW(SpriteFactory::Gear(100, 2), std::invalid_argument);
}

TEST(SpriteFactoryShapes, GradientRunsFromEndToEnd) {
    const Texture vertical = SpriteFactory::Gradient(4, 11, Color::black(), Color::white());
    EXPECT_EQ(PixelAt(vertical, 0, 0), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(PixelAt(vertical, 3, 10), (Rgba{255, 255, 255, 255}));
    // Row 5 of 11 is 5/10 of the way, and half of 255 rounds up to 128.
    EXPECT_EQ(PixelAt(vertical, 2, 5), (Rgba{128, 128, 128, 255}));
    const Texture horizontal =
        SpriteFactory::Gradient(3, 2, Color::red(), Color::blue().WithAlpha(0.0f), GradientDirection::Horizontal);
    EXPECT_EQ(PixelAt(horizontal, 0, 1), (Rgba{255, 0, 0, 255}));
    // Alpha is blended on its own and not multiplied into the colour: halfway, red, blue and alpha
    // are all 128. The last column is fully clear but keeps its blue.
    EXPECT_EQ(PixelAt(horizontal, 1, 0), (Rgba{128, 0, 128, 128}));
    EXPECT_EQ(PixelAt(horizontal, 2, 0), (Rgba{0, 0, 255, 0}));
}

// Zero and negative sizes are both refused, and for a gradient a height of zero is enough even
// with a valid width.
TEST(SpriteFactoryShapes, EmptySizesAreRefused) {
    EXPECT_THROW(SpriteFactory::RoundedRect(0, 10, 2), std::invalid_argument);
    EXPECT_THROW(SpriteFactory::Circle(-1), std::invalid_argument);
    EXPECT_THROW(SpriteFactory::Arrow(0, ArrowDirection::Left), std::invalid_argument);
    EXPECT_THROW(SpriteFactory::Gear(0, 8), std::invalid_argument);
    EXPECT_THROW(SpriteFactory::Gradient(1, 0, Color::red(), Color::blue()), std::invalid_argument);
}

TEST(SpriteFactoryShapes, ToSpriteCoversTheTexture) {
    // 50 pixels at 50 per unit make a sprite 1 unit wide and high. The pivot is a fraction of that
    // size and comes back as given.
    const engine::Sprite sprite = SpriteFactory::ToSprite(SpriteFactory::Circle(50), {0.5f, 0.0f}, 50);
    EXPECT_EQ(sprite.size(), (engine::Vector2{1, 1}));
    EXPECT_EQ(sprite.pivot(), (engine::Vector2{0.5f, 0.0f}));
}

}  // namespace
