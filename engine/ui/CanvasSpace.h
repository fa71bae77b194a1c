// Conversion between canvas units (y up from the lower-left corner) and output or screen pixels.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/PixelSize.h"
#include "engine/render/Rect.h"

namespace engine {

// Output pixels run down from the top-left corner; screen pixels (pointer and touch positions)
// run up from the lower-left one, like canvas units.
class CanvasSpace {
public:
    // A scale factor that is not above 0 counts as 1, so a broken setting never divides by 0.
    CanvasSpace(PixelSize output, float scaleFactor);

    PixelSize output() const { return output_; }
    float scaleFactor() const { return scaleFactor_; }
    // The canvas size in canvas units.
    Vector2 size() const;

    Vector2 ToPixel(Vector2 canvasPoint) const;
    // A canvas rectangle (lower-left corner, y up) as an output rectangle (top-left corner, y down).
    Rect ToPixelRect(const Rect& canvasRect) const;
    Vector2 FromScreen(Vector2 screenPixel) const;

private:
    PixelSize output_;
    float scaleFactor_;
};

}  // namespace engine
