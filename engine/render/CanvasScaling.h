// How much a UI canvas laid out for a reference resolution is scaled to fit the output.
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/PixelSize.h"

namespace engine {

enum class ScreenMatchMode {
    // Blends, in log space, between fitting the width (match 0) and fitting the height (match 1).
    MatchWidthOrHeight,
    // The whole reference area stays visible; the canvas grows on one axis.
    Expand,
    // The reference area fills the output; the canvas shrinks on one axis.
    Shrink,
};

class CanvasScaling {
public:
    static constexpr Vector2 kReferenceResolution{1080.0f, 1920.0f};

    // Output pixels per canvas unit. match is clamped to 0..1; an empty output counts as 1x1.
    static float ScaleFactor(PixelSize output, ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight,
                             float match = 0.0f, Vector2 reference = kReferenceResolution);
    // The canvas size in canvas units that covers the output at that scale.
    static Vector2 CanvasSize(PixelSize output, float scaleFactor);
};

}  // namespace engine
