// The painters of each kind of stage, and the pieces they share.
#pragma once

#include "tools/artgen/ArtRandom.h"
#include "tools/artgen/StageArt.h"

namespace game::artgen {

struct Sceneries {
    static void Skyline(Raster& r, const StageArt::Theme& theme);
    static void Beach(Raster& r, const StageArt::Theme& theme);
    static void Forest(Raster& r, const StageArt::Theme& theme);
    static void Arena(Raster& r, const StageArt::Theme& theme);
    static void Space(Raster& r, const StageArt::Theme& theme);

    // Towards the night's near-black.
    static Color Shade(Color c, float f);
    // A soft halo: the shape's coverage blurred by `radius`.
    static void Glow(Raster& r, const Shape& shape, Color color, float opacity, int radius);
    // A full moon with its halo.
    static void Moon(Raster& r, Vector2 centre, float radius);
    // The whole picture in the sky's gradient, reaching its bottom colour at `bottom`.
    static void Sky(Raster& r, const StageArt::Theme& theme, float bottom);
    // Small stars above `bottom`, the brightest with a halo.
    static void Stars(Raster& r, ArtRandom& random, int count, float bottom, float brightness);
};

}  // namespace game::artgen
