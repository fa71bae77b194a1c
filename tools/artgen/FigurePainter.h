// Paints a singer's shapes: authored facing right, mirrored for a figure facing left, and
// scaled for close-ups, so every picture of a singer comes from the same drawing.
#pragma once

#include "tools/artgen/ArtStyle.h"
#include "tools/artgen/Raster.h"

namespace game::artgen {

// Darker towards the ink, lighter towards white: the figures' two shading steps.
inline Color FigureShade(Color c, float f) { return Color::Lerp(c, Color::FromBytes(20, 14, 40), f); }
inline Color FigureLight(Color c, float f) { return Color::Lerp(c, ArtStyle::kWhite, f); }

class FigurePainter {
public:
    FigurePainter(Raster& raster, bool mirror) : raster_(raster), mirror_(mirror) {}
    // Drawing coordinates p land at p * scale + offset (before mirroring).
    FigurePainter(Raster& raster, bool mirror, float scale, Vector2 offset) : raster_(raster), mirror_(mirror), scale_(scale), offset_(offset) {}

    Shape Place(const Shape& shape) const;
    void Fill(const Shape& shape, const Paint& paint, float opacity = 1.0f);
    // A blurred glow around the shape, `radius` drawing pixels wide.
    void Glow(const Shape& shape, Color color, float opacity, int radius);
    void Inked(const Shape& shape, const Paint& paint, float outline = 4.0f);

private:
    Paint Place(const Paint& paint) const { return paint.Mapped(scale_, offset_); }

    Raster& raster_;
    bool mirror_;
    float scale_ = 1.0f;
    Vector2 offset_{};
};

}  // namespace game::artgen
