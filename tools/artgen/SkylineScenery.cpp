// The city at night: stars, three layers of buildings with lit windows, spotlights and a lit stage floor.
#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Sceneries.h"

namespace game::artgen {

namespace {

// Paints the night city from back to front: sky, stars, moon or horizon glow, three rows of
// buildings, light beams, then the stage floor over their feet. One generator, seeded by the
// theme, runs through all of it, so a theme gives the same picture each time, and an extra random
// call changes everything after it. Buildings fills one row from left to right until it passes the
// right edge.
void Buildings(Raster& r, ArtRandom& random, Color body, Color windows, float base, float minH, float maxH, float windowChance) {
    // Starts up to 60 pixels off the canvas, so rows don't all begin with a whole building at the
    // left edge.
    float x = -random.Range(0.0f, 60.0f);
    while (x < StageArt::kWidth) {
        const float w = random.Range(90.0f, 190.0f);
        const float h = random.Range(minH, maxH);
        const float top = base - h;
        // Six pixels narrower than its slot, which leaves a slit where the layers behind show
        // through.
        r.Fill(Shape::Rect(x, top, w - 6.0f, h + 4.0f), Paint::Linear({0, top}, body, {0, base}, Sceneries::Shade(body, 0.35f)));
        if (random.Uniform() < 0.35f) r.Fill(Shape::Rect(x + w * 0.4f, top - 40.0f, 5.0f, 40.0f), body);
        // Windows start 18 below the roof and stop short of the base. The limit on wx leaves at
        // least 8 pixels of wall to the right of the last one.
        for (float wy = top + 18.0f; wy < base - 20.0f; wy += 34.0f)
            for (float wx = x + 14.0f; wx < x + w - 26.0f; wx += 28.0f)
                if (random.Uniform() < windowChance) r.Fill(Shape::Rect(wx, wy, 12.0f, 18.0f), windows, random.Range(0.5f, 1.0f));
        x += w;
    }
}

}  // namespace

void Sceneries::Skyline(Raster& r, const StageArt::Theme& theme) {
    ArtRandom random(theme.seed);
    const float w = StageArt::kWidth;
    Sky(r, theme, StageArt::kHeight);
    Stars(r, random, 140, StageArt::kFloorTop * 0.6f, 1.0f);
    // Neither branch draws random numbers, so switching the moon on or off leaves the buildings as
    // they were.
    if (theme.moon) {
        Moon(r, {w * 0.76f, 300.0f}, 92.0f);
    } else {
        // Glow of the city over the horizon.
        Glow(r, Shape::Ellipse({w * 0.5f, StageArt::kFloorTop - 300.0f}, w * 0.8f, 260.0f), theme.lights, 0.35f, 40);
    }
    // The far row is mixed towards the sky's lower colour to look hazy, stands higher and has
    // fewer lit windows. The nearer rows are lower and cover it.
    Buildings(r, random, Color::Lerp(theme.land, theme.skyBottom, 0.45f), theme.glow, StageArt::kFloorTop - 150.0f, 260.0f, 620.0f, 0.18f);
    Buildings(r, random, theme.land, theme.glow, StageArt::kFloorTop - 60.0f, 160.0f, 460.0f, 0.32f);
    Buildings(r, random, Shade(theme.land, 0.4f), theme.glow, StageArt::kFloorTop + 10.0f, 80.0f, 260.0f, 0.4f);

    // Spotlights sweeping up from the stage.
    for (int i = 0; i < 4; ++i) {
        const float baseX = w * (0.12f + 0.25f * static_cast<float>(i));
        // Beams lean left and right by turns.
        const float tilt = (i % 2 == 0 ? -1.0f : 1.0f) * random.Range(120.0f, 260.0f);
        const Shape beam = Shape::Polygon({{baseX - 18.0f, StageArt::kFloorTop * 1.0f}, {baseX + 18.0f, StageArt::kFloorTop * 1.0f}, {baseX + tilt + 130.0f, 0}, {baseX + tilt - 130.0f, 0}});
        // The beam spreads from 36 pixels wide at the floor to 260 at the top while its alpha
        // fades from 0.38 to nothing.
        r.Fill(beam, Paint::Linear({0, StageArt::kFloorTop}, theme.lights.WithAlpha(0.38f), {0, 0}, theme.lights.WithAlpha(0.0f)));
    }

    // The stage: a lit floor with planks running towards the back, and a front edge.
    r.Fill(Shape::Rect(0, StageArt::kFloorTop, w, StageArt::kHeight - StageArt::kFloorTop), Paint::Linear({0, StageArt::kFloorTop}, Color::Lerp(theme.floor, theme.lights, 0.25f), {0, StageArt::kHeight}, Shade(theme.floor, 0.55f)));
    // The spacing doubles from 95 at the back to 190 at the front, so the lines all aim at one
    // vanishing point, as far above the floor's back edge as the floor is deep.
    for (int i = -6; i <= 6; ++i) {
        const float x0 = w * 0.5f + static_cast<float>(i) * 95.0f;
        const float x1 = w * 0.5f + static_cast<float>(i) * 190.0f;
        r.Fill(Shape::Stroke({{x0, StageArt::kFloorTop * 1.0f}, {x1, StageArt::kHeight * 1.0f}}, 3.0f), Shade(theme.floor, 0.5f), 0.6f);
    }
    // `gap` grows before it is added, so the lines fall 40, 90 and 152.5 below the back edge and
    // spread out towards the viewer.
    for (float y = StageArt::kFloorTop + 40.0f, gap = 40.0f; y < StageArt::kHeight; gap *= 1.25f, y += gap)
        r.Fill(Shape::Rect(0, y, w, 3.0f), Shade(theme.floor, 0.5f), 0.5f);
    r.Fill(Shape::Rect(0, StageArt::kFloorTop - 6.0f, w, 12.0f), Color::Lerp(theme.floor, ArtStyle::kWhite, 0.35f));
    Glow(r, Shape::Ellipse({w * 0.5f, StageArt::kFloorTop + 160.0f}, w * 0.55f, 110.0f), theme.lights, 0.3f, 30);
    // Footlights along the front edge.
    for (int i = 0; i < 9; ++i) {
        // Nine lights from 6% to 94% of the width, evenly spaced about the middle.
        const Vector2 p{w * (0.06f + 0.11f * static_cast<float>(i)), StageArt::kFloorTop + 12.0f};
        Glow(r, Shape::Circle(p, 22.0f), theme.lights, 0.8f, 8);
        r.Fill(Shape::Circle(p, 6.0f), ArtStyle::kWhite);
    }
}


}  // namespace game::artgen
