// Sizes a UI element to what its content asks for, as a list grows with its items.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Applied by the canvas before the element's own layout group, so the group lays out in the new size.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode fit) { horizontalFit_ = fit; }
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode fit) { verticalFit_ = fit; }

    void Fit();

protected:
    void Awake() override { RectTransform::Of(gameObject()); }

private:
    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
