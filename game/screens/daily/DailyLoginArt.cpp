// A coin from circles, a tick from two strokes with soft edges.
#include "game/screens/daily/DailyLoginArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFactory.h"

namespace game {

namespace {

using engine::Color;

// Computes the calendar's pictures pixel by pixel in RGBA byte buffers, four bytes a pixel, which
// SpriteFactory turns into sprites. Coin takes a filled circle and blends a smaller ring into its
// middle. Tick starts from a white square and writes just the alpha, from each pixel's distance to
// the nearer of two strokes, as DistanceToSegment measures it.
struct Point {
    float x;
    float y;
};

float DistanceToSegment(Point p, Point a, Point b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // The projection of p on the line, as a share of the way from a to b; clamping it makes points
    // beyond an end measure to that end, which rounds the strokes. The points must differ, or this
    // divides by zero.
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

}  // namespace

engine::Sprite DailyLoginArt::Coin(int diameter) {
    engine::Texture rim = engine::SpriteFactory::Circle(
        diameter, {.fill = Color::FromBytes(255, 206, 64), .outline = Color::FromBytes(196, 120, 18),
                   .outlineWidth = std::max(2.0f, diameter * 0.08f)});
    // The inner ring of a minted face, drawn over the rim's pixels.
    const int inner = std::max(1, static_cast<int>(diameter * 0.62f));
    const engine::Texture face = engine::SpriteFactory::Ring(inner, std::max(1.0f, diameter * 0.05f),
                                                             Color::FromBytes(222, 150, 30));
    std::vector<std::uint8_t> pixels = rim.pixels();
    // Centres the ring: a diameter of 96 gives inner 59 and offset 18, so it covers pixels 18 to
    // 76.
    const int offset = (diameter - inner) / 2;
    for (int y = 0; y < inner; ++y) {
        for (int x = 0; x < inner; ++x) {
            const std::uint8_t* from = &face.pixels()[(y * inner + x) * 4];
            std::uint8_t* to = &pixels[((y + offset) * diameter + x + offset) * 4];
            const float alpha = from[3] / 255.0f;
            // The ring's alpha mixes the colours alone; the rim's own alpha stays, so the coin
            // keeps its outline shape.
            for (int c = 0; c < 3; ++c) to[c] = static_cast<std::uint8_t>(to[c] * (1 - alpha) + from[c] * alpha);
        }
    }
    return engine::SpriteFactory::ToSprite(engine::Texture(diameter, diameter, std::move(pixels)));
}

engine::Sprite DailyLoginArt::Tick(int size) {
    const float s = static_cast<float>(size);
    const Point a{0.18f * s, 0.52f * s};
    const Point b{0.42f * s, 0.76f * s};
    const Point c{0.84f * s, 0.26f * s};
    const float half = 0.08f * s;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 255);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Point p{x + 0.5f, y + 0.5f};
            const float d = std::min(DistanceToSegment(p, a, b), DistanceToSegment(p, b, c));
            // A ramp one pixel wide softens the edge: at size 96, half is 7.68, so alpha is full
            // up to a distance of 7.18, 127 at 7.68 and zero from 8.18.
            pixels[(y * size + x) * 4 + 3] = static_cast<std::uint8_t>(255.0f * std::clamp(half - d + 0.5f, 0.0f, 1.0f));
        }
    }
    return engine::SpriteFactory::ToSprite(engine::Texture(size, size, std::move(pixels)));
}

}  // namespace game
