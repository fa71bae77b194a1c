// Clips the UI below an element to the element's rectangle, for drawing and for the pointer alike.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Its own graphic is not clipped; everything below it is, and masks inside masks clip to both.
class RectMask2D : public Component {
protected:
    void Awake() override { RectTransform::Of(gameObject()); }
};

}  // namespace engine
