// Builds outlines from lines and Bézier curves, the way shapes are drawn in a vector tool.
#pragma once

#include <vector>

#include "tools/artgen/Shape.h"

namespace game::artgen {

class PathBuilder {
public:
    explicit PathBuilder(Vector2 start) { points_.push_back(start); }

    PathBuilder& LineTo(Vector2 p);
    PathBuilder& QuadTo(Vector2 control, Vector2 end);
    PathBuilder& CubicTo(Vector2 c1, Vector2 c2, Vector2 end);

    // The points so far, for strokes.
    const std::vector<Vector2>& points() const { return points_; }
    // Closed back to the start.
    Shape Fill() const { return Shape(points_); }

private:
    std::vector<Vector2> points_;
};

}  // namespace game::artgen
