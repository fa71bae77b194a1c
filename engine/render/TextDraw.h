// One text drawn on the output: font, pixel size, where its anchor point sits, colour.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/FontCache.h"

namespace engine {

// Which point of the text's box lies on the position; lines are aligned the same way horizontally.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextDraw {
    std::string text{};
    // Output pixels, top-left origin.
    Vector2 position{};
    std::string font{FontCache::kRegularFont};
    // Pixel size the glyphs are rasterised at.
    int size = 32;
    Color color = Color::white();
    TextAnchor anchor = TextAnchor::UpperLeft;
    // Scales the rasterised text, so a size animation does not rasterise every frame.
    float scale = 1.0f;
};

}  // namespace engine
