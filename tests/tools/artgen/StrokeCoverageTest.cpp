// Strokes and outlines cover their whole path: the pieces they are built of must not cancel out.
#include "tools/artgen/Mask.h"
#include "tools/artgen/Shape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace {

using game::artgen::Mask;
using game::artgen::Shape;
using game::artgen::Vector2;

// Rasterises strokes and outlines into masks on a square canvas of this size, then samples
// coverage at points whose answer follows from geometry. Points on a path's centre line must be
// fully covered, and points clearly beyond the stroke must be exactly empty. Coordinates are
// picture points, which CoverAt converts to the mask's own origin.
constexpr int kSize = 120;

// Coverage at a picture point, 0 outside the mask's bounds.
float CoverAt(const Mask& mask, Vector2 point) {
    // Floor comes before the cast because a cast rounds towards zero: -0.5 must fall in pixel -1,
    // not 0.
    const int x = static_cast<int>(std::floor(point.x)) - mask.originX();
    const int y = static_cast<int>(std::floor(point.y)) - mask.originY();
    if (x < 0 || y < 0 || x >= mask.width() || y >= mask.height()) return 0.0f;
    return mask.at(x, y);
}

// A half circle of radius 40 around (60, 60), both ends included. Five points give steps of 45
// degrees, from (100, 60) through (60, 100) to (20, 60). At least two points are needed, as the
// step divides by points - 1.
std::vector<Vector2> Arc(int points) {
    std::vector<Vector2> arc;
    for (int i = 0; i < points; ++i) {
        const float a = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points - 1);
        arc.push_back({60.0f + 40.0f * std::cos(a), 60.0f + 40.0f * std::sin(a)});
    }
    return arc;
}

TEST(StrokeCoverage, EveryPointAlongAStrokeIsCovered) {
    // Coarse and fine polylines: joints overlap their segments differently in each.
    for (int points : {5, 24, 90}) {
        const std::vector<Vector2> arc = Arc(points);
        const Mask mask = Mask::FromShape(Shape::Stroke(arc, 6.0f), kSize, kSize);
        for (std::size_t i = 0; i + 1 < arc.size(); ++i)
            for (float t = 0.0f; t <= 1.0f; t += 0.125f) {
                // Steps of 0.125 are exact in binary, so t reaches 1.0 and both joints of the
                // segment are sampled.
                const Vector2 p = arc[i] + (arc[i + 1] - arc[i]) * t;
                ASSERT_GT(CoverAt(mask, p), 0.99f) << points << " points, segment " << i << " at " << t;
            }
    }
}

TEST(StrokeCoverage, CornersAreRoundOnTheirOutsideEvenOverARepeatedPoint) {
    const Vector2 corner{60.0f, 60.0f};
    // The second path repeats the corner, adding a segment of zero length that has no direction of
    // its own.
    for (const std::vector<Vector2>& path : {std::vector<Vector2>{{20, 60}, corner, {60, 20}}, std::vector<Vector2>{{20, 60}, corner, corner, {60, 20}}}) {
        const Mask mask = Mask::FromShape(Shape::Stroke(path, 20.0f), kSize, kSize);
        // On the round edge outside the corner, halfway between the two segments' ends.
        EXPECT_GT(CoverAt(mask, corner + Vector2{6.0f, 6.0f}), 0.99f) << path.size() << " points";
        // The stroke is 20 wide, so it reaches 10 from the corner. (6, 6) lies about 8.5 away and
        // is inside; (9, 9) lies about 12.7 away, where only a square corner would reach.
        EXPECT_EQ(CoverAt(mask, corner + Vector2{9.0f, 9.0f}), 0.0f) << path.size() << " points: the corner is round, not square";
    }
}

TEST(StrokeCoverage, AnOutlineRingsItsShapeWithoutGaps) {
    const Shape disc = Shape::Circle({60.0f, 60.0f}, 30.0f);
    const Mask ring = Mask::FromShape(disc.Outline(4.0f), kSize, kSize);
    for (int degree = 0; degree < 360; degree += 3) {
        const float a = static_cast<float>(degree) * std::numbers::pi_v<float> / 180.0f;
        // These points lie on the disc's own edge, the middle of the ring; steps of 3 degrees go
        // round the whole circle.
        EXPECT_GT(CoverAt(ring, {60.0f + 30.0f * std::cos(a), 60.0f + 30.0f * std::sin(a)}), 0.99f) << degree;
    }
    EXPECT_EQ(CoverAt(ring, {60.0f, 60.0f}), 0.0f) << "the outline is a ring, not a disc";
}

}  // namespace
