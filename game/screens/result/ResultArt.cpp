// Star and wheel rasters, four samples per pixel for soft edges.
#include "game/screens/result/ResultArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

constexpr float kPi = 3.14159265f;
constexpr std::array<std::array<float, 2>, 4> kSamples{{{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}};

struct Point {
    float x;
    float y;
};

bool Inside(const std::vector<Point>& polygon, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point a = polygon[i];
        const Point b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

std::vector<Point> StarPoints(float cx, float cy, float outer, float inner) {
    std::vector<Point> points;
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? outer : inner;
        const float angle = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
        points.push_back({cx + radius * std::cos(angle), cy + radius * std::sin(angle)});
    }
    return points;
}

void Put(std::vector<std::uint8_t>& pixels, int width, int x, int y, engine::Color color, float coverage) {
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    pixels[at] = byte(color.r);
    pixels[at + 1] = byte(color.g);
    pixels[at + 2] = byte(color.b);
    pixels[at + 3] = byte(color.a * coverage);
}

std::vector<std::uint8_t> StarPixels(int size, engine::Color fill, engine::Color rim) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    const float c = static_cast<float>(size) / 2.0f;
    const float outer = c * 0.98f;
    const std::vector<Point> edge = StarPoints(c, c * 1.06f, outer, outer * 0.45f);
    const std::vector<Point> body = StarPoints(c, c * 1.06f, outer * 0.80f, outer * 0.36f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int inEdge = 0;
            int inBody = 0;
            for (const auto& s : kSamples) {
                const Point p{static_cast<float>(x) + s[0], static_cast<float>(y) + s[1]};
                inEdge += Inside(edge, p);
                inBody += Inside(body, p);
            }
            if (inEdge == 0) continue;
            Put(pixels, size, x, y, inBody >= 2 ? fill : rim, static_cast<float>(inEdge) / 4.0f);
        }
    return pixels;
}

std::vector<std::uint8_t> WheelPixels(int diameter, const std::vector<engine::Color>& sectors, float firstCentreDegrees,
                                      engine::Color rim) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(diameter) * static_cast<std::size_t>(diameter) * 4, 0);
    const float c = static_cast<float>(diameter) / 2.0f;
    const float rimWidth = c * 0.07f;
    const float span = 360.0f / static_cast<float>(sectors.size());
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            int covered = 0;
            for (const auto& s : kSamples) {
                const float dx = static_cast<float>(x) + s[0] - c;
                const float dy = static_cast<float>(y) + s[1] - c;
                covered += dx * dx + dy * dy <= c * c;
            }
            if (covered == 0) continue;
            const float dx = static_cast<float>(x) + 0.5f - c;
            const float dy = c - (static_cast<float>(y) + 0.5f);
            const float distance = std::sqrt(dx * dx + dy * dy);
            // Counter-clockwise from the top, in degrees.
            const float angle = std::fmod(std::atan2(-dx, dy) * 180.0f / kPi + 720.0f, 360.0f);
            // Sectors follow clockwise, that is at decreasing angles.
            const float fromFirst = std::fmod(firstCentreDegrees + span / 2.0f - angle + 720.0f, 360.0f);
            const auto sector = static_cast<std::size_t>(fromFirst / span) % sectors.size();
            const float intoSector = std::fmod(fromFirst, span);
            const bool spoke = std::min(intoSector, span - intoSector) * kPi / 180.0f * distance < 2.5f;
            const engine::Color color = distance >= c - rimWidth || spoke ? rim : sectors[sector];
            Put(pixels, diameter, x, y, color, static_cast<float>(covered) / 4.0f);
        }
    return pixels;
}

}  // namespace

// Painted when first shown: the result screen is built at start-up, long before any result.
engine::Texture ResultArt::Star(int size, engine::Color fill, engine::Color rim) {
    return engine::Texture::Deferred(size, size, [=] { return StarPixels(size, fill, rim); });
}

engine::Texture ResultArt::Wheel(int diameter, const std::vector<engine::Color>& sectors, float firstCentreDegrees,
                                 engine::Color rim) {
    return engine::Texture::Deferred(diameter, diameter, [=] { return WheelPixels(diameter, sectors, firstCentreDegrees, rim); });
}

}  // namespace game
