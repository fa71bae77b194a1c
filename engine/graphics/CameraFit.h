// Keeps a world area in view whatever the screen's shape: a portrait design on taller, narrower screens.
#pragma once

#include "engine/core/Component.h"

namespace engine {

// On the camera's object. Before each frame is drawn the orthographic size becomes the larger
// of half `height` and what shows `width` across at the screen's aspect, so a narrower screen
// sees more above and below instead of losing the sides.
class CameraFit : public Component {
public:
    float width = 10.0f;
    float height = 10.0f;

    void LateUpdate() override;
};

}  // namespace engine
