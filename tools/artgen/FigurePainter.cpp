// Shapes through the figure's placement; gradients follow the shapes they fill.
#include "tools/artgen/FigurePainter.h"

#include <cmath>

namespace game::artgen {

// Carries shapes from right-facing drawing coordinates onto the raster: scaled about the origin,
// then moved by the offset, and mirrored last about the raster's middle. Fill, Glow and Inked all
// pass their shapes through here.
Shape FigurePainter::Place(const Shape& shape) const {
    Shape placed = scale_ == 1.0f ? shape.Translated(offset_) : shape.Transformed({0, 0}, {scale_, scale_}, 0.0f).Translated(offset_);
    return mirror_ ? placed.MirroredX(raster_.width() * 0.5f) : placed;
}

void FigurePainter::Fill(const Shape& shape, const Paint& paint, float opacity) { raster_.Fill(Place(shape), Place(paint), opacity); }

void FigurePainter::Glow(const Shape& shape, Color color, float opacity, int radius) {
    // Scales with the figure but stays at least 1: a radius of 1 at scale 0.4 would otherwise
    // round to 0.
    const int blur = std::max(1, static_cast<int>(std::lround(static_cast<float>(radius) * scale_)));
    raster_.FillMask(Mask::FromShape(Place(shape), raster_.width(), raster_.height()).Blurred(blur), color, opacity);
}

void FigurePainter::Inked(const Shape& shape, const Paint& paint, float outline) {
    raster_.FillOutlined(Place(shape), Place(paint), ArtStyle::kInk, outline * scale_);
}

}  // namespace game::artgen
