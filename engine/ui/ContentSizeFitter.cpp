// Sizes a UI element to what its content asks for, as a list grows with its items.
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform& rect = RectTransform::Of(gameObject());
    const FitMode fits[] = {horizontalFit_, verticalFit_};
    for (int axis = 0; axis < 2; ++axis) {
        if (fits[axis] == FitMode::Unconstrained) continue;
        const float size = fits[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                           : LayoutUtility::GetPreferredSize(rect, axis);
        rect.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                       size);
    }
}

}  // namespace engine
