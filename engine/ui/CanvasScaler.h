// How a canvas on its object is scaled to the output: a fixed pixel size, or fitted from a reference resolution.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/CanvasScaling.h"
#include "engine/render/PixelSize.h"

namespace engine {

class CanvasScaler : public Component {
public:
    enum class ScaleMode {
        // One canvas unit is scaleFactor output pixels, whatever the output size.
        ConstantPixelSize,
        // The canvas is laid out for the reference resolution and scaled to the output.
        ScaleWithScreenSize,
    };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode mode) { uiScaleMode_ = mode; }
    Vector2 referenceResolution() const { return referenceResolution_; }
    // A size that is not positive on both axes is refused with a warning.
    void SetReferenceResolution(Vector2 resolution);
    ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 fits the width, 1 the height; clamped to 0..1.
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match);
    // Used by ConstantPixelSize; values not above 0 are refused with a warning.
    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor);

    // Output pixels per canvas unit for this output.
    float ScaleFactorFor(PixelSize output) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution_ = CanvasScaling::kReferenceResolution;
    ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
