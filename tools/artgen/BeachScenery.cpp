// A sunset beach: a striped sun going down into the sea, palm silhouettes, a deck on the sand.
#include <cmath>
#include <numbers>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/PathBuilder.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

namespace {

// Paints the stage from back to front: sky, sun, clouds, birds, island, sea, shore, palms, sand,
// deck and ornaments, each fill covering what it overlaps. Several shapes rely on this, running on
// below the horizon or the floor line to be hidden by a later fill. Beach makes one ArtRandom from
// the theme's seed and lends it to Palm by reference, so adding, dropping or moving a draw changes
// the random choices after it. Here y grows downwards, and sky and sea meet at kHorizon.
constexpr float kHorizon = 1010.0f;

// `at` is the middle of the flat base, not of the whole cloud: at size 100 the base is 260 wide
// and 60 high, and the tallest puff rises 105 above `at`. The puffs join one shape so that a
// single gradient runs over the whole cloud.
void Cloud(Raster& r, Vector2 at, float size, Color color) {
    Shape puff = Shape::RoundedRect(at.x - size * 1.3f, at.y - size * 0.3f, size * 2.6f, size * 0.6f, size * 0.3f);
    puff.Add(Shape::Circle(at + Vector2{-size * 0.55f, -size * 0.2f}, size * 0.5f));
    puff.Add(Shape::Circle(at + Vector2{size * 0.25f, -size * 0.4f}, size * 0.65f));
    puff.Add(Shape::Circle(at + Vector2{size * 0.9f, -size * 0.1f}, size * 0.4f));
    r.Fill(puff, Paint::Linear(at - Vector2{0, size}, Color::Lerp(color, ArtStyle::kWhite, 0.5f), at + Vector2{0, size * 0.3f}, color), 0.75f);
}

// A palm leaning out of the sand at `foot`, its crown at `crown`.
void Palm(Raster& r, ArtRandom& random, Vector2 foot, Vector2 crown, Color color) {
    PathBuilder trunk(foot);
    // The control point is the midpoint pushed back against the lean by 35% of the sideways span.
    // From foot x 0 to crown x 100 it sits at 15, so the trunk starts steep and bends over near
    // the top.
    trunk.QuadTo({Vector2::Lerp(foot, crown, 0.5f).x + (crown.x - foot.x) * -0.35f, Vector2::Lerp(foot, crown, 0.5f).y}, crown);
    r.Fill(Shape::TaperedStroke(trunk.points(), 46.0f, 22.0f), color);
    const std::vector<Vector2>& points = trunk.points();
    // Bark rings on every third point, leaving out both ends. Adding 2 to i, rather than taking 2
    // from the unsigned size, keeps the test right for a very short path.
    for (std::size_t i = 2; i + 2 < points.size(); i += 3)
        r.Fill(Shape::Stroke({points[i] + Vector2{-18, 0}, points[i] + Vector2{18, 4}}, 3.0f), Color::Lerp(color, ArtStyle::kWhite, 0.12f), 0.5f);
    for (int i = 0; i < 7; ++i) {
        // Fans seven fronds from -9 to -171 degrees, negative being upwards; i = 3 points straight
        // up before the jitter. Each frond takes two draws, so a palm takes 14.
        const float a = std::numbers::pi_v<float> * (-0.05f - 0.9f * static_cast<float>(i) / 6.0f) + random.Range(-0.12f, 0.12f);
        const float length = random.Range(190.0f, 260.0f);
        const Vector2 d{std::cos(a), std::sin(a)};
        // The tip sags by 45% of the length while the curve's control point is lifted by 12%,
        // which makes the arch. A level frond 200 long ends 90 below the crown.
        const Vector2 tip = crown + d * length + Vector2{0, length * 0.45f};
        PathBuilder spine(crown);
        spine.QuadTo(crown + d * (length * 0.6f) - Vector2{0, length * 0.12f}, tip);
        r.Fill(Shape::TaperedStroke(spine.points(), 16.0f, 3.0f), color);
        const std::vector<Vector2>& s = spine.points();
        // The direction at a point comes from its two neighbours, so the first and last points are
        // skipped. Leaflets shorten towards the tip and hang down by half their size.
        for (std::size_t k = 1; k + 1 < s.size(); ++k) {
            const Vector2 along = (s[k + 1] - s[k - 1]).normalized();
            const Vector2 across{-along.y, along.x};
            const float leaf = 40.0f * (1.0f - static_cast<float>(k) / static_cast<float>(s.size()));
            for (int side = -1; side <= 1; side += 2)
                r.Fill(Shape::TaperedStroke({s[k], s[k] + across * (leaf * static_cast<float>(side)) + along * (leaf * 0.6f) + Vector2{0, leaf * 0.5f}}, 9.0f, 2.0f), color);
        }
    }
    for (int i = 0; i < 3; ++i) r.Fill(Shape::Circle(crown + Vector2{-14.0f + static_cast<float>(i) * 14.0f, 16.0f + static_cast<float>(i % 2) * 6.0f}, 12.0f), color);
}

}  // namespace

