// Generated art without files: rounded rectangles, circles, rings, arrows, gears and gradients.
#include "engine/graphics/SpriteFactory.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"

namespace engine {

namespace {

void RequireSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("[SpriteFactory] Size must be at least 1x1, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    }
}

using Rgba = std::array<std::uint8_t, 4>;

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }

Rgba Bytes(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Templates rather than std::function: the menus paint millions of pixels at start-up.
template <class RgbaAt>
std::vector<std::uint8_t> Paint(int width, int height, const RgbaAt& rgbaAt) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, out += 4) {
            const Rgba c = rgbaAt(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
            std::copy(c.begin(), c.end(), out);
        }
    }
    return pixels;
}

// Fill inside the outline band, blended where the two meet and faded at the outer edge.
// `distance`: signed distance in pixels from a pixel centre to the shape's edge, negative inside.
template <class Distance>
std::vector<std::uint8_t> Shade(int width, int height, const Distance& distance, const ShapeStyle& style) {
    const bool outlined = style.outlineWidth > 0.0f && style.outline.a > 0.0f;
    const Color edge = outlined ? style.outline : style.fill;
    const auto colourAt = [&](float d) {
        const float outer = Mathf::Clamp01(0.5f - d);
        const float inner = outlined ? Mathf::Clamp01(0.5f - (d + style.outlineWidth)) : outer;
        const float fillAlpha = style.fill.a * inner;
        const float lineAlpha = outlined ? style.outline.a * (outer - inner) : 0.0f;
        const float alpha = fillAlpha + lineAlpha;
        if (alpha <= 0.0f) return edge.WithAlpha(0.0f);
        const auto mix = [&](float fill, float line) { return (fill * fillAlpha + line * lineAlpha) / alpha; };
        return Color(mix(style.fill.r, style.outline.r), mix(style.fill.g, style.outline.g),
                     mix(style.fill.b, style.outline.b), alpha);
    };
    // Most pixels lie deep inside or wholly outside, where both bands are saturated and the
    // colour is the same for all of them: worked out once, by the same formula.
    const Rgba inside = Bytes(colourAt(-1.0f - std::max(style.outlineWidth, 0.0f)));
    const Rgba outside = Bytes(edge.WithAlpha(0.0f));
    return Paint(width, height, [&](Vector2 p) {
        const float d = distance(p);
        if (0.5f - d <= 0.0f) return outside;
        if (0.5f - d >= 1.0f && (!outlined || 0.5f - (d + style.outlineWidth) >= 1.0f)) return inside;
        return Bytes(colourAt(d));
    });
}

// Painted when first shown: the menus make many large panels that a player may never open.
template <class Distance>
Texture DeferredShade(int width, int height, Distance distance, ShapeStyle style) {
    return Texture::Deferred(width, height, [=] { return Shade(width, height, distance, style); });
}

