// A drawable part of a shared texture: its texel rectangle, pivot and scale in world units.
#pragma once

#include <memory>

#include "engine/core/Vector2.h"
#include "engine/media/Texture.h"

namespace engine {

// A value: copies share the texture, which lives as long as any sprite or owner holds it.
class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Texels, x to the right and y down from the texture's top-left corner, like its rows.
    struct PixelRect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const PixelRect&) const = default;
    };

    // pivot: fraction of the rectangle, (0, 0) its lower-left corner, (1, 1) its upper-right.
    // Throws std::invalid_argument for no texture, a rectangle that is empty or not inside the
    // texture, or pixelsPerUnit not above 0.
    Sprite(std::shared_ptr<const Texture> texture, PixelRect rect, Vector2 pivot,
           float pixelsPerUnit = kDefaultPixelsPerUnit);

    // The whole texture.
    static Sprite Create(std::shared_ptr<const Texture> texture, Vector2 pivot,
                         float pixelsPerUnit = kDefaultPixelsPerUnit);

    const std::shared_ptr<const Texture>& texture() const { return texture_; }
    const PixelRect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // World units.
    Vector2 size() const;

private:
    std::shared_ptr<const Texture> texture_;
    PixelRect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
};

}  // namespace engine
