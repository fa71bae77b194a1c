// How a canvas on its object is scaled to the output: a fixed pixel size, or fitted from a reference resolution.
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"

namespace engine {

void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    if (!(resolution.x > 0.0f && resolution.y > 0.0f)) {
        Log::Warning("[CanvasScaler] The reference resolution must be positive, not " + resolution.ToString());
        return;
    }
    referenceResolution_ = resolution;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = Mathf::Clamp01(match); }

void CanvasScaler::SetScaleFactor(float factor) {
    if (!(factor > 0.0f)) {
        Log::Warning("[CanvasScaler] The scale factor must be above 0, not " + std::to_string(factor));
        return;
    }
    scaleFactor_ = factor;
}

float CanvasScaler::ScaleFactorFor(PixelSize output) const {
    if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return scaleFactor_;
    return CanvasScaling::ScaleFactor(output, screenMatchMode_, matchWidthOrHeight_, referenceResolution_);
}

}  // namespace engine
