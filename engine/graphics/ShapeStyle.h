// How a generated shape is painted: its fill and an optional outline along its edge.
#pragma once

#include "engine/core/Color.h"

namespace engine {

struct ShapeStyle {
    Color fill = Color::white();
    Color outline = Color::clear();
    // Pixels, inside the shape's edge.
    float outlineWidth = 0.0f;
};

}  // namespace engine
