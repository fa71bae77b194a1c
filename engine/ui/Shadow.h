// A text effect: a copy of the text in another colour drawn under it at an offset.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Shadow : public Component {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color color) { effectColor_ = color; }
    // Canvas units, y up.
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 distance) { effectDistance_ = distance; }

    // Where the copies go, relative to the text, in canvas units.
    virtual std::vector<Vector2> Offsets() const { return {effectDistance_}; }

private:
    Color effectColor_{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance_{1.0f, -1.0f};
};

}  // namespace engine
