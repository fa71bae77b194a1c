// A text effect: copies of the text at the four diagonal offsets, drawn under it as an outline.
#pragma once

#include "engine/ui/Shadow.h"

namespace engine {

class Outline : public Shadow {
public:
    std::vector<Vector2> Offsets() const override {
        const Vector2 d = effectDistance();
        return {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    }
};

}  // namespace engine