// theme.land colours more than land here: the sea, the birds, the island and the palm silhouettes
// are all derived from it, while the sand uses theme.floor.
void Sceneries::Beach(Raster& r, const StageArt::Theme& theme) {
    ArtRandom random(theme.seed);
    const float w = StageArt::kWidth;
    const float floor = StageArt::kFloorTop;
    Sky(r, theme, kHorizon);
    Stars(r, random, 40, kHorizon * 0.35f, 0.5f);

    // The sun, striped across its lower half by the sky, half set into the sea.
    const Vector2 sun{w * random.Range(0.38f, 0.62f), kHorizon - random.Range(60.0f, 150.0f)};
    // Drawn before the disc so the disc covers its middle. The sun's centre is 60 to 150 above the
    // horizon and its radius is 190, so 40 to 130 of it reach below and are hidden by the sea.
    Glow(r, Shape::Circle(sun, 330.0f), theme.glow, 0.45f, 60);
    r.Fill(Shape::Circle(sun, 190.0f), Paint::Linear(sun - Vector2{0, 190}, Color::Lerp(theme.glow, ArtStyle::kWhite, 0.5f), sun + Vector2{0, 190}, theme.lights));
    for (int i = 0; i < 5; ++i) {
        // The bars start 30, 64, 98, 132 and 166 below the centre and thicken from 6 to 18; the
        // last ends at 184, just inside the disc. Their gradient spans the whole sky, so each
        // takes the colour for its own height.
        const float y = sun.y + 30.0f + static_cast<float>(i) * 34.0f;
        r.Fill(Shape::Rect(sun.x - 200.0f, y, 400.0f, 6.0f + static_cast<float>(i) * 3.0f), Paint::Linear({0, 0}, theme.skyTop, {0, kHorizon}, theme.skyBottom));
    }
    for (int i = 0; i < 5; ++i)
        Cloud(r, {random.Range(0.0f, w), random.Range(180.0f, kHorizon - 320.0f)}, random.Range(60.0f, 120.0f), Color::Lerp(theme.skyBottom, theme.lights, 0.4f));
    for (int i = 0; i < 6; ++i) {
        const Vector2 bird{random.Range(w * 0.15f, w * 0.85f), random.Range(300.0f, 700.0f)};
        const float s = random.Range(10.0f, 18.0f);
        PathBuilder wings({bird.x - s, bird.y - s * 0.4f});
        wings.QuadTo({bird.x - s * 0.4f, bird.y - s * 0.6f}, bird);
        wings.QuadTo({bird.x + s * 0.4f, bird.y - s * 0.6f}, {bird.x + s, bird.y - s * 0.4f});
        r.Fill(Shape::Stroke(wings.points(), 3.5f), Shade(theme.land, 0.6f), 0.8f);
    }

    // A far island on the horizon.
    const float island = random.Range(0.05f, 0.3f) * w + (sun.x < w * 0.5f ? w * 0.55f : 0.0f);
    // The island is placed on the other side from the sun: 0.55 of the width is added when the sun
    // is left of the middle. The sea, painted next, cuts off its foot.
    r.Fill(Shape::Ellipse({island, kHorizon + 6.0f}, 190.0f, 46.0f), Shade(theme.land, 0.55f));
    Palm(r, random, {island + 20.0f, kHorizon - 20.0f}, {island + 44.0f, kHorizon - 120.0f}, Shade(theme.land, 0.55f));

    // The sea: lighter at the horizon, the sun's path glittering on it, waves rolling in.
    r.Fill(Shape::Rect(0, kHorizon, w, floor - kHorizon), Paint::Linear({0, kHorizon}, Color::Lerp(theme.land, theme.skyBottom, 0.45f), {0, floor}, Shade(theme.land, 0.3f)));
    for (int i = 0; i < 22; ++i) {
        const float t = static_cast<float>(i) / 22.0f;
        // Squaring t crowds the streaks near the horizon for depth: halfway through the loop, t =
        // 0.5 has covered only a quarter of the distance. Streaks also widen and fade as they come
        // closer.
        const float y = kHorizon + 8.0f + t * t * (floor - kHorizon - 60.0f);
        const float half = 40.0f + t * 150.0f;
        r.Fill(Shape::RoundedRect(sun.x - half * random.Range(0.5f, 1.0f) + random.Range(-20.0f, 20.0f), y, half * random.Range(0.8f, 1.6f), 4.0f + t * 8.0f, 4.0f), theme.glow, 0.75f - t * 0.4f);
    }
    for (int i = 0; i < 14; ++i) {
        const float y = random.Range(kHorizon + 30.0f, floor - 60.0f);
        const float x = random.Range(-100.0f, w);
        r.Fill(Shape::RoundedRect(x, y, random.Range(60.0f, 180.0f), 3.0f, 1.5f), ArtStyle::kWhite, 0.25f);
    }
    // Foam where the waves reach the sand.
    Shape::Contour shore;
    for (int i = 0; i <= 60; ++i) {
        const float x = w * static_cast<float>(i) / 60.0f;
        shore.push_back({x, floor - 40.0f + 10.0f * std::sin(x * 0.018f + static_cast<float>(theme.seed))});
    }
    // The lower corners go right then left, so the outline closes without crossing itself. They
    // lie at floor + 10, below the sand's start at floor + 8, which leaves no gap.
    shore.push_back({w, floor + 10.0f});
    shore.push_back({0, floor + 10.0f});
    // The same outline raised by 14 and painted first; the strip that the shore fill leaves
    // uncovered is the foam.
    r.Fill(Shape(shore).Translated({0, -14}), ArtStyle::kWhite, 0.5f);
    r.Fill(Shape(shore), Color::Lerp(theme.floor, theme.land, 0.35f));

    // Palms at both sides against the sky.
    const Color silhouette = Shade(theme.land, 0.78f);
    // The feet are far below the floor line, so the sand and deck painted later bury them. The
    // second palm's trunk line stays left of the picture and its fronds reach in.
    Palm(r, random, {w * 0.02f, floor + 160.0f}, {w * 0.16f, random.Range(560.0f, 680.0f)}, silhouette);
    Palm(r, random, {-w * 0.04f, floor + 200.0f}, {-w * 0.02f, random.Range(780.0f, 880.0f)}, silhouette);
    Palm(r, random, {w * 0.98f, floor + 160.0f}, {w * 0.86f, random.Range(600.0f, 720.0f)}, silhouette);

    // The sand, and a wooden deck the singers stand on.
    r.Fill(Shape::Rect(0, floor + 8.0f, w, StageArt::kHeight - floor), Paint::Linear({0, floor}, theme.floor, {0, StageArt::kHeight}, Shade(theme.floor, 0.45f)));
    const Color wood = Color::FromBytes(150, 96, 60);
    r.Fill(Shape::Rect(0, floor, w, 190.0f), Paint::Linear({0, floor}, Color::Lerp(wood, theme.lights, 0.3f), {0, floor + 190.0f}, Shade(wood, 0.35f)));
    // The gap grows before it is added, so the lines fall at about 30, 66, 109 and 161 below the
    // floor line; the next, at 223, is past the deck. The widening boards suggest depth.
    for (float y = floor + 30.0f, gap = 30.0f; y < floor + 190.0f; gap *= 1.2f, y += gap) r.Fill(Shape::Rect(0, y, w, 3.0f), Shade(wood, 0.55f), 0.7f);
    r.Fill(Shape::Rect(0, floor - 5.0f, w, 10.0f), Color::Lerp(wood, ArtStyle::kWhite, 0.35f));
    r.Fill(Shape::Rect(0, floor + 190.0f, w, 26.0f), Shade(wood, 0.6f));
    for (int i = 0; i < 6; ++i) r.Fill(Shape::Rect(w * (0.04f + 0.185f * static_cast<float>(i)), floor + 210.0f, 26.0f, 90.0f), Shade(wood, 0.65f));
    // Shells and a starfish on the sand.
    for (int i = 0; i < 10; ++i) {
        // Starts at 330 below the floor line to stay clear of the deck's legs, which end at 300.
        const Vector2 p{random.Range(0.0f, w), random.Range(floor + 330.0f, StageArt::kHeight - 40.0f)};
        r.Fill(Shape::Ellipse(p, random.Range(8.0f, 16.0f), random.Range(5.0f, 9.0f)), Color::Lerp(theme.floor, ArtStyle::kWhite, 0.55f), 0.85f);
    }
    const Vector2 star{random.Range(w * 0.6f, w * 0.9f), floor + 420.0f};
    Shape::Contour arms;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at the top, alternate between radius 38 and 15 to
        // give five arms. The 0.6 on the sine flattens the star so it seems to lie on the sand.
        const float a = -std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.0f;
        arms.push_back(star + Vector2{std::cos(a), std::sin(a) * 0.6f} * (i % 2 == 0 ? 38.0f : 15.0f));
    }
    r.FillOutlined(Shape::RoundedPolygon(arms, 6.0f), Color::FromBytes(255, 130, 90), ArtStyle::kInk, 3.0f);
    // Warm light over the deck from the sun.
    Glow(r, Shape::Ellipse({sun.x, floor + 80.0f}, w * 0.5f, 90.0f), theme.lights, 0.3f, 30);
}

}  // namespace game::artgen
