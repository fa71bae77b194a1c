// Generated art without files: rounded rectangles, circles, rings, arrows, gears and gradients.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/ShapeStyle.h"
#include "engine/media/Sprite.h"
#include "engine/media/Texture.h"

namespace engine {

// In lane order: 0 Left, 1 Down, 2 Up, 3 Right.
enum class ArrowDirection { Left, Down, Up, Right };

enum class GradientDirection {
    // From the top row to the bottom row.
    Vertical,
    // From the left column to the right column.
    Horizontal,
};

// Every shape fills its texture's box, with edges anti-aliased over about one pixel; pixels
// outside are transparent but keep the edge's colour, so scaled-up sprites get no dark fringe.
// A size below 1 pixel throws std::invalid_argument. The textures are deferred (see
// Texture::Deferred): painted when first shown or read.
class SpriteFactory {
public:
    // radius is clamped to half the shorter side.
    static Texture RoundedRect(int width, int height, float radius, const ShapeStyle& style = {});
    static Texture Circle(int diameter, const ShapeStyle& style = {});
    // A band of `thickness` pixels inside the circle's edge.
    static Texture Ring(int diameter, float thickness, Color color = Color::white());
    // A square arrow: a triangular head and a shaft, pointing along `direction`.
    static Texture Arrow(int size, ArrowDirection direction, const ShapeStyle& style = {});
    // A cog of `teeth` square teeth (at least 3) around a wheel with a round hole, the settings icon.
    static Texture Gear(int diameter, int teeth, const ShapeStyle& style = {});
    static Texture Gradient(int width, int height, Color from, Color to,
                            GradientDirection direction = GradientDirection::Vertical);

    // A sprite over the whole texture.
    static Sprite ToSprite(Texture texture, Vector2 pivot = {0.5f, 0.5f},
                           float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit);
};

}  // namespace engine
