// Sizing one side of a rectangle from the other.
#include "engine/ui/AspectRatioFitter.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine {

// Derives a rectangle's height from its width, or the reverse, from a ratio that stays above 0.
void AspectRatioFitter::SetAspectRatio(float ratio) {
    // Written as a negated test so that NaN is refused as well; Fit divides by this value.
    if (!(ratio > 0.0f)) {
        Log::Warning("[AspectRatioFitter] aspect ratio must be above 0, not " + std::to_string(ratio));
        return;
    }
    aspectRatio_ = ratio;
}

void AspectRatioFitter::Fit() {
    RectTransform& rect = RectTransform::Of(gameObject());
    const Rect size = rect.rect();
    switch (aspectMode_) {
        case AspectMode::None: break;
        case AspectMode::WidthControlsHeight:
            // A width of 320 at a ratio of 1.6 gives a height of 200.
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size.width / aspectRatio_);
            break;
        case AspectMode::HeightControlsWidth:
            rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size.height * aspectRatio_);
            break;
    }
}

}  // namespace engine
