// Moonlit woods: layers of trees fading into mist, fireflies, a mossy clearing to sing in.
#include <cmath>
#include <numbers>

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

namespace {

// Paints a night wood from back to front on one raster: sky, stars, moon or glow, four rows of
// trees with mist between them, fireflies, then the clearing with its tufts, toadstools and
// stones. Later fills cover earlier ones, so the order of the steps is the depth of the picture.
// One generator, seeded from the theme, is handed down through the tree rows, so a draw added
// early shifts what comes after it. Y grows downwards, so heights are subtracted from the foot or
// the floor.
void Pine(Raster& r, Vector2 foot, float height, Color color) {
    const float width = height * 0.42f;
    r.Fill(Shape::Rect(foot.x - width * 0.07f, foot.y - height * 0.2f, width * 0.14f, height * 0.2f + 40.0f), color);
    for (int tier = 0; tier < 4; ++tier) {
        const float t = static_cast<float>(tier) / 4.0f;
        // Tiers stand 0.155 of the height apart but are 0.36 tall, so they overlap into one
        // silhouette. At height 400 the bases lie 48 to 234 above the foot and the top tip 378
        // above it.
        const float base = foot.y - height * (0.12f + t * 0.62f);
        const float half = width * (0.5f - t * 0.1f);
        r.Fill(Shape::RoundedPolygon({{foot.x, base - height * 0.36f}, {foot.x + half, base}, {foot.x - half, base}}, 6.0f), color);
    }
}

void Oak(Raster& r, ArtRandom& random, Vector2 foot, float height, Color color) {
    r.Fill(Shape::TaperedStroke({foot + Vector2{0, 40}, foot - Vector2{0, height * 0.55f}}, height * 0.1f, height * 0.05f), color);
    Shape crown;
    for (int i = 0; i < 8; ++i)
        crown.Add(Shape::Circle(foot + Vector2{random.Range(-0.26f, 0.26f) * height, -height * random.Range(0.55f, 0.85f)}, height * random.Range(0.12f, 0.19f)));
    r.Fill(crown, color);
}

// A row of trees standing on `base`, in one colour: the further, the closer to the sky.
void TreeLine(Raster& r, ArtRandom& random, float base, float minHeight, float maxHeight, Color color) {
    // Undergrowth along the foot of the row.
    Shape bushes = Shape::Rect(0, base - 30.0f, StageArt::kWidth, StageArt::kHeight - base + 30.0f);
    for (float x = 0; x < StageArt::kWidth + 60.0f; x += random.Range(50.0f, 90.0f)) bushes.Add(Shape::Circle({x, base - 30.0f}, random.Range(30.0f, 60.0f)));
    // The fill reaches the bottom of the stage, so a nearer row hides the lower part of the rows
    // behind it, and trunks that run 40 below their foot merge into it.
    r.Fill(bushes, color);
    // Starting up to 80 left of the edge and ending 80 past the right one lets trees be cut by the
    // border, so no gap shows at the sides.
    for (float x = -random.Range(0.0f, 80.0f); x < StageArt::kWidth + 80.0f; x += random.Range(70.0f, 150.0f)) {
        const float height = random.Range(minHeight, maxHeight);
        if (random.Uniform() < 0.65f)
            Pine(r, {x, base}, height, color);
        else
            Oak(r, random, {x, base}, height * 0.8f, color);
    }
}

}  // namespace

