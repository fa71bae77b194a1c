// Keeps a UI element at a width-to-height ratio by sizing one side from the other.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// Sizes its rectangle in LateUpdate, after the frame's moves and before drawing.
class AspectRatioFitter : public Component {
public:
    enum class AspectMode {
        None,
        // The height follows the width.
        WidthControlsHeight,
        // The width follows the height.
        HeightControlsWidth,
    };

    AspectMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode) { aspectMode_ = mode; }
    // Width divided by height; values not above 0 are refused with a warning.
    float aspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio);

    void Fit();

protected:
    void LateUpdate() override { Fit(); }

private:
    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1.0f;
};

}  // namespace engine
