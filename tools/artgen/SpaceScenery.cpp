// Deep space: stars over clouds of nebula, a ringed planet and its moon, a metal platform to stand on.
#include <cmath>
#include <numbers>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

namespace {

// The part of a circle between two heights, for the bands of a planet.
Shape Band(Vector2 centre, float radius, float top, float bottom) {
    Shape::Contour c;
    constexpr int kSteps = 24;
    // Clamping to the circle lets a band that runs past a pole end at it.
    top = std::max(top, centre.y - radius);
    bottom = std::min(bottom, centre.y + radius);
    // Down the right side first, then back up the left, so the points form one closed contour
    // without crossing.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i <= kSteps; ++i) {
            const float t = static_cast<float>(i) / kSteps;
            const float y = side == 0 ? top + (bottom - top) * t : bottom - (bottom - top) * t;
            // Half the chord at this height: for radius 100, 60 from the centre, it is 80. The max
            // keeps rounding at the poles from passing a negative number to sqrt.
            const float half = std::sqrt(std::max(radius * radius - (y - centre.y) * (y - centre.y), 0.0f));
            c.push_back({centre.x + (side == 0 ? half : -half), y});
        }
    return Shape(std::move(c));
}

// A tilted ellipse's arc, as a band for the planet's ring.
Shape RingArc(Vector2 centre, float rx, float ry, float tilt, float from, float to, float width) {
    std::vector<Vector2> points;
    constexpr int kSteps = 60;
    for (int i = 0; i <= kSteps; ++i) {
        // With y down, angles from 0 to π are the lower half of the ellipse and π to 2π the upper
        // half. The ring relies on this to split into near and far.
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back(centre + Vector2{std::cos(a) * rx, std::sin(a) * ry});
    }
    // Stroked before it is turned, and turned at scale 1, so the ring keeps its width at whatever
    // tilt.
    return Shape::Stroke(points, width).Transformed(centre, {1, 1}, tilt);
}

}  // namespace

