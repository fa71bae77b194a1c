// How much a UI canvas laid out for a reference resolution is scaled to fit the output.
#include "engine/render/CanvasScaling.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"

namespace engine {

float CanvasScaling::ScaleFactor(PixelSize output, ScreenMatchMode mode, float match, Vector2 reference) {
    if (!(reference.x > 0.0f && reference.y > 0.0f)) {
        throw std::invalid_argument("[CanvasScaling] The reference resolution must be positive");
    }
    const float widthRatio = static_cast<float>(std::max(output.width, 1)) / reference.x;
    const float heightRatio = static_cast<float>(std::max(output.height, 1)) / reference.y;
    switch (mode) {
        case ScreenMatchMode::Expand:
            return std::min(widthRatio, heightRatio);
        case ScreenMatchMode::Shrink:
            return std::max(widthRatio, heightRatio);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Averaging in log space makes a 2x wider and 2x narrower screen scale symmetrically.
    const float blended = Mathf::Lerp(std::log2(widthRatio), std::log2(heightRatio), match);
    return std::exp2(blended);
}

Vector2 CanvasScaling::CanvasSize(PixelSize output, float scaleFactor) {
    if (!(scaleFactor > 0.0f)) throw std::invalid_argument("[CanvasScaling] The scale factor must be positive");
    return {static_cast<float>(output.width) / scaleFactor, static_cast<float>(output.height) / scaleFactor};
}

}  // namespace engine
