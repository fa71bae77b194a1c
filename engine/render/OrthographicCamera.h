// World units to output pixels for a 2D camera looking straight down the z axis.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Rect.h"

namespace engine {

// World y points up, pixel y down; the camera's position is the centre of the output.
struct OrthographicCamera {
    // Half the visible height, in world units.
    float orthographicSize = 5.0f;
    Vector2 position;

    // Width over height; 0 for an output with no height (a minimised window).
    static float Aspect(PixelSize output);
    // 0 when nothing can be seen, so callers need no guard against infinities.
    float PixelsPerUnit(PixelSize output) const;
    Vector2 WorldToPixel(Vector2 world, PixelSize output) const;
    // The camera's position when nothing can be seen.
    Vector2 PixelToWorld(Vector2 pixel, PixelSize output) const;
    // The visible world; x and y are its lower-left corner.
    Rect ViewBounds(PixelSize output) const;
};

}  // namespace engine
