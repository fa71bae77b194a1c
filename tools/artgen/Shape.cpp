// Shape builders: rectangles, ellipses, strokes, and their transforms.
#include "tools/artgen/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game::artgen {

namespace {

// Enough segments that a curve's flats stay under a tenth of a pixel.
int SegmentsFor(float radius) {
    // The count grows with the square root of the radius, which holds the gap between flat and
    // curve near a twentieth of a pixel. Radius 10 gives 2π × 5, rounded up to 32. The floor of 12
    // serves tiny circles, and the cap of 256 is reached at a radius of about 660.
    return std::clamp(static_cast<int>(std::ceil(std::numbers::pi_v<float> * 2.0f * std::sqrt(std::max(radius, 1.0f) * 2.5f))), 12, 256);
}

void AddArc(Shape::Contour& out, Vector2 centre, float rx, float ry, float from, float to) {
    // The sweep is rounded up to whole quarter turns before taking its share of the full circle's
    // segments: radius 10 over a quarter turn gets 32 × 1 / 4 = 8. Narrower arcs get the same 8,
    // and none gets fewer than 2.
    const int segments = std::max(2, SegmentsFor(std::max(rx, ry)) * static_cast<int>(std::ceil(std::abs(to - from) / (2.0f * std::numbers::pi_v<float>) * 4.0f)) / 4);
    // Both end points are included, so arcs added one after another join up without gaps.
    for (int i = 0; i <= segments; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({centre.x + std::cos(a) * rx, centre.y + std::sin(a) * ry});
    }
}

}  // namespace

Shape Shape::Rect(float x, float y, float width, float height) {
    return Shape({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

Shape Shape::RoundedRect(float x, float y, float width, float height, float radius) {
    // Limited to half the shorter side, so opposite corners can't overlap: a 20 by 80 box asked
    // for radius 30 gets 10 and becomes a pill.
    const float r = std::clamp(radius, 0.0f, std::min(width, height) * 0.5f);
    if (r <= 0.0f) return Rect(x, y, width, height);
    constexpr float pi = std::numbers::pi_v<float>;
    Contour c;
    // The corners run clockwise on screen from the top right. The straight sides are simply the
    // jumps from the end of one arc to the start of the next.
    AddArc(c, {x + width - r, y + r}, r, r, -pi * 0.5f, 0.0f);
    AddArc(c, {x + width - r, y + height - r}, r, r, 0.0f, pi * 0.5f);
    AddArc(c, {x + r, y + height - r}, r, r, pi * 0.5f, pi);
    AddArc(c, {x + r, y + r}, r, r, pi, pi * 1.5f);
    return Shape(std::move(c));
}

Shape Shape::Ellipse(Vector2 centre, float radiusX, float radiusY) {
    Contour c;
    const int segments = SegmentsFor(std::max(radiusX, radiusY));
    // Stops one short of the full turn, because contours are closed and the first point would
    // otherwise appear twice.
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        c.push_back({centre.x + std::cos(a) * radiusX, centre.y + std::sin(a) * radiusY});
    }
    return Shape(std::move(c));
}

Shape Shape::RoundedPolygon(const std::vector<Vector2>& points, float radius) {
    Contour c;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned index from wrapping below zero: with four points,
        // corner 0 finds its predecessor at 3.
        const Vector2 prev = points[(i + n - 1) % n];
        const Vector2 corner = points[i];
        const Vector2 next = points[(i + 1) % n];
        // Each curve may use half an edge at most, so neighbouring corners never cross. On an edge
        // of 20, a radius of 14 is cut to 10.
        const float toPrev = std::min(radius, Vector2::Distance(prev, corner) * 0.5f);
        const float toNext = std::min(radius, Vector2::Distance(next, corner) * 0.5f);
        const Vector2 a = corner + (prev - corner).normalized() * toPrev;
        const Vector2 b = corner + (next - corner).normalized() * toNext;
        constexpr int kSteps = 8;
        for (int s = 0; s <= kSteps; ++s) {
            const float t = static_cast<float>(s) / kSteps;
            const float u = 1.0f - t;
            // A quadratic curve from a to b that is pulled towards the corner without reaching it.
            // Halfway along it is a quarter a, half corner and a quarter b.
            c.push_back(a * (u * u) + corner * (2.0f * u * t) + b * (t * t));
        }
    }
    return Shape(std::move(c));
}

Shape Shape::TaperedStroke(const std::vector<Vector2>& points, float startWidth, float endWidth) {
    Shape out;
    if (points.empty()) return out;
    const auto halfWidthAt = [&](std::size_t i) {
        // A lone point becomes a dot of the starting width; the formula below would divide by
        // zero.
        if (points.size() < 2) return startWidth * 0.5f;
        // Width follows the point's index, not the distance covered: going from 10 to 2 over three
        // points, the middle one is 6 wide however they are spaced.
        return (startWidth + (endWidth - startWidth) * static_cast<float>(i) / static_cast<float>(points.size() - 1)) * 0.5f;
    };
    out.Add(Circle(points.front(), halfWidthAt(0)));
    if (points.size() > 1) out.Add(Circle(points.back(), halfWidthAt(points.size() - 1)));
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[i + 1];
        const Vector2 d = (b - a).normalized();
        const Vector2 n{-d.y, d.x};
        const float ha = halfWidthAt(i);
        const float hb = halfWidthAt(i + 1);
        // Wound the way the circles are: under non-zero winding opposite windings cancel,
        // which would punch holes where a segment overlaps its joints.
        out.Add(Polygon({a - n * ha, b - n * hb, b + n * hb, a + n * ha}));
        if (i + 2 < points.size()) {
            // A round joint needs only the wedge on the outside of the turn: the segments cover
            // the rest, and a whole circle at every point would multiply the edges to rasterise.
            const Vector2 e = (points[i + 2] - b).normalized();
            if (d.sqrMagnitude() < 0.5f || e.sqrMagnitude() < 0.5f) {
                // A repeated point leaves no direction to turn from: the whole round joint it is.
                out.Add(Circle(b, hb));
                continue;
            }
            // The angle of the band's left side as seen along the stroke, which is the outside of
            // a clockwise turn. The signed angle to the next segment is then how far the wedge
            // must sweep.
            float from = std::atan2(-d.x, d.y);
            float turn = std::atan2(d.x * e.y - d.y * e.x, Vector2::Dot(d, e));
            if (turn < 0.0f) {
                // For an anticlockwise turn the outside is the other side. Starting at the far end
                // keeps the sweep positive, and so the winding equal to the other pieces: going
                // right then up, turn is -90° and the wedge runs from 0° to 90°.
                from += std::numbers::pi_v<float> + turn;
                turn = -turn;
            }
            if (turn < 1e-4f) continue;
            Contour wedge{b};
            AddArc(wedge, b, hb, hb, from, from + turn);
            out.Add(Shape(std::move(wedge)));
        }
    }
    return out;
}

