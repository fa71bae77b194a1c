// Sky, stars and glows, as every scenery paints them.
#include "tools/artgen/Sceneries.h"

#include "tools/artgen/ArtStyle.h"

namespace game::artgen {

// Paints the sky pieces that sceneries share straight onto the raster they are given. Later calls
// cover earlier ones, so the sky has to come before the stars and the moon. Glow is the base for
// both halos: it rasterises a shape at canvas size, blurs the mask and fills it.
Color Sceneries::Shade(Color c, float f) { return Color::Lerp(c, Color::FromBytes(8, 6, 20), f); }

void Sceneries::Glow(Raster& r, const Shape& shape, Color color, float opacity, int radius) {
    r.FillMask(Mask::FromShape(shape, r.width(), r.height()).Blurred(radius), color, opacity);
}

void Sceneries::Sky(Raster& r, const StageArt::Theme& theme, float bottom) {
    r.Fill(Shape::Rect(0, 0, static_cast<float>(r.width()), static_cast<float>(r.height())), Paint::Linear({0, 0}, theme.skyTop, {0, bottom}, theme.skyBottom));
}

void Sceneries::Moon(Raster& r, Vector2 centre, float radius) {
    // Sizes and offsets are laid out for a radius of 92 and scaled from there, so a radius of 46
    // halves the halo's blur from 24 to 12.
    const float s = radius / 92.0f;
    Glow(r, Shape::Circle(centre, radius * 1.63f), Color::FromBytes(220, 210, 255), 0.45f, static_cast<int>(24.0f * s));
    r.Fill(Shape::Circle(centre, radius), Paint::Radial(centre - Vector2{30, 30} * s, radius * 1.52f, Color::FromBytes(255, 252, 235), Color::FromBytes(210, 200, 240)));
    r.Fill(Shape::Circle(centre + Vector2{26, 18} * s, 16.0f * s), Color::FromBytes(200, 190, 230), 0.6f);
    r.Fill(Shape::Circle(centre + Vector2{-30, -20} * s, 10.0f * s), Color::FromBytes(200, 190, 230), 0.6f);
}

void Sceneries::Stars(Raster& r, ArtRandom& random, int count, float bottom, float brightness) {
    for (int i = 0; i < count; ++i) {
        const Vector2 p{random.Range(0, static_cast<float>(r.width())), random.Range(0, bottom)};
        const float size = random.Range(1.0f, 3.2f);
        // The random calls for a star are the same with or without a halo, so only `count` shifts
        // what the caller draws from `random` next.
        r.Fill(Shape::Circle(p, size), ArtStyle::kWhite, random.Range(0.4f, 1.0f) * brightness);
        if (size > 2.6f) Glow(r, Shape::Circle(p, size * 3.0f), ArtStyle::kWhite, 0.35f * brightness, 4);
    }
}

}  // namespace game::artgen
