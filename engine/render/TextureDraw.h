// How one texture is placed on the output: part of it, where, turned, tinted, mirrored.
#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Rect.h"

namespace engine {

enum class TextureFlip { None = 0, Horizontal = 1, Vertical = 2, Both = 3 };

struct TextureDraw {
    // Output pixels, top-left origin.
    Rect destination{};
    // Texels; the whole texture when empty.
    std::optional<Rect> source{};
    // Degrees, clockwise as seen on the output (y points down there).
    float rotation = 0.0f;
    // Fraction of the destination from its top-left corner.
    Vector2 pivot{0.5f, 0.5f};
    // Multiplies the texels, alpha included.
    Color tint = Color::white();
    TextureFlip flip = TextureFlip::None;
};

}  // namespace engine
