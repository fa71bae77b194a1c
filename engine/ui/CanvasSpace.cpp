// Conversion between canvas units (y up from the lower-left corner) and output or screen pixels.
#include "engine/ui/CanvasSpace.h"

namespace engine {

// Scales between canvas units and pixels by one factor, and flips y only for output pixels, since
// those run down while canvas and screen positions both run up.
CanvasSpace::CanvasSpace(PixelSize output, float scaleFactor)
    : output_(output), scaleFactor_(scaleFactor > 0.0f ? scaleFactor : 1.0f) {}

Vector2 CanvasSpace::size() const {
    return {static_cast<float>(output_.width) / scaleFactor_, static_cast<float>(output_.height) / scaleFactor_};
}

Vector2 CanvasSpace::ToPixel(Vector2 canvasPoint) const {
    return {canvasPoint.x * scaleFactor_, static_cast<float>(output_.height) - canvasPoint.y * scaleFactor_};
}

Rect CanvasSpace::ToPixelRect(const Rect& canvasRect) const {
    // The canvas rectangle's top edge gives the output y: with output height 600 and factor 2, a
    // yMax of 100 lands at 600 - 200 = 400.
    const Vector2 topLeft = ToPixel({canvasRect.x, canvasRect.yMax()});
    return {topLeft.x, topLeft.y, canvasRect.width * scaleFactor_, canvasRect.height * scaleFactor_};
}

Vector2 CanvasSpace::FromScreen(Vector2 screenPixel) const { return screenPixel / scaleFactor_; }

}  // namespace engine