void Sceneries::Forest(Raster& r, const StageArt::Theme& theme) {
    ArtRandom random(theme.seed);
    const float w = StageArt::kWidth;
    const float floor = StageArt::kFloorTop;
    Sky(r, theme, floor - 300.0f);
    Stars(r, random, 160, floor * 0.5f, 0.9f);
    // Both numbers are drawn before the branch, so a theme with a moon and one without use up the
    // same draws here.
    const Vector2 moon{w * random.Range(0.2f, 0.8f), random.Range(260.0f, 420.0f)};
    if (theme.moon) {
        Glow(r, Shape::Circle(moon, 320.0f), theme.lights, 0.18f, 80);
        Moon(r, moon, 110.0f);
    } else {
        Glow(r, Shape::Ellipse({moon.x, floor - 420.0f}, w * 0.6f, 220.0f), theme.glow, 0.3f, 50);
    }

    // Four tree lines, hazier with distance, mist lying between them.
    for (int layer = 0; layer < 4; ++layer) {
        const float t = static_cast<float>(layer) / 3.0f;
        // The furthest row (t = 0) is three quarters sky colour, the nearest (t = 1) is the shaded
        // land colour.
        const Color color = Color::Lerp(Color::Lerp(theme.land, theme.skyBottom, 0.75f), Shade(theme.land, 0.45f), t);
        const float base = floor - 330.0f + t * 300.0f;
        TreeLine(r, random, base, 280.0f + t * 80.0f, 440.0f + t * 140.0f, color);
        // Mist goes on after its own row and before the next, so it veils only what stands behind.
        // The nearest row gets none.
        if (layer < 3) Glow(r, Shape::Ellipse({w * random.Range(0.3f, 0.7f), base - 10.0f}, w * 0.8f, 60.0f), Color::Lerp(theme.skyBottom, theme.lights, 0.5f), 0.5f - t * 0.1f, 30);
    }

    // Fireflies, each a bright point in its own halo.
    for (int i = 0; i < 46; ++i) {
        // Points may fall up to 200 below the floor line, but the clearing is painted afterwards
        // over that part.
        const Vector2 p{random.Range(0.0f, w), random.Range(floor - 700.0f, floor + 200.0f)};
        const float size = random.Range(2.5f, 6.0f);
        Glow(r, Shape::Circle(p, size * 3.0f), theme.glow, 0.7f, 7);
        r.Fill(Shape::Circle(p, size), Color::Lerp(theme.glow, ArtStyle::kWhite, 0.6f));
    }

    // The clearing: moss on the ground, lighter where the light falls, tufts along its edge.
    r.Fill(Shape::Rect(0, floor, w, StageArt::kHeight - floor), Paint::Linear({0, floor}, Color::Lerp(theme.floor, theme.lights, 0.2f), {0, StageArt::kHeight}, Shade(theme.floor, 0.6f)));
    Glow(r, Shape::Ellipse({w * 0.5f, floor + 140.0f}, w * 0.5f, 100.0f), theme.lights, 0.22f, 30);
    for (int i = 0; i < 12; ++i) {
        const Vector2 p{random.Range(0.0f, w), random.Range(floor + 60.0f, StageArt::kHeight - 60.0f)};
        r.Fill(Shape::Ellipse(p, random.Range(40.0f, 110.0f), random.Range(10.0f, 22.0f)), Shade(theme.floor, 0.3f), 0.5f);
    }
    Shape tufts;
    for (float x = 0; x < w; x += random.Range(16.0f, 30.0f)) {
        const float h = random.Range(14.0f, 34.0f);
        tufts.Add(Shape::Polygon({{x - 8.0f, floor + 6.0f}, {x + random.Range(-6.0f, 6.0f), floor - h}, {x + 8.0f, floor + 6.0f}}));
    }
    r.Fill(tufts, Color::Lerp(theme.floor, theme.glow, 0.25f));
    // The strip is 10 deep and the tufts' bases lie 6 below the floor line, so drawing it last
    // hides their roots.
    r.Fill(Shape::Rect(0, floor, w, 10.0f), Color::Lerp(theme.floor, theme.lights, 0.4f));
    // Toadstools and stones at the sides of the clearing.
    for (int i = 0; i < 5; ++i) {
        // Three toadstools go left and two right, which keeps the middle free.
        const float x = i < 3 ? random.Range(20.0f, 200.0f) : random.Range(w - 200.0f, w - 20.0f);
        const float y = floor + random.Range(30.0f, 160.0f);
        const float s = random.Range(0.7f, 1.2f);
        r.FillOutlined(Shape::RoundedRect(x - 8.0f * s, y - 34.0f * s, 16.0f * s, 36.0f * s, 6.0f * s), Color::FromBytes(240, 230, 210), ArtStyle::kInk, 3.0f);
        const Vector2 cap{x, y - 34.0f * s};
        Shape::Contour dome;
        for (int k = 0; k <= 16; ++k) {
            // With y downwards, angles from pi to two pi trace the upper half: k = 8 gives 1.5 pi,
            // the top, 26 * s above the cap's centre.
            const float a = std::numbers::pi_v<float> * (1.0f + static_cast<float>(k) / 16.0f);
            dome.push_back(cap + Vector2{std::cos(a) * 32.0f, std::sin(a) * 26.0f} * s);
        }
        r.FillOutlined(Shape::RoundedPolygon(dome, 4.0f), Paint::Linear(cap - Vector2{0, 24}, Color::FromBytes(255, 110, 100), cap, Color::FromBytes(190, 40, 60)), ArtStyle::kInk, 3.0f);
        r.Fill(Shape::Circle(cap + Vector2{-10, -8} * s, 5.0f * s), ArtStyle::kWhite);
        r.Fill(Shape::Circle(cap + Vector2{12, -4} * s, 4.0f * s), ArtStyle::kWhite);
    }
    for (int i = 0; i < 4; ++i) {
        const Vector2 p{random.Range(0.0f, w), floor + random.Range(200.0f, 480.0f)};
        r.FillOutlined(Shape::Ellipse(p, random.Range(30.0f, 60.0f), random.Range(18.0f, 30.0f)), Paint::Linear(p - Vector2{0, 30}, Color::FromBytes(130, 130, 150), p + Vector2{0, 30}, Color::FromBytes(60, 60, 80)), ArtStyle::kInk, 3.0f);
    }
}

}  // namespace game::artgen