float RoundedBoxDistance(Vector2 p, Vector2 centre, Vector2 half, float radius) {
    const float qx = std::fabs(p.x - centre.x) - (half.x - radius);
    const float qy = std::fabs(p.y - centre.y) - (half.y - radius);
    // hypot of a zero and a value is that value exactly, so only the corners need it.
    const float outside = qx > 0.0f && qy > 0.0f ? std::hypot(qx, qy) : std::max({qx, qy, 0.0f});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// Any simple polygon: distance to the nearest edge, signed by the crossing rule.
float PolygonDistance(Vector2 p, const std::vector<Vector2>& vertices) {
    float nearest = Vector2::Dot(p - vertices[0], p - vertices[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = vertices.size() - 1; i < vertices.size(); j = i, ++i) {
        const Vector2 edge = vertices[j] - vertices[i];
        const Vector2 w = p - vertices[i];
        const Vector2 b = w - edge * Mathf::Clamp01(Vector2::Dot(w, edge) / Vector2::Dot(edge, edge));
        nearest = std::min(nearest, Vector2::Dot(b, b));
        const bool above = p.y >= vertices[i].y;
        const bool below = p.y < vertices[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(nearest);
}

// The up arrow in a unit square with y down; other directions are read through a mirror.
const std::vector<Vector2>& UpArrow() {
    static const std::vector<Vector2> outline{{0.50f, 0.06f}, {0.94f, 0.50f}, {0.68f, 0.50f}, {0.68f, 0.94f},
                                              {0.32f, 0.94f}, {0.32f, 0.50f}, {0.06f, 0.50f}};
    return outline;
}

Vector2 IntoUpFrame(Vector2 unit, ArrowDirection direction) {
    switch (direction) {
        case ArrowDirection::Left:
            return {unit.y, unit.x};
        case ArrowDirection::Down:
            return {unit.x, 1.0f - unit.y};
        case ArrowDirection::Right:
            return {unit.y, 1.0f - unit.x};
        case ArrowDirection::Up:
            break;
    }
    return unit;
}

}  // namespace

Texture SpriteFactory::RoundedRect(int width, int height, float radius, const ShapeStyle& style) {
    RequireSize(width, height);
    const Vector2 half{static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f};
    const float r = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    return DeferredShade(width, height, [=](Vector2 p) { return RoundedBoxDistance(p, half, half, r); }, style);
}

Texture SpriteFactory::Circle(int diameter, const ShapeStyle& style) {
    RequireSize(diameter, diameter);
    const float radius = static_cast<float>(diameter) * 0.5f;
    return DeferredShade(diameter, diameter, [=](Vector2 p) { return Vector2::Distance(p, {radius, radius}) - radius; }, style);
}

Texture SpriteFactory::Ring(int diameter, float thickness, Color color) {
    RequireSize(diameter, diameter);
    const float radius = static_cast<float>(diameter) * 0.5f;
    const float band = Mathf::Clamp(thickness, 0.0f, radius);
    return DeferredShade(
        diameter, diameter,
        [=](Vector2 p) { return std::fabs(Vector2::Distance(p, {radius, radius}) - (radius - band * 0.5f)) - band * 0.5f; },
        {.fill = color});
}

Texture SpriteFactory::Arrow(int size, ArrowDirection direction, const ShapeStyle& style) {
    RequireSize(size, size);
    const auto side = static_cast<float>(size);
    std::vector<Vector2> outline;
    for (const Vector2 v : UpArrow()) outline.push_back(v * side);
    return DeferredShade(
        size, size,
        [=](Vector2 p) { return PolygonDistance(IntoUpFrame(p / side, direction) * side, outline); }, style);
}

Texture SpriteFactory::Gear(int diameter, int teeth, const ShapeStyle& style) {
    RequireSize(diameter, diameter);
    if (teeth < 3) throw std::invalid_argument("[SpriteFactory] A gear needs at least 3 teeth, got " + std::to_string(teeth));
    const float radius = static_cast<float>(diameter) * 0.5f;
    const float wheel = radius * 0.72f;
    const float hole = radius * 0.3f;
    const Vector2 toothHalf{radius * 0.2f, radius * 0.17f};
    const float step = 2.0f * Mathf::PI / static_cast<float>(teeth);
    return DeferredShade(
        diameter, diameter,
        [=](Vector2 p) {
            const Vector2 q = p - Vector2{radius, radius};
            const float r = q.magnitude();
            // Into the frame of the nearest tooth, x pointing out along it.
            const float angle = std::round(std::atan2(q.y, q.x) / step) * step;
            const Vector2 local{q.x * std::cos(angle) + q.y * std::sin(angle), q.y * std::cos(angle) - q.x * std::sin(angle)};
            const float tooth = RoundedBoxDistance(local, {radius - toothHalf.x, 0.0f}, toothHalf, radius * 0.05f);
            return std::max(std::min(r - wheel, tooth), hole - r);
        },
        style);
}

Texture SpriteFactory::Gradient(int width, int height, Color from, Color to, GradientDirection direction) {
    RequireSize(width, height);
    return Texture::Deferred(width, height, [=] {
        return Paint(width, height, [&](Vector2 p) {
            // The first and last rows (or columns) carry the end colours exactly.
            const float along = direction == GradientDirection::Vertical ? p.y : p.x;
            const int length = direction == GradientDirection::Vertical ? height : width;
            const float t = length > 1 ? (along - 0.5f) / static_cast<float>(length - 1) : 0.0f;
            return Bytes(Color::Lerp(from, to, t));
        });
    });
}

Sprite SpriteFactory::ToSprite(Texture texture, Vector2 pivot, float pixelsPerUnit) {
    return Sprite::Create(std::make_shared<const Texture>(std::move(texture)), pivot, pixelsPerUnit);
}

}  // namespace engine