void Sceneries::Space(Raster& r, const StageArt::Theme& theme) {
    // One generator feeds the whole picture, so an added or removed random call changes everything
    // painted after it.
    ArtRandom random(theme.seed);
    const float w = StageArt::kWidth;
    const float floor = StageArt::kFloorTop;
    constexpr float pi = std::numbers::pi_v<float>;
    Sky(r, theme, StageArt::kHeight);

    // Nebula: soft overlapping clouds in two colours, a darker lane of dust through them.
    for (int i = 0; i < 9; ++i) {
        // Centres may lie a tenth of the width outside the canvas, so clouds also drift in from
        // the sides.
        const Vector2 p{random.Range(-0.1f, 1.1f) * w, random.Range(100.0f, floor - 200.0f)};
        // Every third cloud takes the lights' colour: three of the nine, against six in the glow
        // colour.
        Glow(r, Shape::Ellipse(p, random.Range(180.0f, 380.0f), random.Range(120.0f, 260.0f)), i % 3 == 2 ? theme.lights : theme.glow, random.Range(0.2f, 0.4f), 70);
    }
    // The dust is the sky's top colour laid back over the clouds at half strength, so it must
    // follow them. It comes before the stars, which stay bright on top.
    Glow(r, Shape::Ellipse({w * random.Range(0.3f, 0.7f), random.Range(400.0f, 800.0f)}, w * 0.6f, 60.0f).Transformed({w * 0.5f, 600.0f}, {1, 1}, random.Range(-25.0f, 25.0f)), theme.skyTop, 0.5f, 40);
    Stars(r, random, 320, floor, 1.0f);
    for (int i = 0; i < 5; ++i) {
        const Vector2 p{random.Range(0.0f, w), random.Range(60.0f, floor - 300.0f)};
        Glow(r, Shape::Circle(p, 16.0f), theme.lights, 0.7f, 8);
        // Two slim diamonds, 52 long and 4 across at the middle, cross to make the star's sparkle.
        r.Fill(Shape::Polygon({p - Vector2{26, 0}, p - Vector2{0, 2}, p + Vector2{26, 0}, p + Vector2{0, 2}}), ArtStyle::kWhite);
        r.Fill(Shape::Polygon({p - Vector2{0, 26}, p + Vector2{2, 0}, p + Vector2{0, 26}, p - Vector2{2, 0}}), ArtStyle::kWhite);
        r.Fill(Shape::Circle(p, 3.5f), ArtStyle::kWhite);
    }

    // The ringed planet: the ring's far half behind it, the near half in front.
    const bool left = random.Uniform() < 0.5f;
    // `left` also decides the tilt, and sends the sun and the small moon to the opposite side so
    // they don't crowd the planet.
    const Vector2 planet{w * (left ? 0.3f : 0.7f), random.Range(420.0f, 560.0f)};
    const float radius = random.Range(170.0f, 210.0f);
    const float tilt = left ? -16.0f : 16.0f;
    const Color ring = Color::Lerp(theme.land, ArtStyle::kWhite, 0.35f);
    // The far half, upper on screen, has to be painted before the planet so that the disc hides
    // its middle. The ink outline goes under the ring's own colour.
    r.Fill(RingArc(planet, radius * 1.75f, radius * 0.36f, tilt, pi, 2.0f * pi, 26.0f).Outline(3.0f), ArtStyle::kInk);
    r.Fill(RingArc(planet, radius * 1.75f, radius * 0.36f, tilt, pi, 2.0f * pi, 26.0f), ring, 0.85f);
    Glow(r, Shape::Circle(planet, radius * 1.1f), theme.land, 0.35f, 30);
    // The gradient's centre sits up and to the left, so the lower right falls into shadow.
    r.FillOutlined(Shape::Circle(planet, radius), Paint::Radial(planet - Vector2{radius * 0.4f, radius * 0.45f}, radius * 1.7f, Color::Lerp(theme.land, ArtStyle::kWhite, 0.35f), Shade(theme.land, 0.75f)), ArtStyle::kInk, 5.0f);
    for (int i = 0; i < 4; ++i) {
        // The bands start at -0.6, -0.22, 0.16 and 0.54 of the radius from the centre, spread over
        // both halves.
        const float y = planet.y - radius * 0.6f + static_cast<float>(i) * radius * 0.38f;
        // Cut to a circle 2 pixels smaller, so the bands end just inside the planet's edge.
        r.Fill(Band(planet, radius - 2.0f, y, y + radius * random.Range(0.08f, 0.16f)), Shade(theme.land, 0.35f), 0.45f);
    }
    // Turned about its own centre, so the highlight tilts without moving.
    r.Fill(Shape::Ellipse(planet - Vector2{radius * 0.45f, radius * 0.5f}, radius * 0.25f, radius * 0.12f).Transformed(planet - Vector2{radius * 0.45f, radius * 0.5f}, {1, 1}, -35.0f), ArtStyle::kWhite, 0.35f);
    // The near half comes after the disc and its bands, so it passes in front of them. Unlike the
    // far half it is filled at full opacity.
    r.Fill(RingArc(planet, radius * 1.75f, radius * 0.36f, tilt, 0.0f, pi, 26.0f).Outline(3.0f), ArtStyle::kInk);
    r.Fill(RingArc(planet, radius * 1.75f, radius * 0.36f, tilt, 0.0f, pi, 26.0f), ring);
    // A thin darker line along the middle of the ring, 6 of its 26 pixels, splits it in two.
    r.Fill(RingArc(planet, radius * 1.75f, radius * 0.36f, tilt, 0.0f, pi, 6.0f), Shade(ring, 0.3f), 0.6f);
    // A far sun blazing on the other side, its rays crossing.
    const Vector2 sun{w * (left ? random.Range(0.72f, 0.88f) : random.Range(0.12f, 0.28f)), random.Range(150.0f, 260.0f)};
    Glow(r, Shape::Circle(sun, 110.0f), theme.lights, 0.6f, 40);
    Glow(r, Shape::Circle(sun, 40.0f), ArtStyle::kWhite, 0.8f, 14);
    for (int i = 0; i < 4; ++i) {
        const float length = i % 2 == 0 ? 190.0f : 120.0f;
        // Each diamond reaches both ways from the sun, so four make eight arms: long ones at 10
        // and 100 degrees, short ones at 55 and 145, and their opposites.
        const Shape ray = Shape::Polygon({sun - Vector2{length, 0}, sun - Vector2{0, 5}, sun + Vector2{length, 0}, sun + Vector2{0, 5}}).Transformed(sun, {1, 1}, 45.0f * static_cast<float>(i) + 10.0f);
        r.Fill(ray, Color::Lerp(theme.lights, ArtStyle::kWhite, 0.6f), 0.8f);
    }
    // Painted last to cover the point where the rays cross.
    r.Fill(Shape::Circle(sun, 16.0f), ArtStyle::kWhite);
    // Its small moon.
    const Vector2 moon{w * (left ? 0.78f : 0.2f), random.Range(760.0f, 900.0f)};
    r.FillOutlined(Shape::Circle(moon, 54.0f), Paint::Radial(moon - Vector2{18, 20}, 90.0f, Color::FromBytes(230, 226, 240), Color::FromBytes(90, 86, 110)), ArtStyle::kInk, 4.0f);
    // A crater's centre is at most about 40 from the moon's, and its radius at most 11, so each
    // stays within the moon's 54.
    for (int i = 0; i < 3; ++i) r.Fill(Shape::Circle(moon + Vector2{random.Range(-28.0f, 28.0f), random.Range(-28.0f, 28.0f)}, random.Range(6.0f, 11.0f)), Color::FromBytes(120, 116, 140), 0.6f);

    // The metal platform: plates in perspective, rivets, a glowing edge and the lit underside.
    const Color metal = theme.floor;
    r.Fill(Shape::Rect(0, floor, w, 360.0f), Paint::Linear({0, floor}, Color::Lerp(metal, theme.lights, 0.3f), {0, floor + 360.0f}, Shade(metal, 0.45f)));
    // Spacing goes from 80 at the back to 170 at the front, which makes the plates seem to recede.
    for (int i = -7; i <= 7; ++i) {
        const float x0 = w * 0.5f + static_cast<float>(i) * 80.0f;
        const float x1 = w * 0.5f + static_cast<float>(i) * 170.0f;
        r.Fill(Shape::Stroke({{x0, floor}, {x1, floor + 360.0f}}, 3.0f), Shade(metal, 0.55f), 0.8f);
    }
    // The gap grows by 1.3 before each step, so the seams fall 50, 115, 199.5 and about 309 below
    // the edge; the next would pass 360 and the loop ends.
    for (float y = floor + 50.0f, gap = 50.0f; y < floor + 360.0f; gap *= 1.3f, y += gap) {
        r.Fill(Shape::Rect(0, y, w, 3.0f), Shade(metal, 0.55f), 0.8f);
        // A light line right under the dark one makes the seam look like a raised edge.
        r.Fill(Shape::Rect(0, y + 3.0f, w, 2.0f), Color::Lerp(metal, ArtStyle::kWhite, 0.3f), 0.4f);
    }
    Glow(r, Shape::Ellipse({w * 0.5f, floor + 120.0f}, w * 0.45f, 80.0f), theme.lights, 0.25f, 30);
    // The halo goes down before the bright strip, which stays sharp on top of it.
    Glow(r, Shape::Rect(0, floor - 8.0f, w, 16.0f), theme.glow, 0.9f, 14);
    r.Fill(Shape::Rect(0, floor - 5.0f, w, 10.0f), Color::Lerp(theme.glow, ArtStyle::kWhite, 0.6f));
    const float under = floor + 360.0f;
    // Fills from the platform's front edge to the bottom of the canvas and covers the round ends
    // of the plate lines that stick out below that edge.
    r.Fill(Shape::Rect(0, under, w, StageArt::kHeight - under), Paint::Linear({0, under}, Shade(metal, 0.6f), {0, StageArt::kHeight}, Shade(metal, 0.85f)));
    for (int i = 0; i < 8; ++i) {
        // The lamps stand at the centres of eight equal columns: the first at 1/16 of the width,
        // the rest 1/8 apart.
        const Vector2 p{w * (0.0625f + 0.125f * static_cast<float>(i)), under + 40.0f};
        Glow(r, Shape::Circle(p, 16.0f), theme.glow, 0.8f, 8);
        r.Fill(Shape::RoundedRect(p.x - 18.0f, p.y - 6.0f, 36.0f, 12.0f, 6.0f), Color::Lerp(theme.glow, ArtStyle::kWhite, 0.5f));
    }
    for (int i = 0; i < 5; ++i) {
        const float x = w * (0.1f + 0.2f * static_cast<float>(i));
        // Supports that narrow from 80 pixels at the top to 28 at the bottom of the canvas.
        r.Fill(Shape::Polygon({{x - 40.0f, under + 80.0f}, {x + 40.0f, under + 80.0f}, {x + 14.0f, StageArt::kHeight}, {x - 14.0f, StageArt::kHeight}}), Shade(metal, 0.7f));
    }
    // A bright lip over the line where the platform's top meets its underside.
    r.Fill(Shape::Rect(0, under, w, 6.0f), Color::Lerp(metal, ArtStyle::kWhite, 0.4f));
}

}  // namespace game::artgen