Shape Shape::Stroke(const std::vector<Vector2>& points, float width, bool closed) {
    std::vector<Vector2> path = points;
    // The seam needs no joint of its own, as both end circles land on this point.
    if (closed && !points.empty()) path.push_back(points.front());
    return TaperedStroke(path, width, width);
}

Shape Shape::Outline(float width) const {
    Shape out;
    for (const Contour& c : contours_) out.Add(Stroke(c, width, true));
    return out;
}

Shape& Shape::Add(const Shape& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Shape Shape::Translated(Vector2 offset) const {
    Shape out = *this;
    for (Contour& c : out.contours_)
        for (Vector2& p : c) p += offset;
    return out;
}

Shape Shape::Transformed(Vector2 origin, Vector2 scale, float degrees) const {
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(a);
    const float sn = std::sin(a);
    Shape out = *this;
    for (Contour& c : out.contours_) {
        for (Vector2& p : c) {
            // Scaling happens before turning, so a stretch follows the shape's own axes. With y
            // down, a point to the right of the origin turned by 90 degrees ends up below it.
            const Vector2 local = Vector2::Scale(p - origin, scale);
            p = origin + Vector2{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
        }
    }
    return out;
}

// Mirroring reverses the winding of each contour. Overlaps within the result still join, but added
// to an unmirrored shape that it overlaps, the two would cancel.
Shape Shape::MirroredX(float axis) const {
    Shape out = *this;
    for (Contour& c : out.contours_)
        for (Vector2& p : c) p.x = 2.0f * axis - p.x;
    return out;
}

}  // namespace game::artgen
