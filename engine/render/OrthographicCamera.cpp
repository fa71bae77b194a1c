// World units to output pixels for a 2D camera looking straight down the z axis.
#include "engine/render/OrthographicCamera.h"

namespace engine {

float OrthographicCamera::Aspect(PixelSize output) {
    if (output.height <= 0) return 0.0f;
    return static_cast<float>(output.width) / static_cast<float>(output.height);
}

float OrthographicCamera::PixelsPerUnit(PixelSize output) const {
    if (output.height <= 0 || orthographicSize <= 0.0f) return 0.0f;
    // The visible height, twice orthographicSize, fills the output: 960 pixels at size 5 give 96
    // pixels per unit.
    return static_cast<float>(output.height) / (2.0f * orthographicSize);
}

Vector2 OrthographicCamera::WorldToPixel(Vector2 world, PixelSize output) const {
    const float scale = PixelsPerUnit(output);
    // y is subtracted because pixels count downwards: at 540x960 and size 5, one unit right of and
    // above the camera lands on (366, 384).
    return {static_cast<float>(output.width) * 0.5f + (world.x - position.x) * scale,
            static_cast<float>(output.height) * 0.5f - (world.y - position.y) * scale};
}

Vector2 OrthographicCamera::PixelToWorld(Vector2 pixel, PixelSize output) const {
    const float scale = PixelsPerUnit(output);
    // PixelsPerUnit returns an exact 0 when nothing is visible, and dividing by it would give
    // infinities or NaN.
    if (scale == 0.0f) return position;
    return {position.x + (pixel.x - static_cast<float>(output.width) * 0.5f) / scale,
            position.y - (pixel.y - static_cast<float>(output.height) * 0.5f) / scale};
}

Rect OrthographicCamera::ViewBounds(PixelSize output) const {
    // Testing PixelsPerUnit makes the box empty in the same cases in which PixelToWorld falls back
    // to the position.
    const float halfHeight = PixelsPerUnit(output) == 0.0f ? 0.0f : orthographicSize;
    const float halfWidth = halfHeight * Aspect(output);
    return {position.x - halfWidth, position.y - halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

}  // namespace engine
