// A filled outline made of closed contours, in pixels with y down; overlaps join (non-zero winding).
#pragma once

#include <vector>

#include "engine/core/Vector2.h"

namespace game::artgen {

using engine::Vector2;

class Shape {
public:
    using Contour = std::vector<Vector2>;

    Shape() = default;
    explicit Shape(Contour contour) { contours_.push_back(std::move(contour)); }

    static Shape Rect(float x, float y, float width, float height);
    static Shape RoundedRect(float x, float y, float width, float height, float radius);
    static Shape Ellipse(Vector2 centre, float radiusX, float radiusY);
    static Shape Circle(Vector2 centre, float radius) { return Ellipse(centre, radius, radius); }
    static Shape Polygon(std::vector<Vector2> points) { return Shape(std::move(points)); }
    // Corners cut into curves reaching `radius` along each edge (at most half of it).
    static Shape RoundedPolygon(const std::vector<Vector2>& points, float radius);
    // A band of `width` along the points, round at the joints and ends.
    static Shape Stroke(const std::vector<Vector2>& points, float width, bool closed = false);
    // A tapered stroke: width goes from `startWidth` to `endWidth` along the points.
    static Shape TaperedStroke(const std::vector<Vector2>& points, float startWidth, float endWidth);
    // The contours' own edges as a stroke, for outlines drawn under the fill.
    Shape Outline(float width) const;

    Shape& Add(const Shape& other);
    Shape Translated(Vector2 offset) const;
    // About `origin`: scale first, then turn by `degrees` (clockwise on screen).
    Shape Transformed(Vector2 origin, Vector2 scale, float degrees) const;
    Shape MirroredX(float axis) const;

    const std::vector<Contour>& contours() const { return contours_; }
    bool empty() const { return contours_.empty(); }

private:
    std::vector<Contour> contours_;
};

}  // namespace game::artgen
